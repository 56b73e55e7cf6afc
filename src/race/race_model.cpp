#include "race/race_model.h"

#include <algorithm>
#include <array>

#include "game/random.h"

namespace pastura {

void ConvertConditions() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    int& c = game.laneCondition[lane];
    // Tested in the order 7, 1, 4, 5, 6, 8, 2, 3, 9; that order fixes which
    // lanes draw and so the sequence of draws.
    switch (c) {
      case 7:
        c = -1;
        break;
      case 1:
        c = 2 + Uniform(0, 2);
        break;
      case 4:
        c = Uniform(0, 1) - 1;
        break;
      case 5:
        c = Uniform(0, 2) - 1;
        break;
      case 6:
        c = 0;
        break;
      case 8:
        c = Uniform(0, 1) - 3;
        break;
      case 2:
        c = 2 + Uniform(0, 1);
        break;
      case 3:
        c = Uniform(0, 3) - 1;
        break;
      case 9:
        c = Uniform(0, 2) - 4;
        break;
      default:
        break;  // not a condition code: left as it is
    }
  }
}

void DrawBurst(RaceState& r) {
  // The game state is per thread; one look-up for the whole burst.
  const GameState& g = game;
  std::array<int, kLanes> draws{};
  Random().UniformMany(0, 19, draws.data(), kLanes);
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = g.lineup[lane];
    const int skill = Table<TCowRecord, kCows>::valid(cow) ? g.registry[cow].skill : 1;
    // A negative count (possible only with conditions an event forced on a
    // weak cow) would never reach zero and the burst would never end; it
    // counts as zero, spent in the burst's first tick.
    r.laneSteps[lane] =
        std::max(0, draws[static_cast<std::size_t>(lane - 1)] + skill + g.laneCondition[lane] + 1);
  }
  r.spentLanes = 0;
}

void StartRace(RaceState& r) {
  r.lanePosition.fill(kStartPosition);
  r.nextPlace = 1;
  r.raceState = 2;
  DrawBurst(r);
}

namespace {

void StepLane(RaceState& r, int lane, RaceListener* listener) {
  if (r.lanePosition[lane] < kRestPosition) {
    ++r.lanePosition[lane];
    if (listener) listener->LaneMoved(lane, r.lanePosition[lane]);
  }
  // Only a step brings a cow to the line, and a cow on the line is moved past
  // it in the same step, so the line needs looking at only when this lane
  // has just reached it. Then every lane is checked in lane order.
  if (r.lanePosition[lane] == kFinishLine) {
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
  }
  if (r.nextPlace == kLanes + 1 && r.lanePosition[lane] >= kRestPosition) {
    bool allAtRest = true;
    for (int j = 1; j <= kLanes && allAtRest; ++j)
      allAtRest = r.lanePosition[j] > kRestPosition - 1;
    if (allAtRest) r.raceState = 1;
  }
  if (listener) listener->LaneStepped(lane);
}

}  // namespace

void RaceTick(RaceState& r, RaceListener* listener) {
  for (int lane = 1; lane <= kLanes; ++lane) {
    int& steps = r.laneSteps[lane];
    if (steps > 0) {
      StepLane(r, lane, listener);
      --steps;
    }
    if (steps == 0) {
      ++r.spentLanes;
      steps = -1;
    }
  }
  if (r.spentLanes == kLanes) DrawBurst(r);
}

namespace {

// Steps a lane at `position` takes to reach `target` (the line at 543, or rest
// at 584, counting the unit given by the jump past the line).
int StepsToLine(int position) {
  return kFinishLine - position;
}
int StepsToRest(int position) {
  if (position >= kRestPosition) return 0;
  return position < kFinishLine ? kRestPosition - position - 1 : kRestPosition - position;
}
int AfterSteps(int position, int steps) {
  if (position >= kRestPosition) return position;
  int p = position + steps;
  if (position < kFinishLine && p >= kFinishLine) ++p;
  return std::min(p, kRestPosition);
}

// What the ticks of the current burst do, worked out for all of its ticks at
// once. Lanes move independently within a burst; only the order of places
// (tick, then lane) and the end of the race (the step that brings the last
// cow to rest) tie them together.
void RunBurst(RaceState& r) {
  struct Event {
    int tick;
    int lane;
  };
  std::array<Event, kLanes> finishes{};
  int finishCount = 0;
  int ticks = 1;         // a burst of spent lanes still takes one tick
  int lastRestTick = 0;  // the tick whose steps bring the last cow to rest
  bool allRest = true;
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int steps = r.laneSteps[lane];
    ticks = std::max(ticks, steps);
    const int position = r.lanePosition[lane];
    const int toRest = StepsToRest(position);
    if (toRest > std::max(steps, 0)) {
      allRest = false;
    } else {
      lastRestTick = std::max(lastRestTick, toRest);
    }
    if (position < kFinishLine && StepsToLine(position) <= steps) {
      finishes[static_cast<std::size_t>(finishCount++)] = {StepsToLine(position), lane};
    }
  }
  // The race ends on the tick of the last arrival at rest, once every cow has
  // its place (every lane still completes that tick); otherwise the whole
  // burst is run.
  const bool ends = allRest && r.nextPlace + finishCount == kLanes + 1 && lastRestTick > 0;
  const int runTicks = ends ? lastRestTick : ticks;
  std::sort(finishes.begin(), finishes.begin() + finishCount, [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.lane < b.lane;
  });
  auto& lanePlace = game.lanePlace;
  for (int i = 0; i < finishCount; ++i) {
    lanePlace[finishes[static_cast<std::size_t>(i)].lane] = r.nextPlace++;
  }
  for (int lane = 1; lane <= kLanes; ++lane) {
    int& steps = r.laneSteps[lane];
    if (steps < 0) continue;
    const int taken = std::min(steps, runTicks);
    r.lanePosition[lane] = AfterSteps(r.lanePosition[lane], taken);
    steps -= taken;
    if (steps == 0) {
      ++r.spentLanes;
      steps = -1;
    }
  }
  if (ends) r.raceState = 1;
  if (r.spentLanes == kLanes) DrawBurst(r);  // also when the race ended on the burst's last tick
}

}  // namespace

void RunRaceToEnd(RaceState& r, RaceListener* listener) {
  if (listener) {
    while (r.raceState == 2) RaceTick(r, listener);
    return;
  }
  while (r.raceState == 2) {
    bool allAtRest = true;
    for (int lane = 1; lane <= kLanes; ++lane) {
      allAtRest = allAtRest && r.lanePosition[lane] >= kRestPosition;
    }
    // With every cow already at rest the race ends on the next step, which
    // only the ticks themselves can find.
    if (allAtRest) {
      RaceTick(r);
    } else {
      RunBurst(r);
    }
  }
}

void DrawBurst() {
  DrawBurst(game.race);
}

void StartRace() {
  StartRace(game.race);
}

void RaceTick(RaceListener* listener) {
  RaceTick(game.race, listener);
}

void RunRaceToEnd(RaceListener* listener) {
  RunRaceToEnd(game.race, listener);
}

}  // namespace pastura
