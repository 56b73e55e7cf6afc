// What must hold for the game state after any file was loaded, however
// garbled: every later rule relies on it. A breach aborts, which libFuzzer
// reports as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "game/state.h"

namespace pastura::fuzz {

#define PASTURA_REQUIRE(cond)                                                            \
  do {                                                                                   \
    if (!(cond)) {                                                                       \
      std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

inline void CheckRegistry() {
  for (int i = 1; i <= kCows; ++i) {
    const TCowRecord& c = game.registry[i];
    PASTURA_REQUIRE(c.number == i);
    PASTURA_REQUIRE(c.skill >= 1 && c.skill <= 6);
    PASTURA_REQUIRE(c.look >= 1 && c.look <= 9);
    PASTURA_REQUIRE(c.name.length <= 19 && c.name.str().size() == c.name.length);
    for (int place : c.recentPlaces) PASTURA_REQUIRE(place >= 0 && place <= kLanes);
  }
}

inline void CheckHighScores() {
  for (const auto& row : game.highScores) PASTURA_REQUIRE(row.name.length <= 17);
}

// The game in play: counters within range, and for every cow c, owner p
// exactly when c is one of the first cowCount entries of player p's stable.
inline void CheckGame() {
  PASTURA_REQUIRE(game.playerCount >= 1 && game.playerCount <= kPlayers);
  PASTURA_REQUIRE(game.heatCount >= 1 && game.heatCount <= kHeatsMax);
  PASTURA_REQUIRE(game.currentHeat < game.heatCount);
  bool human = false;
  Table<int, kCows> listedBy{};
  for (int p = 1; p <= kPlayers; ++p) {
    const TPlayerRecord& pl = game.players[p];
    PASTURA_REQUIRE(pl.name.length <= 16);
    PASTURA_REQUIRE(pl.cowCount <= kStableListSize);
    for (int j = 1; j <= pl.cowCount; ++j) {
      PASTURA_REQUIRE(pl.cows[j] >= 1 && pl.cows[j] <= kCows);
      if (p <= game.playerCount) {
        PASTURA_REQUIRE(listedBy[pl.cows[j]] == 0);
        listedBy[pl.cows[j]] = p;
      }
    }
    if (p <= game.playerCount) {
      PASTURA_REQUIRE(pl.number == p);
      human = human || pl.isComputer == 0;
    }
  }
  PASTURA_REQUIRE(human);
  for (int c = 1; c <= kCows; ++c) {
    PASTURA_REQUIRE(game.market[c].owner == listedBy[c]);
    PASTURA_REQUIRE(game.market[c].value == game.registry[c].skill * kValuePerSkill);
  }
}

}  // namespace pastura::fuzz
