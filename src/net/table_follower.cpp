#include "net/table_follower.h"

#include <sstream>
#include <utility>

#include "game/state.h"
#include "game/table_seats.h"
#include "meeting/game_log.h"
#include "meeting/meeting_state.h"

namespace pastura {

namespace {
Message WantLogMessage() {
  Message m;
  m.type = MessageType::WantLog;
  return m;
}

// From the host's log on, the game here keeps its files as the room's log
// has the game: every action the room applies then joins the log and the
// engine writes the autosave, log and night file where a game at one table
// would. The replay itself wrote nothing.
void KeepFollowedFiles(const std::string& text) {
  GameLog log;
  log.active = true;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) log.lines.push_back(std::move(line));
  meeting.log = std::move(log);
  MeetingOptions options = meeting.options;
  options.keepFiles = true;
  SetMeetingOptions(options);
  KeepGameFiles();
}
}  // namespace

Message TableFollower::Hello() {
  Message hello;
  hello.type = MessageType::Hello;
  hello.version = kProtocolVersion;
  return hello;
}

void TableFollower::AskToCreate(Message create) {
  create_ = std::move(create);
  password_ = create_->password;
}

void TableFollower::AskToJoin(const std::string& room, const std::vector<int>& seats,
                              const std::string& name, const std::string& password) {
  room_ = room;
  wanted_ = seats;
  name_ = name;
  password_ = password;
}

void TableFollower::AskToWatch(const std::string& room, const std::string& password) {
  room_ = room;
  password_ = password;
  wanted_.clear();
}

std::vector<Message> TableFollower::Asks() const {
  std::vector<Message> asks;
  if (create_ && room_.empty()) {
    asks.push_back(*create_);
    return asks;
  }
  // The seats held here come back with their tokens; the seats still wanted
  // are asked for without one.
  std::vector<int> seats;
  for (const auto& [seat, token] : tokens_) seats.push_back(seat);
  for (int seat : wanted_)
    if (!tokens_.contains(seat)) seats.push_back(seat);
  for (int seat : seats) {
    Message join;
    join.type = MessageType::Join;
    join.room = room_;
    join.seat = seat;
    join.password = password_;
    join.name = name_;
    if (const auto it = tokens_.find(seat); it != tokens_.end()) join.token = it->second;
    asks.push_back(join);
  }
  if (seats.empty()) {
    Message watch;
    watch.type = MessageType::Spectate;
    watch.room = room_;
    watch.password = password_;
    asks.push_back(watch);
  }
  return asks;
}

Message TableFollower::ActionMessage(const Action& action) const {
  Message m;
  m.type = MessageType::Action;
  m.action = action;
  return m;
}

FollowStep TableFollower::Take(const Message& m) {
  FollowStep step;
  switch (m.type) {
    case MessageType::Hello:
      step.replies = Asks();
      break;
    case MessageType::Created:
      room_ = m.room;
      step.created = m.room;
      break;
    case MessageType::Join:
      room_ = m.room;
      tokens_[m.seat] = m.token;
      Seats().here.insert(m.seat);
      step.tokens.emplace_back(m.seat, m.token);
      break;
    case MessageType::Log: {
      std::istringstream log(m.text);
      const ReplayResult replay = FollowGameLog(log);
      if (!replay.ok) {
        following_ = false;
        step.error = "the host's game could not be followed: the log " + replay.error;
        break;
      }
      following_ = true;
      seq_ = m.seq;
      step.reloaded = true;
      if (keepFiles_) KeepFollowedFiles(m.text);
      break;
    }
    case MessageType::Applied: {
      if (!following_ || m.seq != seq_ + 1) {
        // A message was missed: the whole game again.
        if (following_) step.replies.push_back(WantLogMessage());
        following_ = false;
        break;
      }
      if (TouchesOwnFiles(m.action.kind)) {
        // No room of ours sends them: saving, loading and giving up stay with
        // each computer. Whoever sent this is not followed further.
        following_ = false;
        step.error = "the room sent " + std::string(ActionName(m.action.kind)) +
                     ", which is never taken from a room";
        break;
      }
      step.before = meeting.stage;
      std::string error;
      step.outcome = FollowAction(m.action, error);
      if (!error.empty()) {
        following_ = false;
        step.replies.push_back(WantLogMessage());
        break;
      }
      seq_ = m.seq;
      step.applied = m.action;
      // Each heat ends with this computer's hash, sent with the room's count
      // of heats that the state after it carries; the room tells a screen
      // whose game went astray, which then takes the whole game again.
      if (m.action.kind == ActionKind::Continue) heatHash_ = StateHash();
      break;
    }
    case MessageType::State:
      if (heatHash_) {
        Message hash;
        hash.type = MessageType::HeatHash;
        hash.heat = m.heat;
        hash.hash = *heatHash_;
        heatHash_.reset();
        step.replies.push_back(hash);
      }
      break;
    case MessageType::Resync:
      following_ = false;
      step.replies.push_back(WantLogMessage());
      break;
    case MessageType::Seats: {
      // The first list is how the room stands; each later one tells who of
      // the other computers' players left, came back or joined.
      const bool known = !seats_.empty();
      seats_ = m.seats;
      for (const SeatInfo& s : m.seats) {
        if (s.seat < 1 || s.seat > 10) continue;
        SeatPresence& presence = Seats().presence[static_cast<std::size_t>(s.seat)];
        const SeatPresence was = presence;
        presence = s.state == "away"    ? SeatPresence::Away
                   : s.state == "taken" ? SeatPresence::Taken
                                        : SeatPresence::Open;
        if (!known || PlaysHere(s.seat) || presence == was) continue;
        using Kind = TableSeats::ChatLine::Kind;
        if (presence == SeatPresence::Away) HearSeatChange(s.seat, Kind::Left);
        if (presence == SeatPresence::Taken)
          HearSeatChange(s.seat, was == SeatPresence::Away ? Kind::Back : Kind::Joined);
      }
      Seats().watchers = m.watchers;
      step.seatsChanged = true;
      break;
    }
    case MessageType::Chat:
      step.chatSeat = m.seat;
      step.chatText = m.text;
      break;
    case MessageType::Error:
      step.error = m.text;
      break;
    default:
      // The state, notices and race starts are for clients that do not
      // follow the engine: this one makes them itself.
      break;
  }
  return step;
}

}  // namespace pastura
