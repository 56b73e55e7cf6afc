// The crowd of the 2D race screen: it swells as the leaders pass 200, 350 and
// 450, fades once three cows are home, may cheer "holycow" for the winner and
// may strike up a song when the race is nearly over.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/random.h"
#include "game/state.h"

namespace pastura {

constexpr std::int32_t kCrowdStartVolume = -1300;
constexpr std::int32_t kCrowdFadeStep = -9;

struct CrowdState {
  std::int32_t crowdStep = 1;
  std::int32_t crowdVolume = kCrowdStartVolume;
  bool holycowDecided = false;
  bool lateSongDecided = false;
};

// What the screen should do after one crowd update.
struct CrowdCue {
  std::optional<int> crowdVolume;  // new volume of "crowd", when one applies
  bool holycow = false;            // set "holycow" to -280 and play it
  std::string_view lateSong;       // "jimmy", "afterrace1" or empty
};

// One update, run after each step of lane 10 (finish check included). The
// volume moves by the current step; only a value strictly between -10000 and 0
// reaches the wave, so the crowd never plays at full volume nor wraps past
// silence. The two chances are drawn once per race, when the first cow and
// when the ninth cow is home.
CrowdCue UpdateCrowd(CrowdState& crowd, const RaceState& race, RandomSource& source = Random());

}  // namespace pastura
