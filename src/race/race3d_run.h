// The 3D screen's side of a heat: its own copy of the cows' positions and of
// the race state, advanced one tick per drawn frame once Start is pressed,
// and the mapping from race positions to the scene. The scene itself and the
// window live in race3d_scene and race3d_window.
#pragma once

#include <cstdint>

#include "game/state.h"
#include "race/race_model.h"

namespace pastura {

struct ScenePoint {
  double x = 0, y = 0, z = 0;
};

// Where the cow of `lane` stands at race position `position`: x = (position -
// 260) x 0.05 (start -12.8, line 14.15, rest 16.2), y = 0.05, z = 12 + lane.
ScenePoint LaneScenePosition(int lane, int position);

// How far behind the front cow a cow still counts as one of the leading
// group, in race positions (the length of about two cows).
inline constexpr int kLeadingGroupSpan = 40;

// Where the race camera aims: across the middle of the lanes, along the track
// at the middle of the leading group (the front cow and every cow within
// kLeadingGroupSpan of it), never behind the start nor past the finish line,
// so that the line stays in view while the rest come home.
ScenePoint LeadingGroupCentre(const RaceState& race);

// Where the camera stands and what it looks at to show the leading group at
// `centre`: in front of lane 1, a little behind the group and above it,
// looking a little ahead of it, so that the cows run from left to right
// across the middle of the picture, large enough to tell apart, under a strip
// of stand and sky.
struct CameraShot {
  ScenePoint eye, aim;
};
CameraShot FollowShot(ScenePoint centre);

// One frame of a camera that follows its shot smoothly: moves `from` the
// part `share` (0..1) of the way to `to`.
CameraShot EaseShot(const CameraShot& from, const CameraShot& to, double share);

class Race3dRun {
 public:
  // The scene is built: every cow at the start, nothing started.
  void Reset();
  // Start: the race runs from the next frame on, place 1 handed out first.
  void Start();
  // One drawn frame: once started and while the race runs, one tick of the
  // model on this screen's positions. Finishes reach `listener`.
  void Frame(RaceListener* listener);
  // Runs whatever is left of the race at once (starting it first if Start
  // was never pressed), so every lane has its place.
  void FinishUnseen(RaceListener* listener);

  int position(int lane) const { return race_.lanePosition[lane]; }
  const RaceState& race() const { return race_; }
  std::int32_t raceStarted() const { return raceStarted_; }
  std::int32_t raceState() const { return race_.raceState; }
  std::int32_t raceFrames() const { return raceFrames_; }
  bool started() const { return raceStarted_ == 4; }
  bool over() const { return started() && race_.raceState != 2; }

 private:
  void Tick(RaceListener* listener);

  // This screen's own race: the model ticks it and nothing else touches it.
  RaceState race_{};
  std::int32_t raceStarted_ = 0;
  std::int32_t raceFrames_ = 0;
};

}  // namespace pastura
