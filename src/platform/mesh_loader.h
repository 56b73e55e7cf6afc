// Loads an X-format mesh file into flat triangle arrays the scene layer draws
// directly. Plain C++ over assimp: no window or graphics context is needed,
// so tests read the meshes as the game will.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace pastura {

// Three vertices per triangle, in the file's own left-handed coordinates
// (x right, y up, z away from the viewer). Every vertex carries a position,
// a normal, texture coordinates (0, 0 where the file has none) and the
// diffuse colour of its material (white where the file names none).
struct MeshData {
  std::vector<std::array<float, 3>> positions;
  std::vector<std::array<float, 3>> normals;
  std::vector<std::array<float, 2>> uvs;
  std::vector<std::array<float, 3>> colours;

  std::size_t triangleCount() const { return positions.size() / 3; }
  bool empty() const { return positions.empty(); }
};

// Reads `path`. On failure (missing or unreadable file, no triangles) returns
// false, leaves `mesh` empty and says why in `error`. Points and lines in a
// file are skipped; only triangles are kept.
bool LoadXMesh(const std::string& path, MeshData& mesh, std::string* error = nullptr);

}  // namespace pastura
