// Finding games on the local network: the two datagrams a finder and a
// beacon exchange over UDP, and the budget that keeps a beacon quiet.
//
// A finder broadcasts a query, a small JSON object with a magic and its
// protocol version:
//   {"magic":"pastura3-find","version":1}
// Every host or server that hears it answers the sender with one datagram:
//   {"magic":"pastura3-here","version":1,"host":"barn","port":47319,
//    "rooms":[{"code":"ABCDEF","host":"Zoë","players":4,"open":1,"password":true}]}
// "port" is the WebSocket port to join on; "host" is the machine's name and
// each room's "host" the name of the player who opened it. Texts travel as
// UTF-8 and are kept in the game's code page, as names always are.
//
// Both are read with hard limits, as anything from the network is: a
// datagram over kMaxLanDatagram bytes, text that is not a JSON object, a
// wrong magic, a missing, mistyped or unknown field, a number out of range
// or a name the code page cannot hold is refused with the reason, never a
// crash. An answer is written no larger than it must be (at most
// kMaxLanRooms rooms, and never over kMaxLanDatagram bytes), so a small
// query cannot draw a large reply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol.h"

namespace pastura {

inline constexpr int kDiscoveryPort = kDefaultPort + 1;
inline constexpr std::size_t kMaxLanDatagram = 4096;
inline constexpr std::size_t kMaxLanRooms = 32;
inline constexpr std::size_t kMaxHostNameBytes = 63;

struct LanRoom {
  std::string code;  // six capital letters
  std::string host;  // the name of the player who opened it (code page bytes)
  int players = 0;   // players at its table, 1 to 10
  int open = 0;      // seats waiting for someone to join, 0 to players
  bool password = false;

  bool operator==(const LanRoom&) const = default;
};

struct LanAnswer {
  int version = kProtocolVersion;  // the answering game's protocol
  std::string host;                // the machine's name (code page bytes)
  int port = 0;                    // its WebSocket port, 1 to 65535
  std::vector<LanRoom> rooms;

  bool operator==(const LanAnswer&) const = default;
};

std::string WriteLanQuery();
// The version a query speaks; nullopt with the reason in `error` when the
// datagram is no query of ours.
std::optional<int> ReadLanQuery(std::string_view datagram, std::string& error);

// The answer as a datagram: rooms with open seats first, as many as fit.
std::string WriteLanAnswer(const LanAnswer& answer);
std::optional<LanAnswer> ReadLanAnswer(std::string_view datagram, std::string& error);

// At most `perSecond` answers within any second. A flood of queries,
// spoofed or not, draws no more than that.
class AnswerBudget {
 public:
  explicit AnswerBudget(int perSecond)
      : perSecond_(perSecond < 1 ? 1u : static_cast<std::size_t>(perSecond)) {}
  // True when an answer may go out at `nowMs` (a steady clock), and counts it.
  bool Take(std::int64_t nowMs);

 private:
  std::size_t perSecond_;
  std::deque<std::int64_t> sent_;  // times of the answers of the last second
};

}  // namespace pastura
