#include "race/race3d_run.h"

namespace pastura {

ScenePoint LaneScenePosition(int lane, int position) {
  return {(position - 260) * 0.05, 50 * 0.001, 12.0 + lane};
}

void Race3dRun::Reset() {
  race_ = RaceState{};
  race_.lanePosition.fill(kStartPosition);
  raceStarted_ = 0;
  raceFrames_ = 0;
}

void Race3dRun::Start() {
  race_.raceState = 2;
  race_.nextPlace = 1;
  race_.spentLanes = 0;
  raceFrames_ = 1;
  raceStarted_ = 4;
  DrawBurst(race_);
}

void Race3dRun::Tick(RaceListener* listener) {
  RaceTick(race_, listener);
}

void Race3dRun::Frame(RaceListener* listener) {
  if (!started()) return;
  // Once the race is over nothing moves any more, and no further bursts are
  // drawn: how long the finished race stays on screen must not change the
  // draws that follow.
  if (race_.raceState == 2) Tick(listener);
  ++raceFrames_;
}

void Race3dRun::FinishUnseen(RaceListener* listener) {
  if (!started()) Start();
  while (race_.raceState == 2) Tick(listener);
}

}  // namespace pastura
