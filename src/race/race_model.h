// The race: ten lanes advanced tick by tick in bursts of steps until every cow
// has crossed the line and come to rest. The 2D screen, the 3D screen and the
// autorun loop all drive this one model.
#pragma once

#include "game/state.h"

namespace pastura {

constexpr int kStartPosition = 4;
constexpr int kFinishLine = 543;
constexpr int kRestPosition = 584;

// What a driver hears from the model while a race runs. All calls happen inside
// RaceTick on the caller's thread; none of them may change the race state.
class RaceListener {
 public:
  virtual ~RaceListener() = default;
  // Lane `lane` moved one unit to `position`.
  virtual void LaneMoved(int /*lane*/, int /*position*/) {}
  // Lane `lane` crossed the line and received `place` (its cow is still at 543).
  virtual void LaneFinished(int /*lane*/, int /*place*/) {}
  // A step of lane `lane` is complete, finish check included (the 2D screen
  // updates its crowd on lane 10's steps).
  virtual void LaneStepped(int /*lane*/) {}
};

// Turns every lane's condition code into its race modifier, in place.
void ConvertConditions();
// The model works on the race state it is given, with the heat's line-up,
// conditions and places in `game`. The forms without one work on game.race,
// the state the 2D window, the autoruns and the headless seasons share; the
// 3D window keeps a race state of its own.

// Puts every cow at the start, hands out place 1 next and draws the first burst.
void StartRace(RaceState& race);
void StartRace();
// Draws a new burst of steps for all ten lanes.
void DrawBurst(RaceState& race);
void DrawBurst();
// One tick of the race; `listener` may be null.
void RaceTick(RaceState& race, RaceListener* listener = nullptr);
void RaceTick(RaceListener* listener = nullptr);
// Runs the race until it is over (autoruns, headless seasons). Without a
// listener whole bursts are worked out at once, with the same places,
// positions and draws as tick after tick; with one, tick after tick.
void RunRaceToEnd(RaceState& race, RaceListener* listener = nullptr);
void RunRaceToEnd(RaceListener* listener = nullptr);

}  // namespace pastura
