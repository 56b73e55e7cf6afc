// The parts of the 3D racecourse made here rather than read from a mesh
// file: the finish line and its posts, the rail beyond the far lane, the
// wide field the course lies in and the backdrop of sky and hills on the
// horizon. Plain triangle data in the scene's coordinates (x along the
// track, y up, z across the lanes, lane 1 nearest the viewer).
#pragma once

#include "platform/mesh_loader.h"

namespace pastura {

// The finish line across every lane, a post at each end with a red plate on
// top, and a white rail with uprights beyond lane 10 from the start to past
// the finish: one mesh, coloured per vertex, drawn in one call.
MeshData CourseFittings();

// A flat field of grass around the course, reaching the horizon on every
// side the camera looks, just below the course's own ground; its texture
// repeats every `tile` units.
MeshData FieldPlane(float tile);

// An upright picture facing the viewer far beyond the stand, wide enough to
// fill the horizon wherever the camera follows the cows: texture coordinates
// from 0 (left, top) to 1.
MeshData HorizonBackdrop();

}  // namespace pastura
