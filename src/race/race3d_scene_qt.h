// The 3D race scene: ten cows at the start of their lanes, a grass ground in
// a field that reaches the horizon, a brick grandstand behind the far lane,
// the finish line with its posts and a rail, a backdrop of sky and hills, a
// directional and an ambient light, a sky-blue background and a haze that
// melts the far field into the horizon, the camera high on the right.
#pragma once

#include <QString>
#include <array>

#include "game/state.h"
#include "platform/scene3d_qt.h"
#include "race/race3d_run.h"

namespace pastura {

struct RaceSceneFrames {
  std::array<Frame*, kLanes> cows{};  // index lane - 1
  Frame* light = nullptr;
  Frame* ground = nullptr;
  Frame* stand = nullptr;
  Frame* fittings = nullptr;  // finish line, posts and rail
  Frame* field = nullptr;
  Frame* backdrop = nullptr;

  Frame& cow(int lane) const { return *cows[static_cast<std::size_t>(lane - 1)]; }
};

// A 3D file of the game: `name` in `dataDir` (ending in '/'), the data
// folder beside the program; one that is not there is taken from data/ of
// the working folder, where a program copied elsewhere finds it. A file in
// neither is named in the data folder, as the problem reported names it.
QString SceneFile(const QString& dataDir, const QString& name);

// Builds the race scene into the empty `scene` from the meshes and textures
// in `dataDir` (ending in '/'), through SceneFile. A file that cannot be
// read leaves its frame without that visual or texture.
RaceSceneFrames BuildRaceScene(Scene& scene, const QString& dataDir);

// Puts the cow of `lane` where race position `position` places it.
void PlaceCow(const RaceSceneFrames& frames, int lane, int position);

// The camera during the race: where `shot` puts it.
void PutRaceCamera(Scene& scene, const CameraShot& shot);

}  // namespace pastura
