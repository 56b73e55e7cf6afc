// The 3D race's meshes as the scene layer reads them (assimp): triangles that
// face outwards, textured where a texture is wrapped over them, and sized so
// that with the race's scales and positions the ground lies under the ten
// lanes, the grandstand stands behind them on the ground, and a cow fits its
// lane with its hooves on the ground and its nose towards the finish.
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <assimp/Importer.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::string kData = PASTURA_SOURCE_DIR "/data/";

struct Placed {
  aiVector3D scale, position;
};
// Where the race puts each mesh (x, y, z with y up and z away from the camera).
constexpr float kCowScale = 0.07f;
const Placed kGround{{0.77f, 0.47f, 0.47f}, {-2.0f, 0.0f, 25.0f}};
const Placed kStand{{0.47f, 0.17f, 0.17f}, {9.3f, 0.0f, 30.0f}};
// The lanes: cows stand at z = 12 + lane and run from x -12.8 to 16.2.
constexpr float kLaneNear = 13.0f, kLaneFar = 22.0f, kStartX = -12.8f, kRestX = 16.2f;

struct Box {
  aiVector3D min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::max()};
  aiVector3D max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                 -std::numeric_limits<float>::max()};
  aiVector3D top;  // the highest vertex

  void Add(const aiVector3D& v) {
    if (v.y > max.y) top = v;
    min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
    max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
  }
  Box Placed(const ::Placed& at) const {
    Box b;
    b.min = {min.x * at.scale.x + at.position.x, min.y * at.scale.y + at.position.y,
             min.z * at.scale.z + at.position.z};
    b.max = {max.x * at.scale.x + at.position.x, max.y * at.scale.y + at.position.y,
             max.z * at.scale.z + at.position.z};
    return b;
  }
};

void Collect(const aiScene* scene, const aiNode* node, const aiMatrix4x4& parent,
             std::vector<std::pair<const aiMesh*, aiMatrix4x4>>& out) {
  const aiMatrix4x4 transform = parent * node->mTransformation;
  for (unsigned i = 0; i < node->mNumMeshes; ++i)
    out.push_back({scene->mMeshes[node->mMeshes[i]], transform});
  for (unsigned i = 0; i < node->mNumChildren; ++i)
    Collect(scene, node->mChildren[i], transform, out);
}

// The mesh's bounds in the file's own coordinates (left-handed, as the game
// places them).
Box FileBounds(const std::string& name) {
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(kData + name, aiProcess_ConvertToLeftHanded);
  Box box;
  if (!scene || !scene->mRootNode) return box;
  std::vector<std::pair<const aiMesh*, aiMatrix4x4>> meshes;
  Collect(scene, scene->mRootNode, aiMatrix4x4(), meshes);
  for (const auto& [mesh, transform] : meshes) {
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) box.Add(transform * mesh->mVertices[i]);
  }
  return box;
}

struct Vec {
  double x, y, z;
  Vec(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  Vec(const aiVector3D& v) : x(v.x), y(v.y), z(v.z) {}
  Vec operator-(const Vec& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec operator+(const Vec& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec operator*(double k) const { return {x * k, y * k, z * k}; }
  double dot(const Vec& o) const { return x * o.x + y * o.y + z * o.z; }
  Vec cross(const Vec& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  double length() const { return std::sqrt(dot(*this)); }
};

// How many times the surface winds around `p` (the sum of the solid angles of
// the triangles over 4 pi): 1 inside a closed surface whose faces turn
// outwards, 0 outside it, -1 inside one turned inside out. Overlapping closed
// parts add up.
double WindingNumber(const std::vector<std::array<Vec, 3>>& triangles, const Vec& p) {
  double sum = 0;
  for (const auto& t : triangles) {
    const Vec a = t[0] - p, b = t[1] - p, c = t[2] - p;
    const double la = a.length(), lb = b.length(), lc = c.length();
    sum += 2 * std::atan2(a.dot(b.cross(c)),
                          la * lb * lc + a.dot(b) * lc + a.dot(c) * lb + b.dot(c) * la);
  }
  return sum / (4 * M_PI);
}

TEST(Meshes, EveryMeshLoadsAsOutwardFacingTriangles) {
  const struct {
    const char* name;
    const char* texture;  // wrapped over it by the race, or null
  } meshes[] = {{"cow.x", nullptr}, {"stand1.x", "brick.bmp"}, {"mystat2.x", "grass.bmp"}};
  for (const auto& expected : meshes) {
    SCOPED_TRACE(expected.name);
    Assimp::Importer importer;
    // Assimp's default is right-handed with counter-clockwise front faces, as
    // OpenGL draws them.
    const aiScene* scene =
        importer.ReadFile(kData + expected.name, aiProcess_ValidateDataStructure);
    ASSERT_NE(scene, nullptr) << importer.GetErrorString();
    ASSERT_GT(scene->mNumMeshes, 0u);
    std::vector<std::array<Vec, 3>> triangles;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
      const aiMesh* mesh = scene->mMeshes[m];
      EXPECT_EQ(mesh->mPrimitiveTypes, unsigned(aiPrimitiveType_TRIANGLE));
      ASSERT_TRUE(mesh->HasNormals());
      EXPECT_EQ(mesh->HasTextureCoords(0), expected.texture != nullptr);
      for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        const aiFace& face = mesh->mFaces[f];
        ASSERT_EQ(face.mNumIndices, 3u);
        const aiVector3D a = mesh->mVertices[face.mIndices[0]];
        const aiVector3D b = mesh->mVertices[face.mIndices[1]];
        const aiVector3D c = mesh->mVertices[face.mIndices[2]];
        const aiVector3D winding = (b - a) ^ (c - a);
        ASSERT_GT(winding.Length(), 1e-6f) << "degenerate face " << f;
        EXPECT_GT(winding * mesh->mNormals[face.mIndices[0]], 0.0f) << "normal against face " << f;
        triangles.push_back({Vec(a), Vec(b), Vec(c)});
      }
      if (expected.texture) {
        aiString file;
        ASSERT_EQ(
            scene->mMaterials[mesh->mMaterialIndex]->GetTexture(aiTextureType_DIFFUSE, 0, &file),
            aiReturn_SUCCESS);
        EXPECT_EQ(std::string(file.C_Str()), expected.texture);
      }
    }
    ASSERT_GE(triangles.size(), 12u);
    // Just behind each face lies the inside of the solid it bounds; just in
    // front of it lies the outside, or the inside of another part.
    Box box;
    for (const auto& t : triangles) {
      for (const Vec& v : t) box.Add(aiVector3D(float(v.x), float(v.y), float(v.z)));
    }
    const double step = 1e-3 * Vec(box.max - box.min).length();
    int inverted = 0;
    for (const auto& t : triangles) {
      const Vec n = (t[1] - t[0]).cross(t[2] - t[0]);
      const Vec centre = (t[0] + t[1] + t[2]) * (1.0 / 3);
      const Vec off = n * (step / n.length());
      inverted += WindingNumber(triangles, centre - off) < 0.5 ||
                  WindingNumber(triangles, centre + off) < -0.5;
    }
    EXPECT_EQ(inverted, 0) << "faces turned inwards";
  }
}

TEST(Meshes, CowFitsItsLaneAndFacesTheFinish) {
  const Box cow = FileBounds("cow.x");
  const aiVector3D size = (cow.max - cow.min) * kCowScale;
  EXPECT_NEAR(cow.min.y * kCowScale, 0.0f, 0.01f) << "hooves on the ground";
  EXPECT_LT(size.z, 0.9f) << "wider than a lane";
  EXPECT_NEAR((cow.min.z + cow.max.z) / 2 * kCowScale, 0.0f, 0.05f) << "off the lane's middle";
  EXPECT_GT(size.x, 0.8f);
  EXPECT_LT(size.x, 2.0f);
  EXPECT_GT(size.y, 0.5f);
  // The horns are the highest point and sit at the front, towards +x.
  EXPECT_GT(cow.top.x, (cow.min.x + cow.max.x) / 2);
}

TEST(Meshes, GroundLiesUnderTheLanesAndTheStandBehindThemOnIt) {
  const Box cow = FileBounds("cow.x");
  const float cowHalfLength = (cow.max.x - cow.min.x) * kCowScale / 2;
  const float cowHalfWidth = (cow.max.z - cow.min.z) * kCowScale / 2;
  const Box ground = FileBounds("mystat2.x").Placed(kGround);
  const Box stand = FileBounds("stand1.x").Placed(kStand);

  EXPECT_NEAR(ground.max.y, 0.0f, 0.01f) << "the ground's top is where the cows stand";
  EXPECT_LT(ground.min.x, kStartX - cowHalfLength);
  EXPECT_GT(ground.max.x, kRestX + cowHalfLength);
  EXPECT_LT(ground.min.z, kLaneNear - 0.5f);
  EXPECT_GT(ground.max.z, kLaneFar + 0.5f);

  EXPECT_NEAR(stand.min.y, 0.0f, 0.05f) << "the stand stands on the ground";
  EXPECT_GT(stand.min.z, kLaneFar + cowHalfWidth) << "the stand reaches into the lanes";
  EXPECT_GT(stand.max.y, 2.0f) << "a stand towers over the cows";
  EXPECT_LT(stand.min.x, 14.15f);  // it faces the finish
  EXPECT_GT(stand.max.x, 14.15f);
  for (float x : {stand.min.x, stand.max.x}) EXPECT_TRUE(x > ground.min.x && x < ground.max.x);
  for (float z : {stand.min.z, stand.max.z}) EXPECT_TRUE(z > ground.min.z && z < ground.max.z);
}

}  // namespace
