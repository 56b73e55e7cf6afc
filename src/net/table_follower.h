// The client's side of a game across machines, without a socket. The host
// (or a server) runs the engine and alone decides; this computer keeps its
// own copy of the meeting by replaying the host's game log and then every
// action the host applied, with the seeds the host drew, so every page draws
// itself as in a game at one table and every race runs from the same draws.
//
// The seats held at this computer and their tokens are kept here: after a
// dropped connection the same seats are asked for again with them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/actions.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_state.h"
#include "net/protocol.h"

namespace pastura {

// What one message from the room came to.
struct FollowStep {
  std::vector<Message> replies;   // to send back to the room, in order
  bool reloaded = false;          // the whole game was taken again from the host's log
  std::optional<Action> applied;  // an action the host applied, now applied here too
  Outcome outcome;                // what it came to here
  Stage before = Stage::NoGame;   // the stage before it
  std::vector<std::pair<int, std::string>> tokens;  // seats taken and their new tokens
  std::string created;                              // the room just opened by this computer
  bool seatsChanged = false;
  std::string error;  // the room's message to this computer, shown as the game's
  int chatSeat = -1;  // >= 0: a chat line from that seat (0: a watcher)
  std::string chatText;
};

class TableFollower {
 public:
  // What this computer asks for once the room greets it: to open a room, to
  // take seats, or to watch. After a dropped connection the held seats are
  // asked for again with their tokens instead.
  void AskToCreate(Message create);
  void AskToJoin(const std::string& room, const std::vector<int>& seats, const std::string& name,
                 const std::string& password);
  void AskToWatch(const std::string& room, const std::string& password);
  // The host's screen keeps the game's autosave, its log and the night file
  // as a game at one table does; a joiner's never writes the player's files.
  void KeepFiles(bool keep) { keepFiles_ = keep; }
  // A seat's token kept from an earlier connection (the player's settings).
  void KeepToken(int seat, const std::string& token) { tokens_[seat] = token; }

  // What to ask for now: the room to open, the seats (with their tokens when
  // held before), or to watch.
  std::vector<Message> Asks() const;
  // The first message of every connection.
  static Message Hello();
  // Handles one message from the room on this thread's game state.
  FollowStep Take(const Message& m);

  // What is sent for the seats held here.
  Message ActionMessage(const Action& action) const;

  const std::string& room() const { return room_; }
  // The room's seats as it last said.
  const std::vector<SeatInfo>& seats() const { return seats_; }
  const std::map<int, std::string>& tokens() const { return tokens_; }
  int seq() const { return seq_; }
  bool following() const { return following_; }

 private:
  std::optional<Message> create_;  // until the room is open
  std::string room_;
  std::string password_;
  std::string name_;
  std::vector<int> wanted_;
  std::map<int, std::string> tokens_;  // the seats held here
  std::vector<SeatInfo> seats_;
  bool following_ = false;  // a log was taken: the actions follow it
  bool keepFiles_ = false;
  int seq_ = 0;
  std::optional<std::uint64_t> heatHash_;  // the hash at a heat's end, until the room's count comes
};

}  // namespace pastura
