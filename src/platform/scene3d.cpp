/*
 * Draws a scene of frames and meshes with OpenGL through Qt, lighting each pixel in the fragment
 * shader. Frames form a parent chain; each keeps a position and two axes, forward z and up y, from
 * which WorldMatrix builds its matrix and composes it with the parent's. Scene owns its frames,
 * the camera first, and Move advances all of them by one time step. SceneRenderer compiles the
 * shaders on the first Render in a current context. Each frame it sets the camera, lights and fog,
 * draws each mesh from client-side arrays, and drops cached GL textures that the frame did not
 * use.
 */
#include "platform/scene3d.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QVector3D>
#include <cmath>

#include "platform/picture_file.h"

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
  // The matrix's columns are the right, up and forward axes and the position, so it maps frame
  // coordinates into the parent's. For example, z = (0,0,1) and y = (0,1,0) give x = y × z =
  // (1,0,0), and the rotation part is the identity.
  const QVector3D zq = Q(z), yq = Q(y);
  const QVector3D xq = QVector3D::crossProduct(yq, zq);
  return QMatrix4x4(xq.x(), yq.x(), zq.x(), at.x,  //
                    xq.y(), yq.y(), zq.y(), at.y,  //
                    xq.z(), yq.z(), zq.z(), at.z,  //
                    0, 0, 0, 1);
}

// Passes world position and normal on for per-pixel lighting. depth is the eye-space z, which is
// positive in front of the camera because the projection below looks along +z.
const char* const kVertexShader = R"(
attribute vec3 position;
attribute vec3 normal;
attribute vec2 uv;
attribute vec3 colour;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
uniform mat3 normalMatrix;
varying vec3 worldNormal;
varying vec3 worldPosition;
varying vec2 texCoord;
varying vec3 vertexColour;
varying float depth;
void main() {
  vec4 world = model * vec4(position, 1.0);
  vec4 eye = view * world;
  worldPosition = world.xyz;
  worldNormal = normalMatrix * normal;
  texCoord = uv;
  vertexColour = colour;
  depth = eye.z;
  gl_Position = projection * eye;
}
)";

// Adds Lambert diffuse from up to lightCount directional lights to the ambient light. It clamps
// the light sum to 1 per channel before tinting the vertex colour and texture, and adds a Blinn
// highlight at a quarter of each light's colour. It then mixes towards fogColour: f is 1 at depth
// fogStart and 0 at fogEnd, so with start 10, end 50 and depth 30, f is 0.5. lightDirection is the
// way the light travels, so its negation points at the light.
const char* const kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
const int kMaxLights = 4;
uniform int lightCount;
uniform vec3 lightDirection[kMaxLights];
uniform vec3 lightColour[kMaxLights];
uniform vec3 ambient;
uniform vec3 eyePosition;
uniform float specularPower;
uniform bool textured;
uniform sampler2D picture;
uniform bool fogOn;
uniform vec3 fogColour;
uniform float fogStart;
uniform float fogEnd;
varying vec3 worldNormal;
varying vec3 worldPosition;
varying vec2 texCoord;
varying vec3 vertexColour;
varying float depth;
void main() {
  vec3 n = normalize(worldNormal);
  vec3 toEye = normalize(eyePosition - worldPosition);
  // Faces are drawn from both sides: light the side the eye sees.
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 light = ambient;
  vec3 shine = vec3(0.0);
  for (int i = 0; i < kMaxLights; ++i) {
    if (i >= lightCount) break;
    vec3 toLight = -normalize(lightDirection[i]);
    float d = max(dot(n, toLight), 0.0);
    light += lightColour[i] * d;
    if (specularPower > 0.0 && d > 0.0) {
      vec3 h = normalize(toLight + toEye);
      shine += lightColour[i] * pow(max(dot(n, h), 0.0), specularPower) * 0.25;
    }
  }
  vec3 base = vertexColour;
  if (textured) base *= texture2D(picture, texCoord).rgb;
  vec3 c = min(base * min(light, vec3(1.0)) + shine, vec3(1.0));
  if (fogOn) {
    float f = clamp((fogEnd - depth) / max(fogEnd - fogStart, 0.0001), 0.0, 1.0);
    c = mix(fogColour, c, f);
  }
  gl_FragColor = vec4(c, 1.0);
}
)";

}  // namespace

// When the picture can't be read, returns null and, if error is given, writes the reader's message
// to it. Otherwise it keeps a copy converted to RGBA8888, so every Texture has one layout.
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

bool Mesh::Load(const QString& path, std::string* error) {
  return LoadXMesh(path.toStdString(), data_, error);
}

void Mesh::Scale(float x, float y, float z) {
  // Example of the inverse scale: scaling x by 2 turns normal (0.707,0.707,0) into
  // (0.354,0.707,0), which normalises to (0.447,0.894,0). A zero factor flattens the mesh and
  // leaves the normals untouched, since dividing by zero would make them infinite.
  for (auto& p : data_.positions) p = {p[0] * x, p[1] * y, p[2] * z};
  // Normals follow the inverse scale so that they stay square to the faces.
  if (x == 0 || y == 0 || z == 0) return;
  for (auto& n : data_.normals) {
    QVector3D q(n[0] / x, n[1] / y, n[2] / z);
    q.normalize();
    n = {q.x(), q.y(), q.z()};
  }
}

void Mesh::SetColour(Colour c) {
  // Overwrites every vertex colour. The shader multiplies this colour by light and texture.
  for (auto& colour : data_.colours) colour = {c.r, c.g, c.b};
}

// Projects each vertex onto a plane through wrap.origin. u is the distance along side (up ×
// direction) and v the distance along up, each scaled and then offset. With up (0,1,0) and
// direction (0,0,1), side is (1,0,0), so a vertex at origin + (2,3,0) with scales 0.5 and no
// offsets gets uv (1, 1.5). uvs must have at least as many entries as positions.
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
}

// Forward becomes the normalised direction, and up is remade square to it as z × normalize(up ×
// z), which straightens an up that leans forward. If the direction is zero, or up is parallel to
// it (the cross product's squared length is below 1e-12), the orientation is left unchanged.
void Frame::SetOrientation(Vec3 direction, Vec3 up) {
  QVector3D z = Q(direction), y = Q(up);
  const QVector3D x = QVector3D::crossProduct(y, z);
  if (z.lengthSquared() == 0 || x.lengthSquared() < 1e-12f) return;
  z.normalize();
  y = QVector3D::crossProduct(z, x.normalized());
  axisZ_ = V(z);
  axisY_ = V(y);
}

// The rate is in radians per unit of Advance's dt, and Advance applies it.
void Frame::SetRotation(Vec3 axis, float radians) {
  rotationAxis_ = axis;
  rotationRate_ = radians;
}

// Aims forward at the target's world origin, with +y of the parent's coordinates as the up hint.
// If the target is straight above or below, SetOrientation leaves the old orientation.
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

// Recomputes the whole parent chain on every call: parent world × local. A child's position and
// axes are therefore in its parent's coordinates.
QMatrix4x4 Frame::WorldMatrix() const {
  const QMatrix4x4 local = Basis(axisZ_, axisY_, position_);
  return parent_ ? parent_->WorldMatrix() * local : local;
}

// Maps the frame's origin, which yields the translation column of the world matrix.
Vec3 Frame::WorldPosition() const {
  return V(WorldMatrix().map(QVector3D(0, 0, 0)));
}

// Moves by velocity × dt, then turns both axes about rotationAxis_ by rate × dt; rate π/2 with dt
// 0.5 turns 45°. The axes are renormalised each step so that float drift does not build up in
// their length.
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

// The camera is the first frame, so Move advances it like any other frame. This needs frames_ to
// be constructed before camera_.
Scene::Scene() : camera_(CreateFrame()) {}

// Frames are held by unique_ptr, so the returned pointers stay valid as the vector grows and live
// as long as the scene does.
Frame* Scene::CreateFrame(Frame* parent) {
  frames_.push_back(std::make_unique<Frame>(parent));
  return frames_.back().get();
}

// Ambient lights accumulate here without a limit. The shader clamps the total light per channel.
void Scene::AddAmbientLight(Colour c) {
  ambient_ = {ambient_.r + c.r, ambient_.g + c.g, ambient_.b + c.b};
}

void Scene::Move(float dt) {
  for (auto& frame : frames_) frame->Advance(dt);
}

// sx = 1/field, so with field 1 a point where x = z lands on the screen edge. A height of 0 falls
// back to aspect 1. With n = 1 and f = 100, z = 1 gives clip z −1 with w 1, and z = 100 gives 100
// with w 100, that is 1. backClip must differ from frontClip.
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

// The inverse of the camera's world matrix takes scene coordinates into the camera's, where the
// camera looks along +z.
QMatrix4x4 Scene::View() const {
  return camera_->WorldMatrix().inverted();
}

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

// Compiles and links once and keeps the result. A failure sets failed_, so later frames don't
// retry until Release clears it. Attribute locations 0–3 are bound before linking because Render
// addresses the arrays by those numbers.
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
  program_ = std::move(program);
  return true;
}

// Uploads each Texture once per shared_ptr key and stamps it with this frame's count. The cache
// holds a reference, so the Texture lives as long as it stays cached. The image is mirrored so
// that v = 0 falls on its bottom row.
QOpenGLTexture* SceneRenderer::TextureFor(const std::shared_ptr<Texture>& texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) {
    auto gl = std::make_unique<QOpenGLTexture>(texture->image.mirrored());
    gl->setWrapMode(QOpenGLTexture::Repeat);
    gl->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    it = textures_.emplace(texture, CachedTexture{std::move(gl), 0}).first;
  }
  it->second.lastUse = frameCount_;
  return it->second.texture.get();
}

// Returns false without drawing when no GL context is current or the shaders didn't build.
// frameCount_ stamps what this frame uses, so that the sweep at the end can find the rest.
bool SceneRenderer::Render(const Scene& scene, int width, int height) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context || !Prepare()) return false;
  ++frameCount_;
  QOpenGLFunctions* gl = context->functions();
  gl->glViewport(0, 0, width, height);
  const Colour bg = scene.background();
  gl->glClearColor(bg.r, bg.g, bg.b, 1.0f);
  gl->glClearDepthf(1.0f);
  gl->glEnable(GL_DEPTH_TEST);
  gl->glDepthFunc(GL_LEQUAL);
  gl->glDepthMask(GL_TRUE);
  gl->glDisable(GL_CULL_FACE);
  gl->glEnable(GL_BLEND);
  gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  QOpenGLShaderProgram& p = *program_;
  p.bind();
  p.setUniformValue("view", scene.View());
  p.setUniformValue("projection", scene.Projection(width, height));
  p.setUniformValue("eyePosition", Q(scene.camera().WorldPosition()));
  const Colour a = scene.ambient();
  p.setUniformValue("ambient", QVector3D(a.r, a.g, a.b));
  const auto& lights = scene.directionalLights();
  // The shader has room for four lights; any lights past the fourth are ignored.
  const int count = std::min<int>(static_cast<int>(lights.size()), 4);
  p.setUniformValue("lightCount", count);
  for (int i = 0; i < count; ++i) {
    const DirectionalLight& light = lights[static_cast<std::size_t>(i)];
    // A light shines along its frame's forward axis. mapVector drops translation, so only the
    // frame's turn counts.
    const QVector3D dir = light.frame->WorldMatrix().mapVector(QVector3D(0, 0, 1));
    p.setUniformValue(QStringLiteral("lightDirection[%1]").arg(i).toUtf8().constData(), dir);
    p.setUniformValue(QStringLiteral("lightColour[%1]").arg(i).toUtf8().constData(),
                      QVector3D(light.colour.r, light.colour.g, light.colour.b));
  }
  const Fog& fog = scene.fog();
  p.setUniformValue("fogOn", fog.enabled);
  p.setUniformValue("fogColour", QVector3D(fog.colour.r, fog.colour.g, fog.colour.b));
  p.setUniformValue("fogStart", fog.start);
  p.setUniformValue("fogEnd", fog.end);
  // The sampler reads texture unit 0, which is where TextureFor's textures are bound.
  p.setUniformValue("picture", 0);

  for (int i = 0; i < 4; ++i) p.enableAttributeArray(i);
  for (const auto& frame : scene.frames()) {
    if (frame->visuals().empty()) continue;
    const QMatrix4x4 model = frame->WorldMatrix();
    p.setUniformValue("model", model);
    p.setUniformValue("normalMatrix", model.normalMatrix());
    for (const auto& mesh : frame->visuals()) {
      const MeshData& d = mesh->data();
      if (d.empty()) continue;
      const bool textured = mesh->texture() != nullptr;
      p.setUniformValue("textured", textured);
      // An untextured mesh leaves the previous texture bound, but textured = false keeps the
      // shader from sampling it.
      if (textured) TextureFor(mesh->texture())->bind(0);
      p.setUniformValue("specularPower", mesh->material() ? mesh->material()->specularPower : 0.0f);
      // The arrays point into the mesh's own vectors and are read during glDrawArrays. normals,
      // uvs and colours need at least as many entries as positions.
      p.setAttributeArray(0, d.positions.data()->data(), 3);
      p.setAttributeArray(1, d.normals.data()->data(), 3);
      p.setAttributeArray(2, d.uvs.data()->data(), 2);
      p.setAttributeArray(3, d.colours.data()->data(), 3);
      // Every three positions form one triangle.
      gl->glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(d.positions.size()));
    }
  }
  for (int i = 0; i < 4; ++i) p.disableAttributeArray(i);
  p.release();
  // Textures of scenes that are gone go with them.
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Anything not stamped this frame is erased, so a texture skipped for a single frame is
    // uploaded again when it next appears.
    it = it->second.lastUse == frameCount_ ? std::next(it) : textures_.erase(it);
  }
  return true;
}

// Frees the program and cached textures and clears failed_, so the next Render compiles afresh.
void SceneRenderer::Release() {
  textures_.clear();
  program_.reset();
  failed_ = false;
}

}  // namespace pastura
