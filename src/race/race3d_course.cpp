#include "race/race3d_course.h"

#include <array>

#include "race/race3d_run.h"
#include "race/race_model.h"

namespace pastura {

namespace {

using Point = std::array<float, 3>;

void AddQuad(MeshData& mesh, const std::array<Point, 4>& corners, Point normal, Point colour,
             const std::array<std::array<float, 2>, 4>& uv = {}) {
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    const auto at = static_cast<std::size_t>(i);
    mesh.positions.push_back(corners[at]);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv[at]);
    mesh.colours.push_back(colour);
  }
}

// A box from `low` to `high` with a normal on each of its six faces.
void AddBox(MeshData& mesh, Point low, Point high, Point colour) {
  const auto [x0, y0, z0] = low;
  const auto [x1, y1, z1] = high;
  AddQuad(mesh, {{{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}}, {0, 1, 0}, colour);
  AddQuad(mesh, {{{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}}, {0, 0, -1}, colour);
  AddQuad(mesh, {{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}}, {0, 0, 1}, colour);
  AddQuad(mesh, {{{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}}, {-1, 0, 0}, colour);
  AddQuad(mesh, {{{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}}, {1, 0, 0}, colour);
}

constexpr Point kWhite{0.96f, 0.96f, 0.92f};
constexpr Point kRed{0.85f, 0.12f, 0.1f};

}  // namespace

MeshData CourseFittings() {
  MeshData mesh;
  const float line = static_cast<float>(LaneScenePosition(1, kFinishLine).x);
  const float nearSide = static_cast<float>(LaneScenePosition(1, 0).z) - 0.6f;
  const float farSide = static_cast<float>(LaneScenePosition(kLanes, 0).z) + 0.6f;
  // The line lies just over the ground, which is flat at y = 0.
  AddBox(mesh, {line - 0.12f, 0.0f, nearSide}, {line + 0.12f, 0.03f, farSide}, kWhite);
  // The winning post stands tall beyond lane 10 with its red plate; the one
  // on the near side is low, so that it hides no cow from the camera.
  const float post = farSide + 0.2f;
  AddBox(mesh, {line - 0.09f, 0.0f, post - 0.09f}, {line + 0.09f, 2.8f, post + 0.09f}, kWhite);
  AddBox(mesh, {line - 0.45f, 2.3f, post - 0.05f}, {line + 0.45f, 3.1f, post + 0.05f}, kRed);
  const float low = nearSide - 0.2f;
  AddBox(mesh, {line - 0.07f, 0.0f, low - 0.07f}, {line + 0.07f, 0.8f, low + 0.07f}, kRed);
  const float railZ = farSide + 0.45f;
  const float from = static_cast<float>(LaneScenePosition(1, kStartPosition).x) - 3.0f;
  const float to = static_cast<float>(LaneScenePosition(1, kRestPosition).x) + 4.0f;
  AddBox(mesh, {from, 0.85f, railZ - 0.05f}, {to, 0.97f, railZ + 0.05f}, kWhite);
  for (float x = from; x <= to; x += 2.5f)
    AddBox(mesh, {x - 0.05f, 0.0f, railZ - 0.05f}, {x + 0.05f, 0.9f, railZ + 0.05f}, kWhite);
  return mesh;
}

MeshData FieldPlane(Rect hole, float tile) {
  constexpr float x0 = -220, x1 = 240, z0 = -40, z1 = 170, y = -0.05f;
  MeshData mesh;
  const auto add = [&](float left, float right, float near, float far) {
    AddQuad(mesh, {{{left, y, near}, {right, y, near}, {right, y, far}, {left, y, far}}}, {0, 1, 0},
            {1, 1, 1},
            {{{left / tile, near / tile},
              {right / tile, near / tile},
              {right / tile, far / tile},
              {left / tile, far / tile}}});
  };
  // Four pieces round the hole: every pixel of grass is drawn once.
  add(x0, x1, z0, hole.z0);
  add(x0, x1, hole.z1, z1);
  add(x0, hole.x0, hole.z0, hole.z1);
  add(hole.x1, x1, hole.z0, hole.z1);
  return mesh;
}

MeshData HorizonBackdrop() {
  constexpr float x0 = -190, x1 = 210, y0 = -6, y1 = 12, z = 165;
  MeshData mesh;
  // Facing the viewer, so the light that shines along +z lights it fully.
  AddQuad(mesh, {{{x0, y1, z}, {x1, y1, z}, {x1, y0, z}, {x0, y0, z}}}, {0, 0, -1}, {1, 1, 1},
          {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
  return mesh;
}

}  // namespace pastura
