// What must hold for the game state, checked in one place by the tests, the
// fuzz targets and the soak. Each check returns empty when the state is
// sound, else what is wrong ("cow 7 skill out of range").
#pragma once

#include <string>

namespace pastura {

// The registry: cow i numbered i, skill 1..6, look 1..9, a name within its 19
// characters, recent places 0..10.
std::string CheckRegistry();

// The high-score names within their 17 characters.
std::string CheckHighScores();

// A game in play: owners and the stables of the players in play agree, every cow's value is 5000 x
// its skill, and after a race `lanePlace` is a permutation of 1..10; `inPlay`, also that stables
// hold at most ten cows and money has not hit the int32 bounds (a loaded file may hold any amount
// and any stable its list can).
std::string CheckInvariants(bool raceFinished, bool inPlay = true);

// A game as a saved slot brings it: CheckInvariants (not in play), and besides 1..10
// players numbered in order with a human among them, 1..50 heats with the
// current one before the last, names within their fields, and every cow owned
// by exactly the player in play whose stable lists it.
std::string CheckLoadedGame();

}  // namespace pastura
