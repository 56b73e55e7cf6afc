#include "race/race3d_run.h"

namespace pastura {

ScenePoint LaneScenePosition(int lane, int position) {
  return {(position - 260) * 0.05, 50 * 0.001, 12.0 + lane};
}

void Race3dRun::Reset() {
  lanePosition_.fill(kStartPosition);
  raceStarted_ = 0;
  raceState_ = 1;
  raceFrames_ = 0;
}

void Race3dRun::Start() {
  RaceState& r = game.race;
  raceState_ = 2;
  r.nextPlace = 1;
  r.spentLanes = 0;
  raceFrames_ = 1;
  raceStarted_ = 4;
  DrawBurst();
}

// The model works on the shared race state; this screen's positions and race
// state are lent to it for the tick and taken back after.
void Race3dRun::Tick(RaceListener* listener) {
  RaceState& r = game.race;
  r.lanePosition = lanePosition_;
  r.raceState = raceState_;
  RaceTick(listener);
  lanePosition_ = r.lanePosition;
  raceState_ = r.raceState;
}

void Race3dRun::Frame(RaceListener* listener) {
  if (!started()) return;
  // Once the race is over nothing moves any more, and no further bursts are
  // drawn: how long the finished race stays on screen must not change the
  // draws that follow.
  if (raceState_ == 2) Tick(listener);
  ++raceFrames_;
}

void Race3dRun::FinishUnseen(RaceListener* listener) {
  if (!started()) Start();
  while (raceState_ == 2) Tick(listener);
}

}  // namespace pastura
