// A networked meeting played through a Room by scripted clients, each
// holding only the slot bytes it was sent, against the same season played
// at one table.
#include "net/room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "events/answers.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"
#include "meeting/batch_season.h"
#include "meeting/game_session.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_state.h"
#include "net/season_script.h"
#include "support/recorders.h"

namespace pastura {
namespace {

// The in-process client: the script, and an inbox.
struct Client : testing::ScriptedClient {
  std::deque<Message> inbox;
};

using testing::kCode;
using testing::kHeats;
using testing::Lively;
using testing::LocalSeason;
using testing::PlayLocally;
using testing::SeasonStart;

class NetSeason {
 public:
  NetSeason() {
    RoomSetup setup;
    setup.code = kCode;
    setup.password = "hay bales";
    setup.newGame = SeasonStart();
    setup.options = Lively();
    room = std::make_unique<Room>(setup);
  }

  Client& AddClient(int id) {
    Client& c = clients[id];
    c.id = id;
    return c;
  }

  // Sends a message from a client; the replies go to the clients' inboxes.
  RoomReply Send(Client& from, const Message& m) { return SendText(from, WriteMessage(m)); }
  RoomReply SendText(Client& from, const std::string& text) {
    const RoomReply reply = room->Receive(from.id, text, now += 20);
    for (const Outgoing& out : reply.messages) {
      std::string error;
      const std::optional<Message> m = ReadMessage(out.text, error);
      EXPECT_TRUE(m) << error;
      if (m && clients.contains(out.client)) clients[out.client].inbox.push_back(*m);
    }
    for (int gone : reply.disconnect) dropped.insert(gone);
    return reply;
  }

  void Hello(Client& c) {
    Message hello;
    hello.type = MessageType::Hello;
    hello.version = kProtocolVersion;
    Send(c, hello);
  }

  void Join(Client& c, int seat, const std::string& token = {},
            const std::string& password = "hay bales") {
    Message join;
    join.type = MessageType::Join;
    join.room = kCode;
    join.seat = seat;
    join.token = token;
    join.password = password;
    Send(c, join);
    Read(c);
  }

  void SendAction(Client& c, const Action& a) {
    Message m;
    m.type = MessageType::Action;
    m.action = a;
    Send(c, m);
  }

  // Reads what came in: tokens, the state, errors, races.
  void Read(Client& c) {
    while (!c.inbox.empty()) {
      c.Take(std::move(c.inbox.front()));
      c.inbox.pop_front();
    }
  }

  // The moves the client's state asks of it; false when it waits.
  bool Move(Client& c) {
    Read(c);
    const std::vector<Message> moves = c.Moves();
    for (const Message& m : moves) Send(c, m);
    return !moves.empty();
  }

  // Plays until the meeting is over or `until` says stop; a bounded loop.
  void Play(const std::function<bool()>& until = {}) {
    for (int round = 0; round < 5000 && meeting.stage != Stage::NoGame; ++round) {
      if (until && until()) return;
      bool moved = false;
      for (auto& [id, c] : clients)
        if (!dropped.contains(id) && Move(c)) moved = true;
      if (!moved) break;
    }
  }

  std::unique_ptr<Room> room;
  std::map<int, Client> clients;
  std::set<int> dropped;
  std::int64_t now = 0;
};

class RoomSeason : public ::testing::Test {
 protected:
  void StartRoom(std::uint32_t seed) {
    local_ = PlayLocally(seed);
    world_.UseSeed(seed);
    // The room starts from nothing, as a server's room does: a screen that
    // follows it starts from nothing too.
    ResetGameState();
    ResetMeetingState();
    MakeFreshRegistry();
    ASSERT_EQ(net_.room->Open(), "");
  }
  // Client 1 holds seats 1 and 2 and the table, client 2 seat 3, client 3 seat 4.
  void SeatEveryone() {
    Client& a = net_.AddClient(1);
    a.table = true;
    net_.AddClient(2);
    net_.AddClient(3);
    for (auto& [id, c] : net_.clients) net_.Hello(c);
    net_.Join(net_.clients[1], 1);
    net_.Join(net_.clients[1], 2);
    net_.Join(net_.clients[2], 3);
    net_.Join(net_.clients[3], 4);
    for (auto& [id, c] : net_.clients) ASSERT_TRUE(c.errors.empty()) << c.errors[0].text;
  }
  void ExpectTheLocalSeason() {
    for (int id : {1, 2}) EXPECT_FALSE(net_.dropped.contains(id)) << id;
    EXPECT_EQ(meeting.stage, Stage::NoGame);
    EXPECT_EQ(net_.room->HeatsRun(), kHeats);
    EXPECT_EQ(net_.room->Slot(), local_.slot);
    EXPECT_EQ(EncodeRegistryFile(), local_.registry) << "the high scores differ";
  }

  testing::World world_;
  LocalSeason local_;
  NetSeason net_;
};

TEST_F(RoomSeason, ThreeClientsPlayTheSeasonOfOneTable) {
  for (std::uint32_t seed : {3u, 11u}) {
    net_ = NetSeason();
    StartRoom(seed);
    SeatEveryone();
    // Each client's hash is checked against the room's as the heat ends.
    std::map<int, std::uint64_t> roomHash;
    net_.Play([&] {
      if (meeting.stage == Stage::Menu || meeting.stage == Stage::End)
        roomHash.emplace(net_.room->HeatsRun(), net_.room->Hash());
      return false;
    });
    ExpectTheLocalSeason();
    EXPECT_TRUE(net_.dropped.empty()) << "a client was cut off";
    ASSERT_EQ(roomHash.size(), static_cast<std::size_t>(kHeats + 1)) << seed;
    for (const auto& [id, c] : net_.clients) {
      ASSERT_EQ(c.sentHashes.size(), static_cast<std::size_t>(kHeats)) << id;
      for (const auto& [heat, hash] : c.sentHashes)
        EXPECT_EQ(hash, roomHash[heat]) << "client " << id << " heat " << heat;
    }
    for (const auto& [id, c] : net_.clients) {
      EXPECT_TRUE(c.errors.empty()) << id << ": " << c.errors.front().text;
      EXPECT_EQ(c.resyncs, 0) << id;
      EXPECT_EQ(c.races.size(), static_cast<std::size_t>(kHeats)) << id;
      for (const Message& race : c.races) EXPECT_FALSE(race.draws.empty());
    }
    // A screen following client 2's messages stands where the room stands
    // after every heat, and ends with the room's game and high scores.
    const testing::Followed screen = testing::FollowOnOwnThread(net_.clients[2].followed);
    EXPECT_EQ(screen.error, "") << seed;
    ASSERT_EQ(screen.heatHashes.size(), static_cast<std::size_t>(kHeats)) << seed;
    for (int heat = 1; heat <= kHeats; ++heat)
      EXPECT_EQ(screen.heatHashes.at(heat), net_.room->HeatHashes().at(heat))
          << seed << " heat " << heat;
    EXPECT_EQ(screen.slot, net_.room->Slot()) << seed;
    EXPECT_EQ(screen.registry, EncodeRegistryFile()) << seed;
    // The stake beyond the money is told to the seat's own client only.
    for (const auto& [id, c] : net_.clients) {
      std::set<int> seats;
      for (const Message& n : c.notices)
        if (n.seat != 0) seats.insert(n.seat);
      for (int seat : seats) EXPECT_TRUE(c.seats.contains(seat)) << id << " saw seat " << seat;
      EXPECT_FALSE(seats.empty()) << id;
    }
  }
  EXPECT_GT(local_.offers, 0) << "no event offer came up: choose other seeds";
  EXPECT_GT(local_.trades, 0) << "the market made no trade";
}

// A client whose hash differs takes the whole state again.
TEST_F(RoomSeason, AWrongHashGetsTheWholeState) {
  StartRoom(5);
  SeatEveryone();
  net_.clients[3].spoilNextHash = true;
  net_.Play([&] { return net_.room->HeatsRun() == 1 && net_.clients[3].hashedHeat == 1; });
  Client& c = net_.clients[3];
  net_.Read(c);
  EXPECT_EQ(c.resyncs, 1);
  EXPECT_EQ(c.state.type, MessageType::Resync);
  EXPECT_EQ(c.state.slot, net_.room->Slot());
  EXPECT_EQ(net_.clients[2].resyncs, 0) << "the resync goes to that client only";
  net_.Play();
  ExpectTheLocalSeason();
}

// Client 3 is lost in the middle of heat 2 with its seat's turn to come; it
// comes back as a new connection with its token and the season ends as at
// one table. The old token and a wrong one open nothing.
TEST_F(RoomSeason, ADroppedClientRejoinsWithItsTokenAndFinishes) {
  StartRoom(7);
  SeatEveryone();
  net_.Play([&] {
    return meeting.stage == Stage::Betting && game.currentPlayer == 3 && net_.room->HeatsRun() == 1;
  });
  ASSERT_EQ(game.currentPlayer, 3);
  const std::string oldToken = net_.clients[3].tokens[4];
  const RoomReply left = net_.room->Leave(3);
  net_.dropped.insert(3);
  EXPECT_EQ(net_.room->HolderOf(4), -1);
  // Everyone still there learns that seat 4 is away.
  ASSERT_FALSE(left.messages.empty());
  std::string why;
  const std::optional<Message> seatList = ReadMessage(left.messages.front().text, why);
  ASSERT_TRUE(seatList && seatList->type == MessageType::Seats) << why;
  ASSERT_GE(seatList->seats.size(), 4u);
  EXPECT_EQ(seatList->seats[3].state, "away");
  EXPECT_EQ(seatList->seats[2].state, "taken");
  EXPECT_EQ(seatList->seats[4].state, "computer");
  net_.Play();  // nobody can move for seat 4: the meeting waits
  EXPECT_NE(meeting.stage, Stage::NoGame);
  const Bytes waiting = net_.room->Slot();

  // A wrong token ends the connection that tried it.
  Client& guess = net_.AddClient(6);
  net_.Hello(guess);
  std::string wrong = oldToken;
  wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
  net_.Join(guess, 4, wrong);
  ASSERT_EQ(guess.errors.size(), 1u);
  EXPECT_EQ(guess.errors[0].text, "wrong token for seat 4");
  EXPECT_TRUE(net_.dropped.contains(6));
  EXPECT_FALSE(guess.haveState) << "a refused join is sent nothing";
  net_.room->Leave(6);

  Client& back = net_.AddClient(4);
  net_.Hello(back);
  net_.Join(back, 4);  // no token: the seat is taken
  ASSERT_EQ(back.errors.size(), 1u);
  EXPECT_EQ(back.errors[0].text, "seat 4 is taken");
  EXPECT_FALSE(back.haveState) << "a refused join is sent nothing";
  net_.Join(back, 4, oldToken);
  ASSERT_TRUE(back.errors.size() == 1u && back.haveState);
  EXPECT_NE(back.tokens[4], oldToken) << "the seat gets a new token";
  EXPECT_EQ(back.state.slot, waiting) << "the game as it stands";
  const testing::Followed caughtUp = testing::FollowOnOwnThread(back.followed);
  EXPECT_EQ(caughtUp.error, "");
  EXPECT_EQ(caughtUp.slot, waiting) << "the log brings a screen to the game as it stands";

  // The token just used is old now.
  Client& thief = net_.AddClient(5);
  net_.Hello(thief);
  net_.Join(thief, 4, oldToken);
  ASSERT_EQ(thief.errors.size(), 1u);
  EXPECT_EQ(thief.errors[0].text, "wrong token for seat 4");
  EXPECT_TRUE(thief.seats.empty());
  EXPECT_FALSE(thief.haveState);
  back.hashedHeat = net_.clients[3].hashedHeat;
  net_.Play();
  ExpectTheLocalSeason();
}

// Seat 4's player has gone silent at an event offer: only the table's seat
// can hand the turn to the computer, and only when it is that seat's turn.
// The computer's rules answer the offer, stake the money and pass the turn;
// a screen following the room plays the hand-over the same way.
TEST_F(RoomSeason, TheTableHandsASilentSeatsTurnToTheComputer) {
  std::set<Stage> handedOver;
  // Seeds until the turn has been handed over both at an offer and at the bets.
  for (std::uint32_t seed = 1; seed <= 60 && handedOver.size() < 2; ++seed) {
    net_ = NetSeason();
    StartRoom(seed);
    SeatEveryone();
    net_.dropped.insert(3);  // connected, but seat 4 never moves
    net_.Play([&] {
      return (meeting.stage == Stage::Betting || meeting.stage == Stage::Offer) &&
             game.currentPlayer == 4;
    });
    ASSERT_EQ(game.currentPlayer, 4) << seed;
    const Bytes before = net_.room->Slot();
    auto takeover = [this](Client& from, int seat) {
      Message m;
      m.type = MessageType::Takeover;
      m.seat = seat;
      net_.Send(from, m);
      net_.Read(from);
    };
    Client& table = net_.clients[1];
    Client& other = net_.clients[2];
    takeover(other, 4);
    ASSERT_EQ(other.errors.size(), 1u) << seed;
    EXPECT_EQ(other.errors[0].text, "only the table's seat hands a turn to the computer");
    takeover(table, 3);
    ASSERT_EQ(table.errors.size(), 1u) << seed;
    EXPECT_EQ(table.errors[0].text, "it is not seat 3's turn");
    // Seat 4's player is at the screen: its turn is its own.
    takeover(table, 4);
    ASSERT_EQ(table.errors.size(), 2u) << seed;
    EXPECT_EQ(table.errors[1].text,
              "seat 4's player is here: the computer takes a turn only from a seat that is away "
              "or silent for 60 seconds");
    EXPECT_EQ(net_.room->Slot(), before) << "a refused hand-over changes nothing";
    // A minute of silence from seat 4 since its turn came: every screen is
    // told, and the table may hand the turn over.
    const auto seat4 = [&table] { return table.seatLists.back().seats.at(3).state; };
    EXPECT_TRUE(net_.room->Tick(net_.now).messages.empty()) << "nothing to tell yet";
    net_.now += 60000;
    for (const Outgoing& out : net_.room->Tick(net_.now).messages) {
      std::string error;
      if (out.client == 1) table.Take(*ReadMessage(out.text, error));
    }
    EXPECT_EQ(seat4(), "silent") << seed;

    handedOver.insert(meeting.stage);
    takeover(table, 4);
    EXPECT_EQ(table.errors.size(), 2u) << table.errors.back().text;
    EXPECT_TRUE(meeting.stage == Stage::Conditions || game.currentPlayer != 4)
        << seed << ": the turn passed on";
    EXPECT_GT(game.placeBetAmount[4] + game.winBetAmount[4] + game.oneTwoAmount[4], 0.0)
        << seed << ": the computer's rules stake the money";
    // The silent seat's own screen is told its turn was taken.
    const std::deque<Message>& silentInbox = net_.clients[3].inbox;
    EXPECT_TRUE(std::any_of(silentInbox.begin(), silentInbox.end(), [](const Message& m) {
      return m.type == MessageType::Notice && m.seat == 4 &&
             m.text == "Your turn was handed to the computer.";
    })) << seed;
    net_.Read(other);
    ASSERT_FALSE(other.followed.empty());
    EXPECT_EQ(other.followed.back().action.kind, ActionKind::ComputerTurn);
    const testing::Followed screen = testing::FollowOnOwnThread(other.followed);
    EXPECT_EQ(screen.error, "") << seed;
    EXPECT_EQ(screen.slot, net_.room->Slot()) << seed;
  }
  EXPECT_TRUE(handedOver.contains(Stage::Offer)) << "no turn was handed over at an offer";
  EXPECT_TRUE(handedOver.contains(Stage::Betting)) << "no turn was handed over at the bets";
}

// A room opens only with names of printable characters: a control in a name
// would forge lines or move the cursor on every screen that shows it. (The
// form keeps a name's first line, so a newline never gets this far.) A new
// game's names meet the form's own check; a saved game's bytes meet the
// room's.
TEST(RoomOpen, NamesWithControlCharactersAreRefused) {
  testing::World world;
  world.UseSeed(1);
  for (const std::string& name : std::vector<std::string>{
           "Zoe\vBob", std::string("Zo\0e", 4), "\x1b[2J", "A\x7f", "A\x81", "A\x9d", "A\tB"}) {
    ResetGameState();
    ResetMeetingState();
    MakeFreshRegistry();
    RoomSetup setup;
    setup.code = kCode;
    setup.newGame = SeasonStart();
    setup.newGame.names[2] = name;
    Room fresh(setup);
    EXPECT_EQ(fresh.Open(), "A name holds a character that cannot be shown.") << name;

    // The same name in a saved game's slot, as a hostile host could send it.
    ResetGameState();
    ResetMeetingState();
    MakeFreshRegistry();
    setup.newGame = SeasonStart();
    Room clean(setup);
    ASSERT_EQ(clean.Open(), "");
    TSaveGameRecord saved = DecodeSaveRecord(clean.Slot());
    saved.players[3].name.set(name);
    ResetGameState();
    ResetMeetingState();
    MakeFreshRegistry();
    setup.savedGame = EncodeSaveRecord(saved);
    Room loaded(setup);
    EXPECT_EQ(loaded.Open(), "player 3's name holds a control character") << name;
    setup.savedGame.clear();
  }
}

// A join or a watch that guesses wrong (the room, the password, a token) is
// answered, then its connection is closed and the server told, so that each
// guess costs a connection of its own. A seat that is taken or no human's is
// no guess: the player may choose another.
TEST_F(RoomSeason, AFailedJoinClosesTheConnection) {
  StartRoom(9);
  Client& a = net_.AddClient(1);
  Client& b = net_.AddClient(2);
  net_.Hello(a);
  net_.Hello(b);
  net_.Join(a, 1);
  net_.Join(b, 3);  // seat 4 stays open
  const std::string wrongToken = std::string(32, b.tokens.at(3)[0] == 'a' ? 'b' : 'a');
  const auto join = [](int seat, const std::string& password, const std::string& token = "",
                       const std::string& room = kCode) {
    Message m;
    m.type = MessageType::Join;
    m.room = room;
    m.seat = seat;
    m.password = password;
    m.token = token;
    return WriteMessage(m);
  };
  const auto watch = [](const std::string& password, const std::string& room = kCode) {
    Message m;
    m.type = MessageType::Spectate;
    m.room = room;
    m.password = password;
    return WriteMessage(m);
  };
  const struct {
    std::string text;
    std::string error;
    bool closed;
  } cases[] = {
      {join(4, "hay bales", "", "OTHERS"), "there is no room OTHERS here", true},
      {watch("hay bales", "OTHERS"), "there is no room OTHERS here", true},
      {join(4, "hay"), "wrong password", true},
      {join(4, ""), "wrong password", true},
      {watch("hay"), "wrong password", true},
      {join(3, "hay bales", wrongToken), "wrong token for seat 3", true},
      {join(4, "hay bales", wrongToken), "wrong token for seat 4", true},
      {join(3, "hay bales"), "seat 3 is taken", false},
      {join(5, "hay bales"), "seat 5 is no human player's seat", false},
  };
  const Bytes before = net_.room->Slot();
  int id = 100;
  for (const auto& c : cases) {
    Client& guesser = net_.AddClient(++id);
    net_.Hello(guesser);
    const RoomReply reply = net_.SendText(guesser, c.text);
    net_.Read(guesser);
    ASSERT_EQ(guesser.errors.size(), 1u) << c.text;
    EXPECT_EQ(guesser.errors[0].text, c.error) << c.text;
    EXPECT_EQ(reply.disconnect.contains(id), c.closed) << c.text;
    EXPECT_EQ(reply.failedJoins.contains(id), c.closed) << c.text;
    EXPECT_EQ(net_.room->HolderOf(3), 2) << c.text;
    EXPECT_EQ(net_.room->HolderOf(4), -1) << c.text;
  }
  EXPECT_EQ(net_.room->Slot(), before);
}

// Hostile messages: each refused with an error to its sender only, the game
// unchanged, the room still serving.
TEST_F(RoomSeason, TheHostileTableIsRefusedAndChangesNothing) {
  StartRoom(9);
  SeatEveryone();
  net_.Play([&] { return meeting.stage == Stage::Betting && game.currentPlayer == 1; });
  ASSERT_EQ(game.currentPlayer, 1);
  Client& b = net_.clients[2];
  Client& stranger = net_.AddClient(9);
  Action theirs = Act(ActionKind::Done, 1);
  Action outOfTurn = Act(ActionKind::Done, 3);
  Action save = Act(ActionKind::SaveGame, 3);
  save.number = 1;
  save.text = "../../etc/passwd";
  Action seeded = Act(ActionKind::Done, 3);
  seeded.reseeds = {1};
  auto action = [](const Action& a) {
    Message m;
    m.type = MessageType::Action;
    m.action = a;
    return WriteMessage(m);
  };
  const struct {
    Client* from;
    std::string text;
    std::string error;
  } cases[] = {
      {&stranger, action(theirs), "say hello first"},
      {&b, std::string(kMaxMessageBytes + 1, ' '), "the message is over 64 kB"},
      {&b, "{{{{", "the message is not a JSON object"},
      {&b, R"({"type":"shutdown"})", "unknown message type \"shutdown\""},
      {&b, R"({"type":"hello","version":1,"x":1})", "\"x\" does not belong in a hello"},
      {&b, action(theirs), "you do not hold seat 1"},
      {&b, action(Act(ActionKind::StartHeat)), "you do not hold seat 1"},
      {&b, action(outOfTurn), "it is not seat 3's turn"},
      {&b, action(save), "save_game is not played across the network"},
      {&b, action(seeded), "an action from a client carries no seeds"},
      {&b, R"({"type":"join","room":"PASTUR","seat":1})", "seat 1 is taken"},
      {&b, R"({"type":"join","room":"PASTUR","seat":5})", "seat 5 is no human player's seat"},
      {&b, R"({"type":"state","slot":"","stage":1,"player":1,"heat":0})",
       "a client does not send state"},
      {&b, R"({"type":"heat_hash","heat":3,"hash":"0000000000000000"})",
       "heat 3 is not the last heat run"},
  };
  net_.Hello(stranger);
  stranger.errors.clear();
  // The stranger says hello only after its first case.
  const Bytes before = net_.room->Slot();
  for (const auto& c : cases) {
    for (auto& [id, client] : net_.clients) net_.Read(client), client.errors.clear();
    if (c.from == &stranger) {
      Client& fresh = net_.AddClient(10);
      net_.SendText(fresh, c.text);
      net_.Read(fresh);
      ASSERT_EQ(fresh.errors.size(), 1u) << c.text;
      EXPECT_EQ(fresh.errors[0].text, c.error);
      continue;
    }
    const RoomReply reply = net_.SendText(*c.from, c.text);
    ASSERT_EQ(reply.messages.size(), 1u) << c.text.substr(0, 60);
    EXPECT_EQ(reply.messages[0].client, c.from->id);
    net_.Read(*c.from);
    ASSERT_EQ(c.from->errors.size(), 1u);
    EXPECT_EQ(c.from->errors[0].text, c.error) << c.text.substr(0, 60);
    EXPECT_TRUE(reply.disconnect.empty());
    EXPECT_EQ(net_.room->Slot(), before) << c.text.substr(0, 60);
    EXPECT_EQ(meeting.stage, Stage::Betting);
  }
  // A wrong password, and another version of the game.
  Client& late = net_.AddClient(11);
  net_.Hello(late);
  Message spectate;
  spectate.type = MessageType::Spectate;
  spectate.room = kCode;
  spectate.password = "hay";
  net_.Send(late, spectate);
  net_.Read(late);
  ASSERT_EQ(late.errors.size(), 1u);
  EXPECT_EQ(late.errors[0].text, "wrong password");
  Client& old = net_.AddClient(12);
  Message hello;
  hello.type = MessageType::Hello;
  hello.version = 0;
  const RoomReply versions = net_.Send(old, hello);
  net_.Read(old);
  ASSERT_EQ(old.errors.size(), 1u);
  EXPECT_EQ(old.errors[0].text,
            "this game speaks protocol 1, yours speaks protocol 0: both need the same version of "
            "Pastura 3");
  EXPECT_TRUE(versions.disconnect.contains(12));

  // Flooding: past the rate the client is cut off, its seat kept for its token.
  RoomReply flood;
  int sent = 0;
  net_.now += 1000;
  while (flood.disconnect.empty() && sent < 1000) {
    flood = net_.room->Receive(2, R"({"type":"chat","text":"moo"})", net_.now);
    ++sent;
  }
  EXPECT_EQ(sent, 61);
  EXPECT_TRUE(flood.disconnect.contains(2));
  EXPECT_EQ(net_.room->HolderOf(3), -1);
  EXPECT_EQ(net_.room->Slot(), before);
  // The room plays on: client 1 takes its turn.
  net_.dropped.insert(2);
  net_.Play([&] { return game.currentPlayer == 3; });
  EXPECT_EQ(game.currentPlayer, 3);
  EXPECT_TRUE(meeting.stage == Stage::Betting || meeting.stage == Stage::Offer);
}

}  // namespace
}  // namespace pastura
