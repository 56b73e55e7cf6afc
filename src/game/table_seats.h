// Where the seats of the meeting on this thread are played. At one table
// every seat is played here, passed round with "Pass to <name>". In a game
// across machines only the seats taken at this computer are: the others are
// played on their holders' screens, and this one shows who is acting.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace pastura {

enum class SeatPresence : std::uint8_t {
  Open,   // nobody holds it yet
  Taken,  // its holder is connected
  Away,   // its holder dropped and may come back with the seat's token
};

struct TableSeats {
  bool network = false;  // a game across machines
  std::set<int> here;    // the seats held at this computer
  bool table = false;    // this computer starts heats, runs races and goes on
  std::array<SeatPresence, 11> presence{};
  // The room's chat: its last lines (code page bytes) with the seat that
  // said each (0: someone watching), and what sends a line typed here.
  // Among them, who of the other computers' players left, came back or
  // joined, as the room's seats changed.
  struct ChatLine {
    enum class Kind : std::uint8_t { Said, Joined, Left, Back };
    int seat = 0;
    std::string text;
    Kind kind = Kind::Said;
  };
  std::deque<ChatLine> chat;
  // Connections watching the game without a seat, as the room last said.
  int watchers = 0;
  // The room's last error to this computer, until the next replaces it
  // (code page bytes; empty: none).
  std::string roomError;
  std::function<void(const std::string&)> say;
  // At the host: hands a seat's current turn to the computer player's rules.
  std::function<void(int seat)> takeover;
  // Leaves the game across machines: the connection closes and the player's
  // own game comes back. The room's game goes on without this screen.
  std::function<void()> leave;
};

inline constexpr std::size_t kChatLinesKept = 50;
// A line said at seat `seat` joins the chat, which keeps its last lines.
void HearChat(int seat, const std::string& text);
// The player at `seat` left, came back or joined: a line of the chat.
void HearSeatChange(int seat, TableSeats::ChatLine::Kind kind);

// The seats of the meeting on this thread.
TableSeats& Seats();
// Back to one table: every seat is played here.
void PlayAtOneTable();

// Whether this computer plays `seat` (1..10; 0 is the table as a whole).
bool PlaysHere(int seat);
// Whether a seat's holder has dropped.
bool SeatAway(int seat);

}  // namespace pastura
