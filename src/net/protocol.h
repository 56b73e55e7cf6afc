// The messages a networked meeting exchanges, one JSON object each, carried
// as WebSocket text frames. The host or server runs the engine; a client
// sends the actions of the seats it holds and draws the state it is sent.
//
// client -> room: hello, create, join, spectate, action, takeover,
//                 heat_hash, want_log, chat, clock
// room -> client: hello, created, join (the seat and its token), log,
//                 applied, seats, state, notice, race_start, resync, chat,
//                 error, clock (the room's time)
//
// A screen that shows the game follows the host's engine: it replays the
// game's log once (`log`), then applies every action the host applied, in
// order and with the seeds the host drew (`applied`), so its game is the
// host's to the byte. `state` and `notice` serve clients that only play
// their seats and draw nothing.
//
// Whatever arrives is read with hard limits: a message over 64 kB, text that
// is not a JSON object, an unknown type, a missing or mistyped field, a field
// that does not belong to the type, a name or chat line the game's code page
// cannot hold. Each is an error in words, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/actions.h"
#include "game/record_codec.h"

namespace pastura {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
// What a client accepts from its room: the game's log grows with the game.
inline constexpr std::size_t kMaxRoomMessageBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxChatBytes = 200;
inline constexpr std::size_t kMaxNameBytes = 31;
inline constexpr std::size_t kMaxPasswordBytes = 128;
inline constexpr int kDefaultPort = 47319;
// How far ahead a room sets its races' start, so that every screen has the
// message before the race starts on all of them at once, and the most a
// client waits.
inline constexpr int kRaceStartInMs = 400;
inline constexpr int kMaxRaceStartInMs = 5000;

enum class MessageType : std::uint8_t {
  Hello,
  Join,
  Spectate,
  Action,
  State,
  Notice,
  RaceStart,
  HeatHash,
  Resync,
  Chat,
  Error,
  Create,
  Created,
  Log,
  Applied,
  Seats,
  Takeover,
  WantLog,
  Clock,
};

// A seat of the room as everyone sees it.
struct SeatInfo {
  int seat = 0;
  std::string name;  // code page bytes
  bool human = false;
  // Humans: "open" (nobody joined), "taken", "silent" (taken, but its holder
  // has said nothing for a while since its turn came: the table may hand the
  // turn to the computer) or "away" (its holder dropped and may come back with
  // the token). Computer players: "computer".
  std::string state;

  bool operator==(const SeatInfo&) const = default;
};

std::string_view MessageTypeName(MessageType type);

// One message; each type uses the fields its comment names.
struct Message {
  MessageType type = MessageType::Error;
  int version = 0;       // hello
  std::string room;      // hello and created (the room's answer), join, spectate: six letters
  int seat = 0;          // join, takeover; notice, chat: the seat it concerns (0: none)
  std::string token;     // join: a held seat's token (32 hex digits)
  std::string password;  // join, spectate, create: as typed (UTF-8), never logged
  std::string name;      // join: who sits down (code page bytes)
  Action action;         // action, applied (with its seeds); create: the new game
  Bytes slot;            // state, resync, race_start: the game as a save slot; create: a saved game
  int stage = 0;         // state, resync: the meeting's Stage
  int currentPlayer = 0;
  int heat = 0;                      // state, resync, heat_hash: the heats run so far
  std::vector<std::string> choices;  // state: the event offer's buttons, if one is up
  std::string step;                  // state: "" no offer, else offer/result/cow/player/amount
  std::uint64_t hash = 0;            // heat_hash
  std::vector<int> draws;            // race_start: every draw the race made
  bool in3d = false;                 // race_start
  int startInMs = 0;  // race_start: every screen starts it this long after it was sent
  // clock (from the room), race_start: the room's time in milliseconds when
  // it sent the message (0: not told)
  int now = 0;
  std::string text;             // notice, chat, error (code page bytes); log: the log
  int seq = 0;                  // log, applied: actions applied so far
  std::vector<int> held;        // create: the seats at the creator's own screen
  Bytes registry;               // create: the host's registry file (empty: a fresh one)
  std::vector<SeatInfo> seats;  // seats
  int watchers = 0;             // seats: connections that watch without a seat
  bool offers = true;           // create: event offers before the humans' bets
  bool news = true;             // create: the news and the market between heats

  bool operator==(const Message&) const = default;
};

// Writes one message (texts as UTF-8, the slot in base64, the hash in hex).
std::string WriteMessage(const Message& message);
// Reads one message of at most `maxBytes`; nullopt with the reason in
// `error` for anything else.
std::optional<Message> ReadMessage(std::string_view text, std::string& error,
                                   std::size_t maxBytes = kMaxMessageBytes);

std::string Base64Encode(const Bytes& bytes);
std::optional<Bytes> Base64Decode(std::string_view text);

// FNV-1a of a save slot's bytes: what a client reports after each heat.
std::uint64_t SlotHash(const Bytes& slot);

}  // namespace pastura
