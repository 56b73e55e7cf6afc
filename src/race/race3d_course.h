// The parts of the 3D racecourse made here rather than read from a mesh
// file: the finish line and its posts, the rail beyond the far lane, the
// wide field the course lies in and the backdrop of sky and hills on the
// horizon. Plain triangle data in the scene's coordinates (x along the
// track, y up, z across the lanes, lane 1 nearest the viewer).
#pragma once

#include "platform/mesh_loader.h"

namespace pastura {

// The finish line across every lane, a post at each end (the far one with a
// red plate on top), and a white rail with uprights beyond lane 10 from the
// start to past the finish: one mesh, coloured per vertex, drawn in one call.
MeshData CourseFittings();

// A rectangle of the ground, seen from above.
struct Rect {
  float x0, x1, z0, z1;
};

// A flat field of grass around the course's own ground (`hole`), reaching
// the horizon on every side the camera looks; its texture repeats every
// `tile` units. The software renderer pays for every pixel drawn, so the
// field leaves out what the course's ground covers.
MeshData FieldPlane(Rect hole, float tile);

// An upright band facing the viewer far beyond the stand, from below the
// horizon up into the sky, wide enough to fill the horizon wherever the
// camera follows the cows: texture coordinates from 0 (left, top) to 1. Above
// it the sky is the scene's background, the colour of the band's top.
MeshData HorizonBackdrop();

}  // namespace pastura
