// Whole seasons played without a display, through the same routines the pages
// call, with the game's invariants checked after every step. Tests and
// benchmarks use it; the random source in use decides everything.
#pragma once

#include <functional>
#include <string>

namespace pastura {

struct SeasonShape {
  int heats = 50;   // 5, 10, 20, 30 or 50
  int players = 4;  // 1..10
  int humans = 1;   // 1..players; humans take the first slots
  bool randomCow = true;
};

// One human turn on the bet page: whatever a player might type or press.
// The default draws a few entries (valid and invalid lanes, stakes from 0 to
// beyond the limits, sometimes a tip) from the random source.
using HumanTurnScript = std::function<void()>;
void DefaultHumanTurn();

// Empty when the state is sound, else what is wrong: owners and stables
// agree, every cow's value is 5000 x its skill, stables hold at most ten
// cows, money has not hit the int32 bounds, and after a race `lanePlace` is
// a permutation of 1..10.
std::string CheckInvariants(bool raceFinished);

struct SeasonResult {
  int heatsPlayed = 0;
  int steps = 0;
  std::string violation;  // "step: what" of the first broken invariant
};

SeasonResult PlaySeason(const SeasonShape& shape,
                        const HumanTurnScript& humanTurn = DefaultHumanTurn);

}  // namespace pastura
