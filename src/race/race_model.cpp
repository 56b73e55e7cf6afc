#include "race/race_model.h"

#include <algorithm>

#include "game/random.h"

namespace pastura {

void ConvertConditions() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    int& c = game.laneCondition[lane];
    // Tested in the order 7, 1, 4, 5, 6, 8, 2, 3, 9; that order fixes which
    // lanes draw and so the sequence of draws.
    switch (c) {
      case 7: c = -1; break;
      case 1: c = 2 + Uniform(0, 2); break;
      case 4: c = Uniform(0, 1) - 1; break;
      case 5: c = Uniform(0, 2) - 1; break;
      case 6: c = 0; break;
      case 8: c = Uniform(0, 1) - 3; break;
      case 2: c = 2 + Uniform(0, 1); break;
      case 3: c = Uniform(0, 3) - 1; break;
      case 9: c = Uniform(0, 2) - 4; break;
      default: break;  // not a condition code: left as it is
    }
  }
}

void DrawBurst() {
  RaceState& r = game.race;
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    const int skill = Table<TCowRecord, kCows>::valid(cow) ? game.registry[cow].skill : 1;
    // A negative count (possible only with conditions an event forced on a
    // weak cow) would never reach zero and the burst would never end; it
    // counts as zero, spent in the burst's first tick.
    r.laneSteps[lane] = std::max(0, Uniform(0, 19) + skill + game.laneCondition[lane] + 1);
  }
  r.spentLanes = 0;
}

void StartRace() {
  RaceState& r = game.race;
  r.lanePosition.fill(kStartPosition);
  r.nextPlace = 1;
  r.raceState = 2;
  DrawBurst();
}

namespace {

void StepLane(int lane, RaceListener* listener) {
  RaceState& r = game.race;
  if (r.lanePosition[lane] < kRestPosition) {
    ++r.lanePosition[lane];
    if (listener) listener->LaneMoved(lane, r.lanePosition[lane]);
  }
  for (int j = 1; j <= kLanes; ++j) {
    if (r.lanePosition[j] == kFinishLine) {
      game.lanePlace[j] = r.nextPlace;
      ++r.nextPlace;
      if (listener) listener->LaneFinished(j, game.lanePlace[j]);
      // One unit past the line so the cow is never counted twice.
      r.lanePosition[j] = kFinishLine + 1;
      if (listener) listener->LaneMoved(j, r.lanePosition[j]);
    }
  }
  if (r.nextPlace == kLanes + 1) {
    bool allAtRest = true;
    for (int j = 1; j <= kLanes; ++j) allAtRest = allAtRest && r.lanePosition[j] > kRestPosition - 1;
    if (allAtRest) r.raceState = 1;
  }
  if (listener) listener->LaneStepped(lane);
}

}  // namespace

void RaceTick(RaceListener* listener) {
  RaceState& r = game.race;
  for (int lane = 1; lane <= kLanes; ++lane) {
    int& steps = r.laneSteps[lane];
    if (steps > 0) {
      StepLane(lane, listener);
      --steps;
    }
    if (steps == 0) {
      ++r.spentLanes;
      steps = -1;
    }
  }
  if (r.spentLanes == kLanes) DrawBurst();
}

void RunRaceToEnd(RaceListener* listener) {
  while (game.race.raceState == 2) RaceTick(listener);
}

}  // namespace pastura
