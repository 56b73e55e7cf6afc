#include "platform/mesh_loader.h"

#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <pthread.h>

#include <assimp/Importer.hpp>
#include <exception>
#include <functional>

#include "game/file_checks.h"
#include "game/file_io.h"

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

// Runs `work` to its end on a thread of its own with a stack of `bytes`: the
// parser recurses once per nesting level of the file.
void RunWithStack(std::size_t bytes, const std::function<void()>& work) {
  struct Job {
    const std::function<void()>* work;
    std::exception_ptr failure;
  } job{&work, nullptr};
  auto run = [](void* arg) -> void* {
    auto* j = static_cast<Job*>(arg);
    try {
      (*j->work)();
    } catch (...) {
      j->failure = std::current_exception();
    }
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, bytes);
  pthread_t thread;
  const int started = pthread_create(&thread, &attributes, run, &job);
  pthread_attr_destroy(&attributes);
  if (started != 0) {
    work();  // no thread to be had: the limits keep the depth small anyway
    return;
  }
  pthread_join(thread, nullptr);
  if (job.failure) std::rethrow_exception(job.failure);
}

// Room for kMaxMeshNesting levels of the parser many times over.
constexpr std::size_t kParserStack = 64u * 1024 * 1024;

}  // namespace

bool LoadXMesh(const std::string& path, MeshData& mesh, std::string* error) {
  mesh = MeshData{};
  Bytes bytes;
  try {
    // A regular file, read without blocking, within the size a mesh may have.
    bytes = ReadWholeFile(path, 0, kMaxMeshFileBytes);
  } catch (const FileError& e) {
    Fail(mesh, error, e.what());
    return false;
  }
  // Nesting, size and counts are checked before the parser sees the file.
  if (const std::string problem = MeshProblem(bytes); !problem.empty()) {
    Fail(mesh, error, path + ": " + problem);
    return false;
  }
  Assimp::Importer importer;
  const aiScene* scene = nullptr;
  bool parsed = true;
  try {
    RunWithStack(kParserStack, [&] {
      // The file's own left-handed coordinates are the scene's: without
      // ConvertToLeftHanded assimp would negate z and flip the winding.
      scene = importer.ReadFileFromMemory(
          bytes.data(), bytes.size(),
          aiProcess_Triangulate | aiProcess_ConvertToLeftHanded | aiProcess_GenNormals |
              aiProcess_ValidateDataStructure | aiProcess_SortByPType,
          "x");
    });
  } catch (...) {
    parsed = false;  // the library's own text says nothing to a player
  }
  if (!parsed || !scene || !scene->mRootNode) {
    Fail(mesh, error, path + ": the mesh is damaged and cannot be used");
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
