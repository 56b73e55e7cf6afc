#include "platform/mesh_loader.h"

#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>

namespace pastura {

namespace {

void Fail(MeshData& mesh, std::string* error, const std::string& why) {
  mesh = MeshData{};
  if (error) *error = why;
}

std::array<float, 3> Transformed(const aiMatrix4x4& m, const aiVector3D& v) {
  const aiVector3D t = m * v;
  return {t.x, t.y, t.z};
}

std::array<float, 3> TransformedNormal(const aiMatrix3x3& m, const aiVector3D& n) {
  aiVector3D t = m * n;
  t.Normalize();
  return {t.x, t.y, t.z};
}

void AddMesh(const aiScene& scene, const aiMesh& source, const aiMatrix4x4& transform,
             MeshData& mesh) {
  // Triangles only: points and lines have nothing to fill.
  if ((source.mPrimitiveTypes & aiPrimitiveType_TRIANGLE) == 0) return;
  aiColor4D diffuse(1, 1, 1, 1);
  if (source.mMaterialIndex < scene.mNumMaterials) {
    aiColor4D c;
    if (scene.mMaterials[source.mMaterialIndex]->Get(AI_MATKEY_COLOR_DIFFUSE, c) == AI_SUCCESS)
      diffuse = c;
  }
  aiMatrix3x3 normalMatrix(transform);
  normalMatrix.Inverse().Transpose();
  const bool hasUv = source.HasTextureCoords(0);
  for (unsigned f = 0; f < source.mNumFaces; ++f) {
    const aiFace& face = source.mFaces[f];
    if (face.mNumIndices != 3) continue;
    for (unsigned k = 0; k < 3; ++k) {
      const unsigned i = face.mIndices[k];
      if (i >= source.mNumVertices) return;  // a broken file: keep what was whole
    }
    for (unsigned k = 0; k < 3; ++k) {
      const unsigned i = face.mIndices[k];
      mesh.positions.push_back(Transformed(transform, source.mVertices[i]));
      mesh.normals.push_back(source.HasNormals()
                                 ? TransformedNormal(normalMatrix, source.mNormals[i])
                                 : std::array<float, 3>{0, 1, 0});
      mesh.uvs.push_back(
          hasUv ? std::array<float, 2>{source.mTextureCoords[0][i].x, source.mTextureCoords[0][i].y}
                : std::array<float, 2>{0, 0});
      mesh.colours.push_back({diffuse.r, diffuse.g, diffuse.b});
    }
  }
}

void AddNode(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent, MeshData& mesh) {
  const aiMatrix4x4 transform = parent * node.mTransformation;
  for (unsigned i = 0; i < node.mNumMeshes; ++i) {
    if (node.mMeshes[i] < scene.mNumMeshes)
      AddMesh(scene, *scene.mMeshes[node.mMeshes[i]], transform, mesh);
  }
  for (unsigned i = 0; i < node.mNumChildren; ++i)
    AddNode(scene, *node.mChildren[i], transform, mesh);
}

}  // namespace

bool LoadXMesh(const std::string& path, MeshData& mesh, std::string* error) {
  mesh = MeshData{};
  Assimp::Importer importer;
  // The file's own left-handed coordinates are the scene's: without
  // ConvertToLeftHanded assimp would negate z and flip the winding.
  const aiScene* scene = importer.ReadFile(
      path, aiProcess_Triangulate | aiProcess_ConvertToLeftHanded | aiProcess_GenNormals |
                aiProcess_ValidateDataStructure | aiProcess_SortByPType);
  if (!scene || !scene->mRootNode) {
    Fail(mesh, error, path + ": " + importer.GetErrorString());
    return false;
  }
  AddNode(*scene, *scene->mRootNode, aiMatrix4x4(), mesh);
  if (mesh.empty()) {
    Fail(mesh, error, path + ": no triangles");
    return false;
  }
  return true;
}

}  // namespace pastura
