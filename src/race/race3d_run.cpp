/*
 * Maps race positions into the scene, works out where the race camera stands and looks, and runs
 * this screen's own race through the model. Race3dRun needs Reset, then Start, then one Frame per
 * drawn frame; FinishUnseen ticks the rest at once. The race runs while raceState is 2.
 */
#include "race/race3d_run.h"

#include <algorithm>

namespace pastura {

ScenePoint LaneScenePosition(int lane, int position) {
  // Position 260 maps to x = 0, and each race position adds 0.05; lane 1 lies at z = 13.
  return {(position - 260) * 0.05, 50 * 0.001, 12.0 + lane};
}

ScenePoint LeadingGroupCentre(const RaceState& race) {
  int front = race.lanePosition[1];
  for (int lane = 2; lane <= kLanes; ++lane) front = std::max(front, race.lanePosition[lane]);
  double sum = 0;
  int count = 0;
  for (int lane = 1; lane <= kLanes; ++lane) {
    // The front cow always counts, so count is never zero.
    if (race.lanePosition[lane] < front - kLeadingGroupSpan) continue;
    sum += LaneScenePosition(lane, race.lanePosition[lane]).x;
    ++count;
  }
  // A group mean past the line stays at the line's x.
  const double x = std::clamp(sum / count, LaneScenePosition(1, kStartPosition).x,
                              LaneScenePosition(1, kFinishLine).x);
  const double middle = (LaneScenePosition(1, 0).z + LaneScenePosition(kLanes, 0).z) / 2;
  return {x, 0.0, middle};
}

CameraShot FollowShot(ScenePoint centre) {
  // The eye is 30 units nearer the viewer than the group and 12 up.
  return {{centre.x - 4.0, 12.0, centre.z - 30.0}, {centre.x + 2.0, 6.3, centre.z}};
}

namespace {

ScenePoint Ease(ScenePoint from, ScenePoint to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share,
          from.z + (to.z - from.z) * share};
}

}  // namespace

CameraShot EaseShot(const CameraShot& from, const CameraShot& to, double share) {
  share = std::clamp(share, 0.0, 1.0);
  return {Ease(from.eye, to.eye, share), Ease(from.aim, to.aim, share)};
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
  // Only this value makes started() true.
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
  // Starting first sets raceState to 2, so the loop below runs at least one tick.
  if (!started()) Start();
  while (race_.raceState == 2) Tick(listener);
}

}  // namespace pastura
