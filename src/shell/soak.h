// The soak: many whole seasons of random shapes played headless, with every
// event offer answered in every way, the news and both markets, the game
// saved and loaded between heats, and the invariants checked after every
// step. `pastura3-soak` runs it; a test runs a few seasons of it.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace pastura {

struct SoakReport {
  int seasons = 0;
  long long heats = 0;
  long long steps = 0;
  long long saves = 0;                 // save-and-load round trips between heats
  std::set<int> offerKinds;            // event offers made
  std::set<std::string> answerSteps;   // "kind/choice/step" of the answers given
  std::set<std::string> newsPictures;  // news items shown, by picture
  long long marketNewsLines = 0;       // computer trades
  long long humanTrades = 0;           // buys and sells on the market page
  std::string violation;               // "season N: step: what" of the first broken one
  // Every save slot between two heats and every registry at a season's end,
  // hashed: the same seeds must play the same games.
  std::uint64_t stateHash = 1469598103934665603ull;
};

// Plays `seasons` seasons, season n seeded with firstSeed + n. Stops at the
// first broken invariant. `folder` receives pastura.sav for the round trips
// through the disk (every 1000th season; the others save and load in memory,
// through the same encoder and parser).
SoakReport RunSoak(int seasons, std::uint32_t firstSeed, const std::string& folder);

}  // namespace pastura
