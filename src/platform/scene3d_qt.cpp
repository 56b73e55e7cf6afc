/*
 * Renders a scene with OpenGL through Qt, lighting at the vertices, and paints pictures scaled to
 * fit an area. Frames form a parent chain owned by Scene. Meshes count revisions and keep a
 * bounding sphere, so SceneRenderer can hold each mesh's vertices in one GL buffer, re-upload only
 * after a change, and skip meshes outside the view. Each Render gathers the visible meshes into
 * items_, sorts them, sets the shared uniforms once, draws, and then drops cached textures and
 * buffers not used in that frame. OffscreenSceneRenderer draws into its own hidden context and
 * framebuffer and reads each frame into a QImage; PaintFittedPicture letterboxes a picture into an
 * area.
 */
#include "platform/scene3d_qt.h"

#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QVector3D>
#include <QVector4D>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/image_pixels_qt.h"
#include "platform/picture_file_qt.h"
#include "platform/scaled_host_view.h"

namespace pastura {

namespace {

// Converts between the scene's Vec3 and Qt's vector, field by field.
QVector3D Q(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 V(const QVector3D& v) {
  return {v.x(), v.y(), v.z()};
}

// A frame's basis: x = up x direction, so that (x, y, z) is the frame's
// right, up and forward.
QMatrix4x4 Basis(Vec3 z, Vec3 y, Vec3 at) {
  // The matrix's columns are the right, up and forward axes and the position, mapping frame
  // coordinates into the parent's. With z = (0,0,1) and y = (0,1,0), x = (1,0,0) and the rotation
  // part is the identity.
  const QVector3D zq = Q(z), yq = Q(y);
  const QVector3D xq = QVector3D::crossProduct(yq, zq);
  return QMatrix4x4(xq.x(), yq.x(), zq.x(), at.x,  //
                    xq.y(), yq.y(), zq.y(), at.y,  //
                    xq.z(), yq.z(), zq.z(), at.z,  //
                    0, 0, 0, 1);
}

// Gouraud shading: light, shine and fog are worked out at the vertices and
// blended across the triangle, so a pixel costs one texture fetch and a mix.
const char* const kVertexShader = R"(
const int kMaxLights = 4;
attribute vec3 position;
attribute vec3 normal;
attribute vec2 uv;
attribute vec3 colour;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
uniform mat3 normalMatrix;
uniform int lightCount;
uniform vec3 lightDirection[kMaxLights];
uniform vec3 lightColour[kMaxLights];
uniform vec3 ambient;
uniform vec3 eyePosition;
uniform float specularPower;
uniform bool fogOn;
uniform float fogStart;
uniform float fogEnd;
varying vec3 lit;
varying vec3 shine;
varying vec2 texCoord;
varying float fogFactor;
void main() {
  vec4 world = model * vec4(position, 1.0);
  vec4 eye = view * world;
  vec3 n = normalize(normalMatrix * normal);
  vec3 toEye = normalize(eyePosition - world.xyz);
  // Faces are drawn from both sides: light the side the eye sees.
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 light = ambient;
  vec3 s = vec3(0.0);
  for (int i = 0; i < kMaxLights; ++i) {
    if (i >= lightCount) break;
    vec3 toLight = -normalize(lightDirection[i]);
    float d = max(dot(n, toLight), 0.0);
    light += lightColour[i] * d;
    if (specularPower > 0.0 && d > 0.0) {
      vec3 h = normalize(toLight + toEye);
      s += lightColour[i] * pow(max(dot(n, h), 0.0), specularPower) * 0.25;
    }
  }
  lit = colour * min(light, vec3(1.0));
  shine = s;
  texCoord = uv;
  fogFactor = fogOn ? clamp((fogEnd - eye.z) / max(fogEnd - fogStart, 0.0001), 0.0, 1.0) : 1.0;
  gl_Position = projection * eye;
}
)";

// Multiplies the interpolated lighting by the texture, which is a 1×1 white one for untextured
// meshes, adds the shine and clamps to 1. fogFactor from the vertex shader is 1 at fogStart and 0
// at fogEnd; with start 10, end 50 and eye z 30 it is 0.5, an even mix of fog and colour.
const char* const kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D picture;
uniform vec3 fogColour;
varying vec3 lit;
varying vec3 shine;
varying vec2 texCoord;
varying float fogFactor;
void main() {
  vec3 c = min(lit * texture2D(picture, texCoord).rgb + shine, vec3(1.0));
  gl_FragColor = vec4(mix(fogColour, c, fogFactor), 1.0);
}
)";

// Position, normal, texture coordinates and colour of a vertex, side by side
// in one buffer.
constexpr int kVertexFloats = 3 + 3 + 2 + 3;

// GL_BGRA, which not every GL header names.
constexpr GLenum kBgra = 0x80E1;

// The six planes of the camera's view in scene coordinates, each as (normal,
// distance) with the normal pointing inwards and of unit length.
std::array<QVector4D, 6> ViewPlanes(const QMatrix4x4& viewProjection) {
  // A point is inside the view when its clip coordinates satisfy −w ≤ x, y, z ≤ w. Each of these
  // tests is (row 3 ± row i) · p ≥ 0, which gives the left, right, bottom, top, near and far
  // planes in that order.
  const QVector4D r0 = viewProjection.row(0), r1 = viewProjection.row(1),
                  r2 = viewProjection.row(2), r3 = viewProjection.row(3);
  std::array<QVector4D, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (QVector4D& p : planes) {
    const float length = p.toVector3D().length();
    // Dividing by the normal's length turns w into a true distance that can be compared with a
    // radius. A zero-length normal is left as it is.
    if (length > 0) p /= length;
  }
  return planes;
}

// A sphere is out only when it lies wholly behind one plane, meaning its centre's signed distance
// is below −radius. Spheres that straddle planes are kept.
bool OutsideView(const std::array<QVector4D, 6>& planes, const QVector3D& centre, float radius) {
  for (const QVector4D& p : planes) {
    if (QVector3D::dotProduct(p.toVector3D(), centre) + p.w() < -radius) return true;
  }
  return false;
}

}  // namespace

// When the picture can't be read, returns null and, if error is given, writes the reader's message
// to it. Otherwise it stores an RGBA8888 copy.
std::shared_ptr<Texture> Texture::FromFile(const QString& path, std::string* error) {
  const LoadedPicture loaded = ReadPictureFile(path.toStdString());
  if (loaded.image.isNull()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->image = loaded.image.convertToFormat(QImage::Format_RGBA8888);
  return texture;
}

// Changed(true) runs even when loading fails, so the revision moves and the bounds match whatever
// data_ now holds.
bool Mesh::Load(const QString& path, std::string* error) {
  const bool loaded = LoadXMesh(path.toStdString(), data_, error);
  Changed(true);
  return loaded;
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  Changed(true);
}

// Every change bumps revision_, which BufferFor compares against to decide on a re-upload. Only
// changes that move positions recompute the sphere. The sphere centres on the box between the
// lowest and highest coordinates and reaches the farthest vertex: vertices (0,0,0) and (2,0,0)
// give centre (1,0,0) and radius 1. With no positions, bounds_ stays default.
void Mesh::Changed(bool moved) {
  ++revision_;
  if (!moved) return;
  bounds_ = {};
  if (data_.positions.empty()) return;
  QVector3D low(data_.positions[0][0], data_.positions[0][1], data_.positions[0][2]), high = low;
  for (const auto& p : data_.positions) {
    const QVector3D q(p[0], p[1], p[2]);
    low = QVector3D(std::min(low.x(), q.x()), std::min(low.y(), q.y()), std::min(low.z(), q.z()));
    high =
        QVector3D(std::max(high.x(), q.x()), std::max(high.y(), q.y()), std::max(high.z(), q.z()));
  }
  const QVector3D centre = (low + high) / 2;
  float radius = 0;
  for (const auto& p : data_.positions)
    radius = std::max(radius, (QVector3D(p[0], p[1], p[2]) - centre).length());
  bounds_ = {V(centre), radius};
}

void Mesh::Scale(float x, float y, float z) {
  for (auto& p : data_.positions) p = {p[0] * x, p[1] * y, p[2] * z};
  // Normals follow the inverse scale so that they stay square to the faces.
  if (x == 0 || y == 0 || z == 0) {
    // Positions were still scaled, so the bounds are recomputed before returning.
    Changed(true);
    return;
  }
  for (auto& n : data_.normals) {
    QVector3D q(n[0] / x, n[1] / y, n[2] / z);
    q.normalize();
    n = {q.x(), q.y(), q.z()};
  }
  Changed(true);
}

void Mesh::SetColour(Colour c) {
  for (auto& colour : data_.colours) colour = {c.r, c.g, c.b};
  // Colours change the buffer contents but not the shape, so the bounds are kept.
  Changed(false);
}

void Mesh::ApplyWrap(const FlatWrap& wrap) {
  const QVector3D up = Q(wrap.up).normalized();
  const QVector3D side = QVector3D::crossProduct(up, Q(wrap.direction)).normalized();
  const QVector3D origin = Q(wrap.origin);
  for (std::size_t i = 0; i < data_.positions.size(); ++i) {
    const auto& p = data_.positions[i];
    const QVector3D d = QVector3D(p[0], p[1], p[2]) - origin;
    data_.uvs[i] = {QVector3D::dotProduct(d, side) * wrap.scaleU + wrap.offsetU,
                    QVector3D::dotProduct(d, up) * wrap.scaleV + wrap.offsetV};
  }
  // Only the uvs changed, so the buffer is re-uploaded and the bounds stay.
  Changed(false);
}

// Forward becomes the normalised direction, and up is remade square to it. A zero direction, or an
// up parallel to it (squared cross below 1e-12), leaves the orientation unchanged.
void Frame::SetOrientation(Vec3 direction, Vec3 up) {
  QVector3D z = Q(direction), y = Q(up);
  const QVector3D x = QVector3D::crossProduct(y, z);
  if (z.lengthSquared() == 0 || x.lengthSquared() < 1e-12f) return;
  z.normalize();
  y = QVector3D::crossProduct(z, x.normalized());
  axisZ_ = V(z);
  axisY_ = V(y);
}

void Frame::SetRotation(Vec3 axis, float radians) {
  rotationAxis_ = axis;
  rotationRate_ = radians;
}

// Aims forward at the target's world origin, using +y in the parent's coordinates as the up hint.
void Frame::LookAt(const Frame& target) {
  const Vec3 from = WorldPosition(), to = target.WorldPosition();
  Vec3 direction{to.x - from.x, to.y - from.y, to.z - from.z};
  if (parent_) {
    // The parent's frame turns the direction; look in its coordinates.
    const QVector3D local = parent_->WorldMatrix().inverted().mapVector(Q(direction));
    direction = V(local);
  }
  SetOrientation(direction, {0, 1, 0});
}

// Rebuilt on every call by walking the whole parent chain: parent world × local.
QMatrix4x4 Frame::WorldMatrix() const {
  const QMatrix4x4 local = Basis(axisZ_, axisY_, position_);
  return parent_ ? parent_->WorldMatrix() * local : local;
}

Vec3 Frame::WorldPosition() const {
  return V(WorldMatrix().map(QVector3D(0, 0, 0)));
}

// Moves by velocity × dt, then turns both axes by rate × dt about rotationAxis_, renormalising
// them so float drift does not build up.
void Frame::Advance(float dt) {
  position_ = {position_.x + velocity_.x * dt, position_.y + velocity_.y * dt,
               position_.z + velocity_.z * dt};
  if (rotationRate_ != 0 && Q(rotationAxis_).lengthSquared() > 0) {
    QMatrix4x4 turn;
    turn.rotate(qRadiansToDegrees(rotationRate_ * dt), Q(rotationAxis_));
    axisZ_ = V(turn.mapVector(Q(axisZ_)).normalized());
    axisY_ = V(turn.mapVector(Q(axisY_)).normalized());
  }
}

// The camera is the first frame created, which needs frames_ to be constructed before camera_.
Scene::Scene() : camera_(CreateFrame()) {}

Frame* Scene::CreateFrame(Frame* parent) {
  frames_.push_back(std::make_unique<Frame>(parent));
  return frames_.back().get();
}

void Scene::AddAmbientLight(Colour c) {
  ambient_ = {ambient_.r + c.r, ambient_.g + c.g, ambient_.b + c.b};
}

void Scene::Move(float dt) {
  for (auto& frame : frames_) frame->Advance(dt);
}

// sx = 1/field; a height of 0 falls back to aspect 1. With n = 1 and f = 100, eye z 1 maps to
// depth −1 and z 100 maps to 1.
QMatrix4x4 Scene::Projection(int width, int height) const {
  const float aspect = height > 0 ? float(width) / float(height) : 1.0f;
  const float sx = 1.0f / field;
  const float sy = sx * aspect;
  const float n = frontClip, f = backClip;
  // The camera looks along +z: w takes the eye's z, depth runs -1..1 from
  // the front plane to the back plane.
  return QMatrix4x4(sx, 0, 0, 0,                                    //
                    0, sy, 0, 0,                                    //
                    0, 0, (f + n) / (f - n), -2 * f * n / (f - n),  //
                    0, 0, 1, 0);
}

// Takes scene coordinates into the camera's, where the camera looks along +z.
QMatrix4x4 Scene::View() const {
  return camera_->WorldMatrix().inverted();
}

// Uniform locations are looked up once after linking, so each frame sets its values by number
// rather than by name.
struct SceneRenderer::Uniforms {
  int model, view, projection, normalMatrix, lightCount, ambient, eyePosition, specularPower;
  int fogOn, fogStart, fogEnd, fogColour, picture;
  std::array<int, 4> lightDirection, lightColour;
};

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

// Beyond compiling and linking, this notes whether the GL renderer's name reads as a software
// rasteriser and makes a 1×1 white texture. With that texture, untextured meshes can be sampled
// and multiplied like any other. A failure sets failed_ until Release.
bool SceneRenderer::Prepare() {
  if (program_) return true;
  if (failed_) return false;
  auto program = std::make_unique<QOpenGLShaderProgram>();
  if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
      !program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader)) {
    failed_ = true;
    return false;
  }
  program->bindAttributeLocation("position", 0);
  program->bindAttributeLocation("normal", 1);
  program->bindAttributeLocation("uv", 2);
  program->bindAttributeLocation("colour", 3);
  if (!program->link()) {
    failed_ = true;
    return false;
  }
  auto u = std::make_unique<Uniforms>();
  QOpenGLShaderProgram& p = *program;
  u->model = p.uniformLocation("model");
  u->view = p.uniformLocation("view");
  u->projection = p.uniformLocation("projection");
  u->normalMatrix = p.uniformLocation("normalMatrix");
  u->lightCount = p.uniformLocation("lightCount");
  u->ambient = p.uniformLocation("ambient");
  u->eyePosition = p.uniformLocation("eyePosition");
  u->specularPower = p.uniformLocation("specularPower");
  u->fogOn = p.uniformLocation("fogOn");
  u->fogStart = p.uniformLocation("fogStart");
  u->fogEnd = p.uniformLocation("fogEnd");
  u->fogColour = p.uniformLocation("fogColour");
  u->picture = p.uniformLocation("picture");
  for (std::size_t i = 0; i < 4; ++i) {
    u->lightDirection[i] = p.uniformLocation(QStringLiteral("lightDirection[%1]").arg(i));
    u->lightColour[i] = p.uniformLocation(QStringLiteral("lightColour[%1]").arg(i));
  }
  // Render calls Prepare only after it has found a current context.
  const auto* renderer = reinterpret_cast<const char*>(
      QOpenGLContext::currentContext()->functions()->glGetString(GL_RENDERER));
  const QByteArray name = renderer ? QByteArray(renderer).toLower() : QByteArray();
  softwareRenderer_ = name.contains("llvmpipe") || name.contains("softpipe") ||
                      name.contains("swrast") || name.contains("software");
  // A single white texel needs no mipmaps, and sampling it returns 1, which leaves the lit colour
  // unchanged.
  QImage white(1, 1, QImage::Format_RGBA8888);
  white.fill(Qt::white);
  white_ = std::make_unique<QOpenGLTexture>(white, QOpenGLTexture::DontGenerateMipMaps);
  // program_ and uniforms_ are set together at the end, so once program_ is set, uniforms_ is too.
  program_ = std::move(program);
  uniforms_ = std::move(u);
  return true;
}

QOpenGLTexture* SceneRenderer::TextureFor(const std::shared_ptr<Texture>& texture) {
  // A null texture maps to the shared white one, which is never cached or swept.
  if (!texture) return white_.get();
  auto it = textures_.find(texture);
  if (it == textures_.end()) {
    // Mirrored so that v = 0 falls on the image's bottom row. Keyed by shared_ptr, so the cache
    // keeps the Texture alive until it is swept.
    auto gl = std::make_unique<QOpenGLTexture>(texture->image.mirrored());
    gl->setWrapMode(QOpenGLTexture::Repeat);
    // Mipmaps keep far grass and brick from shimmering and keep the software
    // renderer's texture reads close together. Filtering between texels is
    // for graphics hardware; a software renderer samples the nearest, as
    // software 3D always has, for a good part of each pixel's cost.
    if (softwareRenderer_) {
      gl->setMinMagFilters(QOpenGLTexture::NearestMipMapNearest, QOpenGLTexture::Nearest);
    } else {
      gl->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    }
    it = textures_.emplace(texture, CachedTexture{std::move(gl), 0}).first;
  }
  it->second.lastUse = frameCount_;
  return it->second.texture.get();
}

// A new entry's revision is set to the mesh's revision + 1 so that it differs and the first call
// always uploads. When the GL buffer can't be created, this returns null and Render leaves the
// mesh out.
QOpenGLBuffer* SceneRenderer::BufferFor(const std::shared_ptr<Mesh>& mesh) {
  auto it = meshes_.find(mesh);
  if (it == meshes_.end()) {
    auto buffer = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    buffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
    if (!buffer->create()) return nullptr;
    it = meshes_.emplace(mesh, CachedMesh{std::move(buffer), mesh->revision() + 1, 0}).first;
  }
  CachedMesh& cached = it->second;
  cached.lastUse = frameCount_;
  if (cached.revision != mesh->revision()) {
    const MeshData& d = mesh->data();
    std::vector<float> vertices;
    // Interleaves position, normal, uv and colour for each vertex, 11 floats each, matching the
    // offsets of 0, 3, 6 and 8 floats that Render passes to setAttributeBuffer. normals, uvs and
    // colours are read at every position's index.
    vertices.reserve(d.positions.size() * kVertexFloats);
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
      vertices.insert(vertices.end(), d.positions[i].begin(), d.positions[i].end());
      vertices.insert(vertices.end(), d.normals[i].begin(), d.normals[i].end());
      vertices.insert(vertices.end(), d.uvs[i].begin(), d.uvs[i].end());
      vertices.insert(vertices.end(), d.colours[i].begin(), d.colours[i].end());
    }
    cached.buffer->bind();
    // allocate replaces the whole store; a 36-vertex mesh takes 36 × 11 × 4 = 1584 bytes.
    cached.buffer->allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(float)));
    cached.buffer->release();
    cached.revision = mesh->revision();
  }
  return cached.buffer.get();
}

bool SceneRenderer::Render(const Scene& scene, int width, int height) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context || !Prepare()) return false;
  ++frameCount_;
  // drawCalls_ and culled_ count this frame only.
  drawCalls_ = 0;
  culled_ = 0;
  QOpenGLFunctions* gl = context->functions();
  gl->glViewport(0, 0, width, height);
  const Colour bg = scene.background();
  gl->glClearColor(bg.r, bg.g, bg.b, 1.0f);
  gl->glClearDepthf(1.0f);
  gl->glEnable(GL_DEPTH_TEST);
  gl->glDepthFunc(GL_LEQUAL);
  gl->glDepthMask(GL_TRUE);
  gl->glDisable(GL_CULL_FACE);
  // Every surface is opaque: no blending to pay for.
  gl->glDisable(GL_BLEND);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const QMatrix4x4 view = scene.View();
  const QMatrix4x4 projection = scene.Projection(width, height);
  // Planes taken from projection × view are in scene coordinates, the same space the model matrix
  // maps mesh centres into.
  const std::array<QVector4D, 6> planes = ViewPlanes(projection * view);

  // What the camera can see, nearest first within a texture and material so
  // that the depth test spares the pixels behind.
  items_.clear();
  for (const auto& frame : scene.frames()) {
    if (frame->visuals().empty()) continue;
    const QMatrix4x4 model = frame->WorldMatrix();
    for (const auto& mesh : frame->visuals()) {
      if (mesh->data().empty()) continue;
      const BoundingSphere& bounds = mesh->bounds();
      const QVector3D centre = model.map(Q(bounds.centre));
      if (OutsideView(planes, centre, bounds.radius)) {
        ++culled_;
        continue;
      }
      QOpenGLBuffer* buffer = BufferFor(mesh);
      // A mesh whose buffer couldn't be made is skipped without being counted as culled.
      if (!buffer) continue;
      // depth is the eye-space z of the sphere's nearest point: a centre 10 in front with radius 2
      // gives 8.
      items_.push_back({model, mesh.get(), TextureFor(mesh->texture()), buffer,
                        (view.map(centre)).z() - bounds.radius});
    }
  }
  // Groups by texture pointer, then by specular power, so texture binds and uniform sets change as
  // rarely as possible. Within a group the nearest mesh comes first. The pointer order is
  // arbitrary but fixed within the sort.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    const float sa = a.mesh->material() ? a.mesh->material()->specularPower : 0.0f;
    const float sb = b.mesh->material() ? b.mesh->material()->specularPower : 0.0f;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (sa != sb) return sa < sb;
    return a.depth < b.depth;
  });

  QOpenGLShaderProgram& p = *program_;
  const Uniforms& u = *uniforms_;
  p.bind();
  p.setUniformValue(u.view, view);
  p.setUniformValue(u.projection, projection);
  p.setUniformValue(u.eyePosition, Q(scene.camera().WorldPosition()));
  const Colour a = scene.ambient();
  p.setUniformValue(u.ambient, QVector3D(a.r, a.g, a.b));
  const auto& lights = scene.directionalLights();
  const int count = std::min<int>(static_cast<int>(lights.size()), 4);
  p.setUniformValue(u.lightCount, count);
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    const DirectionalLight& light = lights[i];
    const QVector3D dir = light.frame->WorldMatrix().mapVector(QVector3D(0, 0, 1));
    p.setUniformValue(u.lightDirection[i], dir);
    p.setUniformValue(u.lightColour[i], QVector3D(light.colour.r, light.colour.g, light.colour.b));
  }
  const Fog& fog = scene.fog();
  p.setUniformValue(u.fogOn, fog.enabled);
  p.setUniformValue(u.fogColour, QVector3D(fog.colour.r, fog.colour.g, fog.colour.b));
  p.setUniformValue(u.fogStart, fog.start);
  p.setUniformValue(u.fogEnd, fog.end);
  p.setUniformValue(u.picture, 0);

  for (int i = 0; i < 4; ++i) p.enableAttributeArray(i);
  const QOpenGLTexture* boundTexture = nullptr;
  // −1 differs from the 0 used for meshes without a material, so the first such item sends the
  // uniform.
  float boundSpecular = -1;
  constexpr int stride = kVertexFloats * static_cast<int>(sizeof(float));
  for (const Item& item : items_) {
    if (item.texture != boundTexture) {
      item.texture->bind(0);
      boundTexture = item.texture;
    }
    const float specular = item.mesh->material() ? item.mesh->material()->specularPower : 0.0f;
    if (specular != boundSpecular) {
      p.setUniformValue(u.specularPower, specular);
      boundSpecular = specular;
    }
    p.setUniformValue(u.model, item.model);
    p.setUniformValue(u.normalMatrix, item.model.normalMatrix());
    // The buffer must be bound before setAttributeBuffer, since the offsets are read relative to
    // the bound buffer.
    item.buffer->bind();
    p.setAttributeBuffer(0, GL_FLOAT, 0, 3, stride);
    p.setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, stride);
    p.setAttributeBuffer(2, GL_FLOAT, 6 * sizeof(float), 2, stride);
    p.setAttributeBuffer(3, GL_FLOAT, 8 * sizeof(float), 3, stride);
    // The vertex count comes from positions and matches what BufferFor uploaded at this revision.
    gl->glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(item.mesh->data().positions.size()));
    ++drawCalls_;
  }
  QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
  for (int i = 0; i < 4; ++i) p.disableAttributeArray(i);
  p.release();
  // Textures and meshes of scenes that are gone go with them.
  for (auto it = textures_.begin(); it != textures_.end();) {
    it = it->second.lastUse == frameCount_ ? std::next(it) : textures_.erase(it);
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // Culled meshes never reach BufferFor, so a mesh out of view for one frame loses its buffer
    // and is uploaded again when it returns.
    it = it->second.lastUse == frameCount_ ? std::next(it) : meshes_.erase(it);
  }
  return true;
}

// Drops every GL object and clears failed_, so the next Render rebuilds everything, including the
// software-renderer check.
void SceneRenderer::Release() {
  textures_.clear();
  meshes_.clear();
  items_.clear();
  white_.reset();
  uniforms_.reset();
  program_.reset();
  failed_ = false;
}

OffscreenSceneRenderer::OffscreenSceneRenderer() = default;

OffscreenSceneRenderer::~OffscreenSceneRenderer() {
  // Frees the GL objects while this renderer's own context can still be made current.
  Release();
}

// Creates the hidden surface and a context with a 24-bit depth buffer on first use. If either
// fails, failed_ stays set and every later call returns false without retrying. The framebuffer,
// with depth, is made once inside the context and bound on each call, so drawing lands in it.
bool OffscreenSceneRenderer::MakeCurrent() {
  if (failed_) return false;
  if (!context_) {
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    surface->create();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!surface->isValid() || !context->create() || !context->makeCurrent(surface.get())) {
      failed_ = true;
      return false;
    }
    surface_ = std::move(surface);
    context_ = std::move(context);
  }
  // A later failure to make the context current returns false but does not set failed_.
  if (!context_->makeCurrent(surface_.get())) return false;
  if (!fbo_) {
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(kSceneWidth, kSceneHeight,
                                                      QOpenGLFramebufferObject::Depth);
  }
  return fbo_->isValid() && fbo_->bind();
}

bool OffscreenSceneRenderer::Render(const Scene& scene) {
  if (!MakeCurrent()) return false;
  const bool drawn = renderer_.Render(scene, kSceneWidth, kSceneHeight);
  if (drawn) {
    QOpenGLFunctions* gl = context_->functions();
    // Rows come bottom first; RGB32 is B, G, R, X in memory, which desktop
    // GL hands over as it is.
    const bool bgra = !context_->isOpenGLES();
    // picture_ is allocated once and reused. glReadPixels writes straight into its bits, whose
    // rows of width × 4 bytes already meet the pack alignment of 4 set below.
    if (picture_.isNull()) picture_ = QImage(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, kSceneWidth, kSceneHeight, bgra ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE,
                     picture_.bits());
    // GLES reads in RGBA order, so red and blue are swapped into RGB32's order. mirror then puts
    // the top row first.
    if (!bgra) picture_.rgbSwap();
    picture_.mirror();
  }
  // Released and made not current whether or not the drawing succeeded.
  fbo_->release();
  context_->doneCurrent();
  return drawn;
}

void OffscreenSceneRenderer::Release() {
  if (!context_ || !surface_) return;
  if (context_->makeCurrent(surface_.get())) {
    renderer_.Release();
    fbo_.reset();
    context_->doneCurrent();
  }
  fbo_.reset();
  // The picture is cleared, so the next Render allocates it anew.
  picture_ = QImage();
}

namespace {

// The two 32-bit formats this code scales itself; a picture in any other format is drawn by the
// painter.
bool WholePixels(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The picture the painter draws into, when `target` (in its pixels) can be
// written there directly, as the painter would copy an opaque picture: it
// paints on a picture of 32-bit pixels, not shared with a copy, that holds
// `target`, and neither its own clip nor the area being repainted leaves
// out any of `fit` (in the painter's coordinates). Written there, the
// scaled picture is not copied once more, by threads the painter wakes for
// a copy this large.
QImage* DirectTarget(QPainter& painter, QRect fit, QRect target) {
  // Any painter state that changes the drawn pixels sends the call back to the painter's own path:
  // another engine, partial opacity, or another composition mode.
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return nullptr;
  }
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  // A picture whose pixels are shared with a copy would have to be copied
  // before it is written: the painter's own pixels would no longer be it.
  if (!WholePixels(image->format()) || !image->isDetached() || !image->rect().contains(target)) {
    return nullptr;
  }
  // An empty system clip leaves the whole device open; otherwise target must lie entirely inside
  // the area being repainted.
  const QRegion repainted = engine->systemClip();
  if (!repainted.isEmpty() && !QRegion(target).subtracted(repainted).isEmpty()) return nullptr;
  // fit is in the painter's logical coordinates, like its clip region, while target is in device
  // pixels.
  if (painter.hasClipping() && !QRegion(fit).subtracted(painter.clipRegion()).isEmpty()) {
    return nullptr;
  }
  return image;
}

}  // namespace

// fit is FitRect's rectangle for the picture within area's size, moved to area's corner, and
// whatever of area it leaves out is painted black. When the device transform only scales or
// translates and the picture has 32-bit pixels, the code scales the picture itself to the exact
// device rectangle. It writes into the painter's image when DirectTarget allows, or else into
// scaled (or a local image) drawn unscaled. Otherwise the painter draws it.
void PaintFittedPicture(QPainter& painter, const QImage& picture, QRect area, QImage* scaled) {
  const QRect fit = FitRect(area.size(), picture.size()).translated(area.topLeft());
  if (fit != area) {
    const QRegion bars = QRegion(area).subtracted(fit);
    for (const QRect& bar : bars) painter.fillRect(bar, Qt::black);
  }
  const QTransform device = painter.deviceTransform();
  // TxScale or less means translation and scaling only, so fit maps to an axis-aligned rectangle
  // of device pixels.
  if (device.type() <= QTransform::TxScale && WholePixels(picture.format())) {
    const QRectF corners = device.mapRect(QRectF(fit));
    // Rounds each corner to a pixel edge; QRect's bottom-right is inclusive, hence the −1. Corners
    // (10.4, 0) and (110.6, 50) give columns 10..110 and rows 0..49, 101 by 50.
    const QRect target(QPoint(qRound(corners.left()), qRound(corners.top())),
                       QPoint(qRound(corners.right()) - 1, qRound(corners.bottom()) - 1));
    // A target already the picture's size needs no resampling and falls through to drawImage
    // below.
    if (!target.isEmpty() && target.size() != picture.size()) {
      if (QImage* direct = DirectTarget(painter, fit, target)) {
        ScaleBilinearBeside(PixelsOf(picture), SpanOf(*direct, target));
        return;
      }
      QImage local;
      QImage& out = scaled ? *scaled : local;
      // out is reallocated only when its size or format changes, so a caller that passes the same
      // scaled image each time avoids a new allocation.
      if (out.size() != target.size() || out.format() != picture.format()) {
        out = QImage(target.size(), picture.format());
      }
      ScaleBilinearBeside(PixelsOf(picture), SpanOf(out));
      painter.save();
      // target is in device pixels, so it is drawn after DrawInDevicePixels, between save and
      // restore so the painter's state returns afterwards.
      DrawInDevicePixels(painter);
      painter.drawImage(target.topLeft(), out);
      painter.restore();
      return;
    }
  }
  // Equal sizes draw one to one; otherwise the painter scales the picture into fit.
  if (fit.size() == picture.size()) {
    painter.drawImage(fit.topLeft(), picture);
  } else {
    painter.drawImage(fit, picture);
  }
}

}  // namespace pastura
