// Texts of the race windows' line-up panel and their grids, read from the
// game state.
#pragma once

#include <array>
#include <string>

#include "race/race_board.h"

namespace pastura {

// "3. " followed by the name of the cow in lane 3.
std::string LineupPanelText(int lane);

// Row `place` of the result grid once lane `lane` is home: the owner's player
// number (empty for a cow nobody owns), the place, the lane, the cow's name
// and the lane's odds with two decimals.
std::array<std::string, 5> RaceFinishRow(int lane, int place);

// Row `player` of the bet grid: the name and the place, win and one-two bets.
std::array<std::string, 4> BetGridRow(int player);

// The three above, for the race windows.
RaceBoardTexts MeetingRaceBoard();

}  // namespace pastura
