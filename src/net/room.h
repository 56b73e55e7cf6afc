// One networked meeting: the engine's state on the thread the room runs on,
// the seats and who holds them, and the checks every message passes before
// it reaches the engine. The room sees clients as numbers; whoever carries
// the bytes (a WebSocket server, a test) delivers what it receives with
// Receive and sends the replies where they are addressed.
//
// A seat's token is a secret of 128 bits from the system's generator, given
// to the client that takes the seat and renewed whenever the seat is taken
// again, so a token seen once no longer opens it. The room's password is
// compared in constant time and never kept anywhere but here.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/actions.h"
#include "game/record_codec.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_state.h"
#include "net/protocol.h"

namespace pastura {

struct RoomSetup {
  std::string code;        // six letters
  std::string password;    // empty: none
  Action newGame;          // the host's new-game form ...
  Bytes savedGame;         // ... or a saved game's slot, when not empty
  Bytes registry;          // the host's registry file; empty: the thread's own
  MeetingOptions options;  // races are always recorded (clients run them again)
  int tableSeat = 1;       // its holder starts heats, runs races, goes on, ends the game
  // A saved game opened again: its other players' seats wait, away, for the
  // tokens they held when it was saved.
  std::map<int, std::string> tokens;
  int floodMessages = 60;             // more than this many messages ...
  std::int64_t floodWindowMs = 1000;  // ... within this time disconnect the client
  // A seat whose holder has said nothing for this long since its turn came
  // is "silent": the table may hand its turn to the computer, as it may an
  // away seat's. A present player's turn is never taken.
  std::int64_t silentSeatMs = 60000;
};

struct Outgoing {
  int client = 0;
  std::string text;
};

struct RoomReply {
  std::vector<Outgoing> messages;
  std::set<int> disconnect;  // clients to close after their messages
  // Clients whose join or watch failed (unknown room, wrong password or
  // token): closed too, and counted against their address by the server.
  std::set<int> failedJoins;
};

// 32 hex digits from the system's generator.
std::string NewSeatToken();
// Equal texts, in a time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

class Room {
 public:
  explicit Room(RoomSetup setup);

  // Starts the meeting on this thread: empty, or why the new game was refused.
  std::string Open();

  RoomReply Receive(int client, std::string_view text, std::int64_t nowMs);
  // The client's connection is gone; its seats wait for their tokens.
  RoomReply Leave(int client);
  // Time passes without messages: the seats again when a seat has turned
  // silent (or stopped being so) since they were last told.
  RoomReply Tick(std::int64_t nowMs);
  // The room's creator sits down at `seats` (its own screen's seats), which
  // must be human seats nobody holds: the room's code, a token for each seat,
  // the game's log and the seats; an error alone when a seat cannot be held.
  RoomReply Claim(int client, const std::vector<int>& seats);

  // Connections in the room, and whether its game is over (ended or given up).
  int Clients() const { return static_cast<int>(clients_.size()); }
  bool Over() const;

  // The game as a save slot, and its hash, as they stand.
  Bytes Slot() const;
  std::uint64_t Hash() const;
  // Heats run so far, and the hash at the end of the last one.
  int HeatsRun() const { return heatsRun_; }
  // The hash at the end of every heat run, by heat.
  const std::map<int, std::uint64_t>& HeatHashes() const { return heatHashes_; }
  const std::string& Code() const { return setup_.code; }
  // The client holding a seat, or -1.
  int HolderOf(int seat) const;
  // The token of every seat held or waiting for its holder.
  std::map<int, std::string> SeatTokens() const;

 private:
  struct Client {
    std::int64_t lastHeardMs = 0;  // its last message
    bool greeted = false;
    bool watching = false;  // joined a seat or spectates: receives the state
    std::set<int> seats;
    std::deque<std::int64_t> recent;  // arrival times within the flood window
  };
  struct Seat {
    std::string token;
    int client = -1;
    std::string name;
  };

  void Handle(int client, const Message& m, RoomReply& reply);
  void Join(int client, const Message& m, RoomReply& reply);
  static void JoinFailed(int client, const std::string& text, RoomReply& reply);
  // Whether the seat whose turn it is has a holder silent past the limit.
  bool Silent(int seat) const;
  // Notes when the turn moved on: silence counts from then.
  void NoteTurn();
  void Act(int client, const Action& a, RoomReply& reply);
  void CheckHash(int client, const Message& m, RoomReply& reply);
  void Takeover(int client, const Message& m, RoomReply& reply);
  void Applied(int client, const Action& a, const Outcome& out, const Bytes& before,
               RoomReply& reply);
  Message StateMessage(MessageType type) const;
  Message LogMessage() const;
  Message SeatsMessage() const;
  void Broadcast(const Message& m, RoomReply& reply) const;
  static void Error(int client, const std::string& text, RoomReply& reply);
  bool Flooding(Client& c, std::int64_t nowMs) const;

  RoomSetup setup_;
  std::map<int, Client> clients_;
  std::array<Seat, 11> seats_{};
  int heatsRun_ = 0;
  std::uint64_t heatHash_ = 0;
  std::map<int, std::uint64_t> heatHashes_;
  std::int64_t now_ = 0;
  std::int64_t originMs_ = -1;  // the room's clock counts from its first message
  int ClockMs() const;
  std::int64_t turnSinceMs_ = 0;
  std::pair<Stage, int> turn_{Stage::NoGame, 0};
  mutable std::set<int> silentShown_;  // the silent seats the last seats message told
};

}  // namespace pastura
