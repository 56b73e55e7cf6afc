// Texts of the 2D race screen's line-up panel and its two grids, read from
// the game state.
#pragma once

#include <array>
#include <string>

namespace pastura {

inline constexpr std::array<const char*, 5> kRaceFinishHeaders = {"Owner", "Pos.", "Num.", "Cow",
                                                                  "Odds"};
inline constexpr std::array<const char*, 4> kBetGridHeaders = {"Player", "Place", "Win", "1,2"};

// "3. " followed by the name of the cow in lane 3.
std::string LineupPanelText(int lane);

// Row `place` of the result grid once lane `lane` is home: the owner's player
// number (empty for a cow nobody owns), the place, the lane, the cow's name
// and the lane's odds with two decimals.
std::array<std::string, 5> RaceFinishRow(int lane, int place);

// Row `player` of the bet grid: the name and the place, win and one-two bets.
std::array<std::string, 4> BetGridRow(int player);

}  // namespace pastura
