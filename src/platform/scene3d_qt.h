// Our small retained-mode 3D layer: a scene of frames that carry meshes and
// lights, a camera frame, an ambient light, a background colour and linear
// fog. Frames have a position, an orientation, a velocity and a rotation;
// `Scene::Move(dt)` advances them. The scene is plain data and needs no
// graphics context; `SceneRenderer` draws it into the current OpenGL context
// with shaders that run on GL 2.1 and ES 2 (Mesa's llvmpipe included).
//
// Drawing is built for software renderers: each mesh lives in a vertex buffer
// uploaded once (again only when the mesh builder changes it), textures are
// mipmapped, lighting and fog are worked out per vertex (Gouraud shading) so
// that a pixel costs one texture fetch, meshes the camera cannot see are
// skipped, and the rest are drawn one call each, sorted by texture and
// material. `OffscreenSceneRenderer` renders at the scenes' own 640 x 480,
// and the picture is scaled to any window or screen, so a full screen costs
// what 640 x 480 costs.
//
// Coordinates are left-handed as in the X mesh files: x right, y up, z away
// from the viewer. A frame's orientation is its z axis ("direction") and its
// y axis ("up"); a camera looks along its z axis, a directional light shines
// along it.
#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "platform/mesh_loader.h"

class QOffscreenSurface;
class QOpenGLBuffer;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QPainter;
class QOpenGLShaderProgram;
class QOpenGLTexture;

namespace pastura {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};
struct Colour {
  float r = 0, g = 0, b = 0;
};

// The resolution the 3D scenes are drawn at, whatever the window's size.
inline constexpr int kSceneWidth = 640;
inline constexpr int kSceneHeight = 480;

// A sphere that holds every vertex of a mesh, in the mesh's coordinates.
struct BoundingSphere {
  Vec3 centre;
  float radius = -1;  // below zero: nothing to hold
};

// A picture to wrap over meshes, read from a BMP file.
struct Texture {
  QImage image;
  // Null when the file cannot be read.
  static std::shared_ptr<Texture> FromFile(const QString& path, std::string* error = nullptr);
};

struct Material {
  float specularPower = 0;
};

// Projects a texture flat along `direction` onto the plane through `origin`
// spanned by `up` and the axis beside it: u along that axis, v along `up`.
struct FlatWrap {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 up{0, 1, 0};
  float offsetU = 0, offsetV = 0;
  float scaleU = 1, scaleV = 1;
};

// Triangles with their texture and material; the mesh-builder operations act
// on the vertex data in place.
class Mesh {
 public:
  // False when the file cannot be read; the mesh then stays empty.
  bool Load(const QString& path, std::string* error = nullptr);
  // Takes triangles made by the program instead of read from a file.
  void SetData(MeshData data);
  void Scale(float x, float y, float z);
  void SetColour(Colour c);
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  void ApplyWrap(const FlatWrap& wrap);

  const MeshData& data() const { return data_; }
  // Counts the changes to the vertex data, so that a renderer knows when to
  // upload it again.
  unsigned revision() const { return revision_; }
  const BoundingSphere& bounds() const { return bounds_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const std::shared_ptr<Material>& material() const { return material_; }

 private:
  void Changed(bool moved);

  MeshData data_;
  unsigned revision_ = 0;
  BoundingSphere bounds_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Material> material_;
};

class Frame {
 public:
  explicit Frame(Frame* parent) : parent_(parent) {}

  Frame* parent() const { return parent_; }
  // Relative to the parent frame (the scene for a frame without one).
  void SetPosition(Vec3 p) { position_ = p; }
  Vec3 position() const { return position_; }
  // Points the z axis along `direction` with y towards `up`. A zero or
  // parallel pair leaves the orientation as it was.
  void SetOrientation(Vec3 direction, Vec3 up);
  Vec3 direction() const { return axisZ_; }
  Vec3 up() const { return axisY_; }
  // Units per time unit of Scene::Move.
  void SetVelocity(Vec3 v) { velocity_ = v; }
  Vec3 velocity() const { return velocity_; }
  // Turns `radians` per time unit about `axis` (in the frame's parent).
  void SetRotation(Vec3 axis, float radians);
  // Turns the z axis towards where `target` stands, y towards the scene's up.
  void LookAt(const Frame& target);
  void AddVisual(std::shared_ptr<Mesh> mesh) { visuals_.push_back(std::move(mesh)); }
  const std::vector<std::shared_ptr<Mesh>>& visuals() const { return visuals_; }

  // From this frame's coordinates to the scene's.
  QMatrix4x4 WorldMatrix() const;
  Vec3 WorldPosition() const;

  void Advance(float dt);

 private:
  Frame* parent_;
  Vec3 position_;
  Vec3 axisZ_{0, 0, 1};
  Vec3 axisY_{0, 1, 0};
  Vec3 velocity_;
  Vec3 rotationAxis_{0, 1, 0};
  float rotationRate_ = 0;
  std::vector<std::shared_ptr<Mesh>> visuals_;
};

struct Fog {
  bool enabled = false;
  Colour colour;
  float start = 0, end = 1, density = 0;
};

struct DirectionalLight {
  Colour colour;
  const Frame* frame;  // shines along this frame's z axis
};

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new frame, child of `parent` or of the scene.
  Frame* CreateFrame(Frame* parent = nullptr);
  Frame& camera() { return *camera_; }
  const Frame& camera() const { return *camera_; }
  const std::vector<std::unique_ptr<Frame>>& frames() const { return frames_; }

  void AddAmbientLight(Colour c);
  void AddDirectionalLight(Colour c, const Frame& frame) { directional_.push_back({c, &frame}); }
  Colour ambient() const { return ambient_; }
  const std::vector<DirectionalLight>& directionalLights() const { return directional_; }

  void SetBackground(Colour c) { background_ = c; }
  Colour background() const { return background_; }
  Fog& fog() { return fog_; }
  const Fog& fog() const { return fog_; }

  // Camera projection: the near and far planes, and the half-width of the
  // view at distance 1.
  float frontClip = 1.0f;
  float backClip = 200.0f;
  float field = 0.5f;

  // Moves every frame along its velocity and turns it by its rotation.
  void Move(float dt);

  // The camera's projection for a viewport of `width` x `height`, and its
  // view (scene to camera coordinates).
  QMatrix4x4 Projection(int width, int height) const;
  QMatrix4x4 View() const;

 private:
  std::vector<std::unique_ptr<Frame>> frames_;
  Frame* camera_;
  Colour ambient_;
  std::vector<DirectionalLight> directional_;
  Colour background_;
  Fog fog_;
};

// Draws scenes into the OpenGL context current at each call; GL objects are
// made on first use and kept. Call Release() with the same context current
// before the renderer or the context goes.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears to the background colour and draws every frame's meshes the
  // camera can see into the bound framebuffer. False when the shaders do not
  // build on this context.
  bool Render(const Scene& scene, int width, int height);
  void Release();

  // What the last Render drew: draw calls made, and meshes left out because
  // they stood outside the camera's view.
  int drawCalls() const { return drawCalls_; }
  int culled() const { return culled_; }

 private:
  struct CachedTexture {
    std::unique_ptr<QOpenGLTexture> texture;
    unsigned lastUse = 0;
  };
  struct CachedMesh {
    std::unique_ptr<QOpenGLBuffer> buffer;
    unsigned revision = 0;
    unsigned lastUse = 0;
  };
  struct Item {
    QMatrix4x4 model;
    const Mesh* mesh;
    QOpenGLTexture* texture;
    QOpenGLBuffer* buffer;
    float depth;
  };
  struct Uniforms;

  bool Prepare();
  QOpenGLTexture* TextureFor(const std::shared_ptr<Texture>& texture);
  QOpenGLBuffer* BufferFor(const std::shared_ptr<Mesh>& mesh);

  std::unique_ptr<QOpenGLShaderProgram> program_;
  std::unique_ptr<Uniforms> uniforms_;
  std::unique_ptr<QOpenGLTexture> white_;  // for meshes without a texture
  bool failed_ = false;
  bool softwareRenderer_ = false;  // Mesa's llvmpipe and the like
  unsigned frameCount_ = 0;
  int drawCalls_ = 0;
  int culled_ = 0;
  std::map<std::shared_ptr<Texture>, CachedTexture> textures_;
  std::map<std::shared_ptr<Mesh>, CachedMesh> meshes_;
  std::vector<Item> items_;
};

// Renders scenes at kSceneWidth x kSceneHeight in an OpenGL context and
// framebuffer of its own and hands each frame over as a picture, which a
// plain widget then shows at any size. The window stays a raster window: a
// software renderer never composes or scales a full screen of GL pixels, and
// the picture scales like any other widget content.
class OffscreenSceneRenderer {
 public:
  OffscreenSceneRenderer();
  ~OffscreenSceneRenderer();
  OffscreenSceneRenderer(const OffscreenSceneRenderer&) = delete;
  OffscreenSceneRenderer& operator=(const OffscreenSceneRenderer&) = delete;

  // Draws `scene` into picture(). False when no OpenGL context can be had
  // (the "offscreen" platform) or the shaders do not build; the picture then
  // keeps what it held.
  bool Render(const Scene& scene);
  // The last frame, kSceneWidth x kSceneHeight, RGB32; null before the first
  // and after Release.
  const QImage& picture() const { return picture_; }
  // Frees the GL objects and the picture; the next Render makes them again.
  void Release();

  const SceneRenderer& renderer() const { return renderer_; }

 private:
  bool MakeCurrent();

  std::unique_ptr<QOffscreenSurface> surface_;
  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
  SceneRenderer renderer_;
  QImage picture_;
  bool failed_ = false;
};

// Paints `picture` into `area` scaled uniformly to the largest size that
// fits, centred, with black around it; 1:1 when the sizes agree. Where the
// painter's transform only scales and moves, the picture is scaled to the
// device's pixels here and copied: the painter's own filtered scaling
// costs several times more, spread over threads. `scaled`, if given, keeps
// the scaled picture's memory from one frame to the next.
void PaintFittedPicture(QPainter& painter, const QImage& picture, QRect area,
                        QImage* scaled = nullptr);

}  // namespace pastura
