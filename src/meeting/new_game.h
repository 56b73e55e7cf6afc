// The new-game page's rules: ten player slots, the random-cow box and the
// number of heats become the player table and the settings of a new game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pastura {

enum class SlotChoice : int { Human = 0, Computer = 1, None = 2 };

struct PlayerSlot {
  SlotChoice choice = SlotChoice::None;
  std::string name;  // the slot's name box; only its first line counts
};

// What the page holds when "Done" is pressed.
struct NewGameForm {
  std::array<PlayerSlot, 10> playerSlots{};
  bool randomCow = true;
  std::string heatsItem = "50 (Full season)";
};

// The items of the "Number of heats" list, the first selected by default.
extern const std::array<const char*, 5> kHeatItems;
constexpr std::int32_t kStartMoney = 25000;
constexpr std::int32_t kRichStartMoney = 500000;

// The slots and heat count put in place each time the page is opened from the
// main menu. The random-cow box keeps its state: pass it in.
NewGameForm DefaultNewGameForm(bool randomCow);

// "Done": fills the player table from the slots (humans first, then the
// computer players, each in slot order) and refuses a game without humans or
// with an empty name. Returns true when SetupNewGame ran and the in-game menu
// (page 5) is to be shown; false keeps the page open.
bool Accept(const NewGameForm& form);

// Fresh market, ranks and flags for the players Accept filled; with
// `randomCow` every player gets one cow without owner, drawn at random.
void SetupNewGame(bool randomCow);

}  // namespace pastura
