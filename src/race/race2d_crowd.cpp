#include "race/race2d_crowd.h"

#include "game/random.h"

namespace pastura {

namespace {

bool AnyLaneAt(const RaceState& race, std::int32_t position) {
  for (std::int32_t p : race.lanePosition) {
    if (p == position) return true;
  }
  return false;
}

}  // namespace

CrowdCue UpdateCrowd(CrowdState& crowd, const RaceState& race, RandomSource& source) {
  if (crowd.crowdStep < 2 && AnyLaneAt(race, 200)) crowd.crowdStep = 2;
  if (crowd.crowdStep < 3 && AnyLaneAt(race, 350)) crowd.crowdStep = 3;
  if (crowd.crowdStep < 5 && AnyLaneAt(race, 450)) crowd.crowdStep = 5;
  if (race.nextPlace > 3 && crowd.crowdStep != kCrowdFadeStep) crowd.crowdStep = kCrowdFadeStep;

  CrowdCue cue;
  crowd.crowdVolume += crowd.crowdStep;
  if (crowd.crowdVolume > -10000 && crowd.crowdVolume < 0) cue.crowdVolume = crowd.crowdVolume;

  if (race.nextPlace > 1 && !crowd.holycowDecided) {
    crowd.holycowDecided = true;
    cue.holycow = source.Uniform(0, 3) == 0;
  }
  if (race.nextPlace > 9 && !crowd.lateSongDecided) {
    crowd.lateSongDecided = true;
    if (source.Uniform(0, 6) == 0)
      cue.lateSong = source.Uniform(0, 1) == 0 ? "jimmy" : "afterrace1";
  }
  return cue;
}

}  // namespace pastura
