// What players do in a race meeting, as plain values: every button that
// changes the game becomes one Action naming its seat (the player, 1..10, or
// 0 for the table as a whole). The meeting engine checks and applies them;
// windows, headless seasons and replayed logs all send the same values.
// Texts hold what was typed, byte for byte in the game's code page, so the
// engine refuses the same entries with the same messages as the pages did.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pastura {

enum class ActionKind : std::uint8_t {
  NewGame,       // names, choices ("H", "C" or "-" a slot), flag: random cow, text: heats
  LoadGame,      // number: slot 1..5
  ContinueGame,  // the autosave
  StartHeat,     // "Start new race"
  PlaceBet,      // number: 1 place, 2 win, 3 one-two; text, text2: cow fields; text3: amount
  BuyTip,        // "By a race tip (3000)"
  Done,          // the end of a betting turn
  AnswerOffer,   // number: the offer's button 1..3
  ChooseCow,     // number: the row of the mobster's list
  ChoosePlayer,  // number: the row of the thief's list
  Invest,        // text: the investment's amount as typed
  CloseOffer,    // OK under the offer's result
  RunRace,       // "Ok" under the conditions; flag: shown in 3D
  Continue,      // "OK" under who won
  BuyCow,        // seat buys the cow named text
  SellCow,       // seat sells the cow named text
  SaveGame,      // number: slot, text: name; the game is set aside unless flag (play on)
  EndGame,       // "OK" under the final standings
  Abandon,       // the players gave the game up
  ComputerTurn,  // the computer player's rules play the seat's turn (a silent seat handed over)
};

struct Action {
  ActionKind kind = ActionKind::StartHeat;
  int seat = 0;
  int number = 0;
  bool flag = false;
  std::string text;
  std::string text2;
  std::string text3;
  std::vector<std::string> names;  // new_game: the ten slots' names
  std::string choices;
  // Clock seeds the game drew while the action was applied: a replay reseeds
  // with these instead of the clock.
  std::vector<std::uint32_t> reseeds;

  bool operator==(const Action&) const = default;
};

// An action of `kind` from `seat`, its other fields empty.
inline Action Act(ActionKind kind, int seat = 0) {
  Action a;
  a.kind = kind;
  a.seat = seat;
  return a;
}

// The action's name in a log line ("place_bet").
std::string_view ActionName(ActionKind kind);

// One line of JSON, without its newline; texts are written as UTF-8.
std::string ActionToJson(const Action& action);
// Reads a line written by ActionToJson. Anything else (not JSON, an unknown
// kind, a field of the wrong type, a text the code page cannot hold) is
// nullopt with the reason in `error`.
std::optional<Action> ActionFromJson(std::string_view line, std::string& error);

// Where a window sends what its player did.
class ActionSink {
 public:
  virtual ~ActionSink() = default;
  virtual void Send(const Action& action) = 0;
};

}  // namespace pastura
