/*
 * Turns raw client text into checked engine actions for one meeting and turns the engine's results
 * back into addressed replies. Receive stamps the room's clock, applies flood limits and parsing,
 * then Handle sends each message type to Join, Act, Takeover, CheckHash and others. These share
 * the per-client records in clients_ and the seat table seats_, whose index is the seat number
 * (index 0 unused). Open must run before any message. Every reply is gathered in a RoomReply;
 * Broadcast reaches only watching clients, and StateMessage, LogMessage and SeatsMessage build the
 * snapshots that Join, Spectate, Claim and Applied send.
 */
#include "net/room.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <random>
#include <utility>

#include "events/answers.h"
#include "game/cp1252.h"
#include "game/file_error.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/meeting_engine.h"
#include "race/race_replay.h"

namespace pastura {

namespace {

// What a client may not ask of the host: to start, load, save or give up a
// game. Those stay with the host's own screens and files.
bool TableOnly(ActionKind kind) {
  switch (kind) {
    case ActionKind::NewGame:
    case ActionKind::LoadGame:
    case ActionKind::ContinueGame:
    case ActionKind::SaveGame:
    case ActionKind::Abandon:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The 16 random bytes become 32 hex digits below; getrandom may fill fewer bytes than asked or be
// interrupted, so the loop keeps asking for the rest and retries on EINTR.
std::string NewSeatToken() {
  std::array<unsigned char, 16> bits{};
  std::size_t got = 0;
  while (got < bits.size()) {
    const ssize_t n = getrandom(bits.data() + got, bits.size() - got, 0);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;
    }
  }
  // Only the bytes getrandom did not fill are taken from std::random_device, so a partial read is
  // kept.
  if (got < bits.size()) {
    // No getrandom: the library's own source of the system's entropy.
    std::random_device device;
    for (std::size_t i = got; i < bits.size(); ++i)
      bits[i] = static_cast<unsigned char>(device() & 0xFF);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  // High nibble first: byte 0xa7 gives "a7", so 16 bytes give the 32 digits a token needs.
  for (unsigned char b : bits) {
    token.push_back(kHex[b >> 4]);
    token.push_back(kHex[b & 15]);
  }
  return token;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // Walks the longer length whatever the contents, padding the shorter text with zero bytes, so
  // the time depends only on the lengths.
  const std::size_t n = std::max(a.size(), b.size());
  // The length term is what rejects "ab" against "ab" plus a zero byte, which the zero padding
  // alone would let through.
  unsigned diff = a.size() == b.size() ? 0u : 1u;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    diff |= static_cast<unsigned>(x ^ y);
  }
  // Keep the compiler from cutting the loop short.
  volatile unsigned result = diff;
  return result == 0;
}

Room::Room(RoomSetup setup) : setup_(std::move(setup)) {
  // A client replays races from their draws, so recording is forced on whatever the host's options
  // say; files stay off because the room writes none of them.
  setup_.options.recordRaces = true;
  // The log is what a joining screen replays to stand where the game stands.
  setup_.options.keepLog = true;
  setup_.options.keepFiles = false;
}

std::string Room::Open() {
  // The stage stays NoGame unless a game below starts, so Over() is true after any refusal.
  meeting.stage = Stage::NoGame;
  SetMeetingOptions(setup_.options);
  if (!setup_.registry.empty()) {
    try {
      CommitRegistryFile(setup_.registry, "the host's registry");
    } catch (const FileError& error) {
      return error.what();
    }
  }
  if (!setup_.savedGame.empty()) {
    const std::string refused = EnterGameFromSlot(setup_.savedGame);
    if (!refused.empty()) return refused;
  } else {
    if (setup_.newGame.kind != ActionKind::NewGame)
      return "a room opens with a new game or a saved one";
    // A new game goes through the engine like any action; it counts as started only if the stage
    // reaches Menu.
    const Outcome out = Apply(setup_.newGame);
    if (!out.refusal.empty()) return out.refusal;
    if (meeting.stage != Stage::Menu) {
      // The form's own message (no human player, a bad name) says why.
      for (const Notice& n : out.notices)
        if (n.kind == Notice::Kind::Message) return n.text;
      return "the new game did not start";
    }
  }
  // Names are shown on every screen and written in every log: each is one
  // line, whether it came from the host's form or a saved game's bytes.
  for (int seat = 1; seat <= game.playerCount; ++seat) {
    if (HasControlCharacter(game.players[seat].name.str())) {
      // Back to NoGame so a room refused here also reports Over().
      meeting.stage = Stage::NoGame;
      return "player " + std::to_string(seat) + "'s name holds a control character";
    }
  }
  heatsRun_ = 0;
  heatHash_ = 0;
  heatHashes_.clear();
  // A saved game's tokens come back only for human seats within the game's player count; client -1
  // leaves each seat away until its holder joins with that token.
  for (const auto& [number, token] : setup_.tokens) {
    if (number < 1 || number > game.playerCount || game.players[number].isComputer != 0 ||
        token.empty())
      continue;
    Seat& seat = seats_[static_cast<std::size_t>(number)];
    seat.token = token;
    seat.client = -1;
    seat.name = game.players[number].name.str();
  }
  return {};
}

std::map<int, std::string> Room::SeatTokens() const {
  std::map<int, std::string> tokens;
  // Seats 1 to 10 only; an open seat has no token and is left out.
  for (int number = 1; number <= 10; ++number)
    if (!seats_[static_cast<std::size_t>(number)].token.empty())
      tokens[number] = seats_[static_cast<std::size_t>(number)].token;
  return tokens;
}

Bytes Room::Slot() const {
  // Encodes the whole current game as the autosave record, so the hash below changes with any
  // change to the game.
  return EncodeSaveRecord(CurrentGameRecord(kAutosaveName));
}

std::uint64_t Room::Hash() const {
  return SlotHash(Slot());
}

int Room::HolderOf(int seat) const {
  // Out-of-range seats answer -1, the same as a seat nobody holds.
  return seat >= 1 && seat <= 10 ? seats_[static_cast<std::size_t>(seat)].client : -1;
}

bool Room::Flooding(Client& c, std::int64_t nowMs) const {
  // The current message counts. With the defaults of 60 messages in 1000 ms, the 61st message in
  // one second floods; an arrival exactly 1000 ms old is already dropped.
  c.recent.push_back(nowMs);
  while (!c.recent.empty() && c.recent.front() <= nowMs - setup_.floodWindowMs)
    c.recent.pop_front();
  return static_cast<int>(c.recent.size()) > setup_.floodMessages;
}

void Room::Error(int client, const std::string& text, RoomReply& reply) {
  Message m;
  m.type = MessageType::Error;
  m.text = text;
  reply.messages.push_back({client, WriteMessage(m)});
}

int Room::ClockMs() const {
  // Never 0 (which says "not told"); a room open for 24 days starts over.
  return static_cast<int>(1 + (now_ - originMs_) % std::numeric_limits<int>::max());
}

RoomReply Room::Receive(int client, std::string_view text, std::int64_t nowMs) {
  RoomReply reply;
  // The first call, whether Receive or Tick, fixes the clock's origin; the max keeps now_ from
  // ever going back when a caller passes an earlier time.
  if (originMs_ < 0) originMs_ = nowMs;
  now_ = std::max(now_, nowMs);
  // Called before and after Handle: before so a turn that moved since the last call starts
  // counting silence, after so a turn moved by this very message counts from now_.
  NoteTurn();
  Client& c = clients_[client];
  c.lastHeardMs = nowMs;
  if (Flooding(c, nowMs)) {
    Error(client, "too many messages: the connection is closed", reply);
    // Leave runs after the error is queued, and its seats broadcast skips this client because
    // Leave has already erased it.
    reply.disconnect.insert(client);
    const RoomReply left = Leave(client);
    reply.messages.insert(reply.messages.end(), left.messages.begin(), left.messages.end());
    return reply;
  }
  std::string error;
  // The default 64 kB limit applies to everything a client sends.
  const std::optional<Message> m = ReadMessage(text, error);
  if (!m) {
    Error(client, error, reply);
    return reply;
  }
  Handle(client, *m, reply);
  NoteTurn();
  return reply;
}

void Room::NoteTurn() {
  // A turn is the pair of stage and current player; a change in either resets the silence clock.
  const std::pair<Stage, int> turn{meeting.stage, game.currentPlayer};
  if (turn == turn_) return;
  turn_ = turn;
  turnSinceMs_ = now_;
}

bool Room::Silent(int seat) const {
  // Only the seat whose turn it is, while bets or an offer wait on it, can be silent.
  if (seat < 1 || seat > 10 || seat != game.currentPlayer) return false;
  if (meeting.stage != Stage::Betting && meeting.stage != Stage::Offer) return false;
  const auto holder = clients_.find(seats_[static_cast<std::size_t>(seat)].client);
  if (holder == clients_.end()) return false;  // away or open: not silent, gone
  // Silence counts from the later of the turn's start and the holder's last message: a turn from
  // 10000 ms and a message at 30000 ms make the seat silent at 90000 ms with the default 60000.
  return now_ - std::max(turnSinceMs_, holder->second.lastHeardMs) >= setup_.silentSeatMs;
}

RoomReply Room::Tick(std::int64_t nowMs) {
  RoomReply reply;
  if (originMs_ < 0) originMs_ = nowMs;
  now_ = std::max(now_, nowMs);
  NoteTurn();
  std::set<int> silent;
  for (int seat = 1; seat <= 10; ++seat)
    if (Silent(seat)) silent.insert(seat);
  // silentShown_ is what the last seats message told, so a seats message goes out only when a seat
  // turned silent or stopped being so.
  if (silent != silentShown_) Broadcast(SeatsMessage(), reply);
  return reply;
}

RoomReply Room::Leave(int client) {
  RoomReply reply;
  const auto it = clients_.find(client);
  if (it == clients_.end()) return reply;
  // Everyone sees a seat go away, and a watcher leave.
  const bool seen = it->second.watching;
  // The seats keep their tokens and only lose their client, so SeatsMessage shows them as away and
  // the same token can take them back.
  for (int seat : it->second.seats) seats_[static_cast<std::size_t>(seat)].client = -1;
  clients_.erase(it);
  if (seen) Broadcast(SeatsMessage(), reply);
  return reply;
}

bool Room::Over() const {
  return meeting.stage == Stage::NoGame;
}

RoomReply Room::Claim(int client, const std::vector<int>& seats) {
  RoomReply reply;
  for (int seat : seats) {
    // Every seat is checked before anything changes, so a refused claim takes no seat.
    if (seat < 1 || seat > game.playerCount || game.players[seat].isComputer != 0) {
      Error(client, "seat " + std::to_string(seat) + " is no human player's seat", reply);
      return reply;
    }
    if (!seats_[static_cast<std::size_t>(seat)].token.empty()) {
      Error(client, "seat " + std::to_string(seat) + " is taken", reply);
      return reply;
    }
  }
  // The creator must hold the table's seat, since only its holder may start heats and hand turns
  // to the computer.
  if (seats.empty() || std::find(seats.begin(), seats.end(), setup_.tableSeat) == seats.end()) {
    Error(client, "the room's creator holds the table's seat " + std::to_string(setup_.tableSeat),
          reply);
    return reply;
  }
  Client& c = clients_[client];
  c.greeted = true;
  c.watching = true;
  Message created;
  created.type = MessageType::Created;
  created.room = setup_.code;
  reply.messages.push_back({client, WriteMessage(created)});
  // Each claimed seat gets a fresh token in its own join message, in the order the seats were
  // given.
  for (int number : seats) {
    Seat& seat = seats_[static_cast<std::size_t>(number)];
    seat.token = NewSeatToken();
    seat.client = client;
    seat.name = game.players[number].name.str();
    c.seats.insert(number);
    Message joined;
    joined.type = MessageType::Join;
    joined.room = setup_.code;
    joined.seat = number;
    joined.token = seat.token;
    reply.messages.push_back({client, WriteMessage(joined)});
  }
  // Log, then state, then the seats to everyone: the same order Join sends them in.
  reply.messages.push_back({client, WriteMessage(LogMessage())});
  reply.messages.push_back({client, WriteMessage(StateMessage(MessageType::State))});
  Broadcast(SeatsMessage(), reply);
  return reply;
}

void Room::Handle(int client, const Message& m, RoomReply& reply) {
  Client& c = clients_[client];
  if (m.type == MessageType::Hello) {
    // A version mismatch closes the connection, since nothing else in the protocol can be read
    // safely.
    if (m.version != kProtocolVersion) {
      Error(client,
            "this game speaks protocol " + std::to_string(kProtocolVersion) +
                ", yours speaks protocol " + std::to_string(m.version) +
                ": both need the same version of Pastura 3",
            reply);
      reply.disconnect.insert(client);
      return;
    }
    c.greeted = true;
    Message hello;
    hello.type = MessageType::Hello;
    hello.version = kProtocolVersion;
    hello.room = setup_.code;
    reply.messages.push_back({client, WriteMessage(hello)});
    return;
  }
  // Every type but hello is refused until a hello with the right version has been answered.
  if (!c.greeted) {
    Error(client, "say hello first", reply);
    return;
  }
  switch (m.type) {
    case MessageType::Join:
      Join(client, m, reply);
      return;
    case MessageType::Spectate:
      if (m.room != setup_.code) {
        JoinFailed(client, "there is no room " + m.room + " here", reply);
        return;
      }
      // A watcher passes the same room and password checks as an open seat, and a miss counts as a
      // failed join.
      if (!setup_.password.empty() && !SameSecret(m.password, setup_.password)) {
        JoinFailed(client, "wrong password", reply);
        return;
      }
      c.watching = true;
      reply.messages.push_back({client, WriteMessage(LogMessage())});
      reply.messages.push_back({client, WriteMessage(StateMessage(MessageType::State))});
      // Everyone is told of one more watcher.
      Broadcast(SeatsMessage(), reply);
      return;
    case MessageType::Action:
      Act(client, m.action, reply);
      return;
    case MessageType::Takeover:
      Takeover(client, m, reply);
      return;
    case MessageType::Clock: {
      // Each screen sets its clock by the room's, so that a race starts on
      // all of them at the instant the room set.
      Message clock;
      clock.type = MessageType::Clock;
      // The clock answer reaches only the asking client; it carries the same ClockMs value that
      // race_start messages carry.
      clock.now = ClockMs();
      reply.messages.push_back({client, WriteMessage(clock)});
      return;
    }
    case MessageType::WantLog:
      // A client that neither holds a seat nor watches gets no log.
      if (!c.watching) {
        Error(client, "join a seat or watch first", reply);
        return;
      }
      reply.messages.push_back({client, WriteMessage(LogMessage())});
      reply.messages.push_back({client, WriteMessage(StateMessage(MessageType::State))});
      return;
    case MessageType::HeatHash:
      CheckHash(client, m, reply);
      return;
    case MessageType::Chat: {
      if (!c.watching) {
        Error(client, "join a seat or watch before you chat", reply);
        return;
      }
      Message line;
      line.type = MessageType::Chat;
      // std::set keeps seats ordered, so a chat line is marked with its sender's lowest seat, or 0
      // for a watcher.
      line.seat = c.seats.empty() ? 0 : *c.seats.begin();
      line.text = m.text;
      Broadcast(line, reply);
      return;
    }
    default:
      Error(client, "a client does not send " + std::string(MessageTypeName(m.type)), reply);
      return;
  }
}

// A guess that missed (a room, a password, a token) ends the connection:
// each guess then costs a new connection, which the server counts.
void Room::JoinFailed(int client, const std::string& text, RoomReply& reply) {
  // The error is queued first so the client reads why before its connection closes.
  Error(client, text, reply);
  reply.disconnect.insert(client);
  reply.failedJoins.insert(client);
}

void Room::Join(int client, const Message& m, RoomReply& reply) {
  if (m.room != setup_.code) {
    JoinFailed(client, "there is no room " + m.room + " here", reply);
    return;
  }
  if (m.seat > game.playerCount || game.players[m.seat].isComputer != 0) {
    Error(client, "seat " + std::to_string(m.seat) + " is no human player's seat", reply);
    return;
  }
  Seat& seat = seats_[static_cast<std::size_t>(m.seat)];
  // An open seat takes no token, only the password; a seat with a token, whether held or away,
  // needs that token and no password.
  if (seat.token.empty()) {
    if (!m.token.empty()) {
      JoinFailed(client, "wrong token for seat " + std::to_string(m.seat), reply);
      return;
    }
    if (!setup_.password.empty() && !SameSecret(m.password, setup_.password)) {
      JoinFailed(client, "wrong password", reply);
      return;
    }
  } else if (m.token.empty()) {
    // Joining a held seat without a token is a plain error, not a failed guess, so the connection
    // stays open.
    Error(client, "seat " + std::to_string(m.seat) + " is taken", reply);
    return;
  } else if (!SameSecret(m.token, seat.token)) {
    JoinFailed(client, "wrong token for seat " + std::to_string(m.seat), reply);
    return;
  }
  // The seat moves to this client under a new token.
  if (seat.client >= 0 && seat.client != client) {
    // A previous holder on another connection loses the seat but keeps watching.
    const auto old = clients_.find(seat.client);
    if (old != clients_.end()) old->second.seats.erase(m.seat);
  }
  // The new token replaces the one just shown, so a token opens a seat at most once.
  seat.token = NewSeatToken();
  seat.client = client;
  seat.name = m.name;
  Client& c = clients_[client];
  c.seats.insert(m.seat);
  c.watching = true;
  Message joined;
  joined.type = MessageType::Join;
  joined.room = setup_.code;
  joined.seat = m.seat;
  joined.token = seat.token;
  reply.messages.push_back({client, WriteMessage(joined)});
  reply.messages.push_back({client, WriteMessage(LogMessage())});
  reply.messages.push_back({client, WriteMessage(StateMessage(MessageType::State))});
  Broadcast(SeatsMessage(), reply);
}

void Room::Act(int client, const Action& a, RoomReply& reply) {
  const Client& c = clients_[client];
  // Starting, loading, saving and giving up a game stay with the host's screens.
  if (TableOnly(a.kind)) {
    Error(client, std::string(ActionName(a.kind)) + " is not played across the network", reply);
    return;
  }
  // Seeds are drawn by the room's engine and sent out in applied messages; a client's own seeds
  // would let it choose the outcome.
  if (!a.reseeds.empty()) {
    Error(client, "an action from a client carries no seeds", reply);
    return;
  }
  // Seat 0 marks an action of the table itself, which only the table seat's holder may send.
  const int needed = a.seat == 0 ? setup_.tableSeat : a.seat;
  if (!c.seats.contains(needed)) {
    Error(client, "you do not hold seat " + std::to_string(needed), reply);
    return;
  }
  // A race's slot is taken before the race runs, so every screen replays it from the same starting
  // state.
  const Bytes before = a.kind == ActionKind::RunRace ? Slot() : Bytes();
  const Outcome out = Apply(a);
  if (!out.refusal.empty()) {
    Error(client, out.refusal, reply);
    return;
  }
  Applied(client, a, out, before, reply);
}

void Room::Takeover(int client, const Message& m, RoomReply& reply) {
  const Client& c = clients_[client];
  if (!c.seats.contains(setup_.tableSeat)) {
    Error(client, "only the table's seat hands a turn to the computer", reply);
    return;
  }
  // A player at the screen plays their own turn; the table takes it only
  // from a seat nobody holds now, or whose holder has gone silent.
  if (m.seat == game.currentPlayer && m.seat >= 1 && m.seat <= 10) {
    const int holder = seats_[static_cast<std::size_t>(m.seat)].client;
    // The table's holder may take a turn from a seat it holds itself, from an away seat, or from a
    // silent one.
    if (holder >= 0 && holder != client && !Silent(m.seat)) {
      Error(client,
            "seat " + std::to_string(m.seat) +
                "'s player is here: the computer takes a turn only from a seat that is away "
                "or silent for " +
                std::to_string(setup_.silentSeatMs / 1000) + " seconds",
            reply);
      return;
    }
  }
  const Action a = pastura::Act(ActionKind::ComputerTurn, m.seat);
  const Outcome out = Apply(a);
  if (!out.refusal.empty()) {
    Error(client, out.refusal, reply);
    return;
  }
  Applied(client, a, out, Bytes(), reply);
}

// What every screen learns of an applied action: the action itself with the
// seeds it drew (for the screens that follow the game), the rules' messages
// for the seat's holder, the race and the state (for the others).
void Room::Applied(int client, const Action& a, const Outcome& out, const Bytes& before,
                   RoomReply& reply) {
  if (!meeting.log.lines.empty()) {
    std::string why;
    Message applied;
    applied.type = MessageType::Applied;
    // The sequence number is the index of the line this action added, matching LogMessage's seq.
    applied.seq = static_cast<int>(meeting.log.lines.size()) - 1;
    // The logged line carries the seeds the engine drew, which followers need to stay equal to the
    // host; the action as sent is used only when that line cannot be read back.
    std::optional<Action> logged = ActionFromJson(meeting.log.lines.back(), why);
    applied.action = logged ? std::move(*logged) : a;
    Broadcast(applied, reply);
  }
  for (const Notice& n : out.notices) {
    if (n.kind != Notice::Kind::Message) continue;  // the hot-seat prompt has no place here
    Message notice;
    notice.type = MessageType::Notice;
    notice.seat = n.seat;
    notice.text = n.text;
    // A notice for a held seat goes to its holder; one for a seat nobody holds, or for no seat,
    // goes to the acting client.
    const int to = n.seat >= 1 && n.seat <= 10 && HolderOf(n.seat) >= 0 ? HolderOf(n.seat) : client;
    reply.messages.push_back({to, WriteMessage(notice)});
  }
  for (const std::string& line : out.marketNews) {
    Message notice;
    notice.type = MessageType::Notice;
    notice.text = line;
    Broadcast(notice, reply);
  }
  // Only a complete recorded race is sent, with its draws and a start set kRaceStartInMs ahead of
  // the room's clock.
  if (out.raceRun && LastRace().complete) {
    Message race;
    race.type = MessageType::RaceStart;
    race.slot = before;
    race.draws = LastRace().draws;
    race.in3d = LastRace().in3d;
    race.startInMs = kRaceStartInMs;
    race.now = ClockMs();
    Broadcast(race, reply);
  }
  // Each Continue ends one heat: after the third, heatHashes_[3] holds the hash of the game as it
  // then stands.
  if (a.kind == ActionKind::Continue) {
    ++heatsRun_;
    heatHash_ = Hash();
    heatHashes_[heatsRun_] = heatHash_;
  }
  Broadcast(StateMessage(MessageType::State), reply);
}

void Room::CheckHash(int client, const Message& m, RoomReply& reply) {
  // Only the last heat's hash can be checked; before any heat is run, every report is refused.
  if (m.heat != heatsRun_ || heatsRun_ == 0) {
    Error(client, "heat " + std::to_string(m.heat) + " is not the last heat run", reply);
    return;
  }
  // A mismatch resyncs only the reporting client; a match gets no answer.
  if (m.hash != heatHash_) {
    Message resync = StateMessage(MessageType::Resync);
    reply.messages.push_back({client, WriteMessage(resync)});
  }
}

Message Room::LogMessage() const {
  Message m;
  m.type = MessageType::Log;
  m.text = GameLogText();
  // With five log lines seq is 4, the index of the last line; an empty log gives 0.
  m.seq = meeting.log.lines.empty() ? 0 : static_cast<int>(meeting.log.lines.size()) - 1;
  return m;
}

Message Room::SeatsMessage() const {
  Message m;
  m.type = MessageType::Seats;
  for (int number = 1; number <= game.playerCount && number <= 10; ++number) {
    const Seat& seat = seats_[static_cast<std::size_t>(number)];
    SeatInfo info;
    info.seat = number;
    info.name = game.players[number].name.str();
    info.human = game.players[number].isComputer == 0;
    // Checked in order: a seat with a token but no client is away unless it is the silent current
    // seat, whose holder is still connected.
    info.state = !info.human          ? "computer"
                 : seat.token.empty() ? "open"
                 : Silent(number)     ? "silent"
                 : seat.client >= 0   ? "taken"
                                      : "away";
    m.seats.push_back(std::move(info));
  }
  for (const auto& [id, c] : clients_)
    if (c.watching && c.seats.empty()) ++m.watchers;
  // Building the message records which seats it told as silent, which Tick compares against.
  silentShown_.clear();
  for (int number = 1; number <= 10; ++number)
    if (Silent(number)) silentShown_.insert(number);
  return m;
}

Message Room::StateMessage(MessageType type) const {
  Message m;
  m.type = type;
  m.slot = Slot();
  m.stage = static_cast<int>(meeting.stage);
  m.currentPlayer = game.currentPlayer;
  m.heat = heatsRun_;
  // Choices and step are sent only while an offer is up; step stays "offer" until an answer has
  // begun.
  if (meeting.stage == Stage::Offer && offerInPlay.offer) {
    m.choices = offerInPlay.offer->choices;
    m.step = offerInPlay.answer ? AnswerStepName(offerInPlay.answer->step) : "offer";
  }
  return m;
}

void Room::Broadcast(const Message& m, RoomReply& reply) const {
  // Written once and queued for each watching client; greeted clients that neither joined nor
  // watch receive nothing.
  const std::string text = WriteMessage(m);
  for (const auto& [id, c] : clients_)
    if (c.watching) reply.messages.push_back({id, text});
}

}  // namespace pastura
