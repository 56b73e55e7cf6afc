// The game's invariants (game/invariants.h) as the fuzz targets need them: a
// breach aborts, which libFuzzer reports as a crash with the input that caused
// it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/invariants.h"
#include "game/state.h"

namespace pastura::fuzz {

#define PASTURA_REQUIRE(cond)                                                            \
  do {                                                                                   \
    if (!(cond)) {                                                                       \
      std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

inline void Require(const std::string& violation) {
  if (violation.empty()) return;
  std::fprintf(stderr, "invariant broken: %s\n", violation.c_str());
  std::abort();
}

inline void CheckRegistry() {
  Require(pastura::CheckRegistry());
}
inline void CheckHighScores() {
  Require(pastura::CheckHighScores());
}
inline void CheckGame() {
  Require(pastura::CheckLoadedGame());
}

}  // namespace pastura::fuzz
