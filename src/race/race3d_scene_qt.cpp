#include "race/race3d_scene_qt.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "game/problem_report.h"
#include "race/race3d_course.h"
#include "race/race3d_run.h"

namespace pastura {

namespace {

// Large enough that a cow is told from its neighbours at 1280 x 1024, and
// still narrower than its lane.
constexpr float kCowScale = 0.1f;

// The sky over the course, the haze on the horizon (the fog's colour too, so
// the far field melts into it) and the hills before it.
constexpr QRgb kSkyTop = qRgb(58, 120, 196);
constexpr QRgb kHaze = qRgb(196, 214, 222);
constexpr QRgb kHills = qRgb(96, 132, 104);

// The backdrop's picture, drawn here: a sky that pales towards the horizon,
// a few soft clouds and a line of low hills in the haze.
std::shared_ptr<Texture> HorizonPicture() {
  auto texture = std::make_shared<Texture>();
  QImage& picture = texture->image;
  picture = QImage(256, 64, QImage::Format_RGB32);
  QPainter painter(&picture);
  QLinearGradient sky(0, 0, 0, picture.height());
  sky.setColorAt(0, QColor(kSkyTop));
  sky.setColorAt(0.8, QColor(kHaze));
  painter.fillRect(picture.rect(), sky);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 90));
  for (const QRectF cloud : {QRectF(20, 12, 60, 6), QRectF(110, 8, 44, 5), QRectF(170, 18, 70, 6),
                             QRectF(60, 24, 40, 4)})
    painter.drawEllipse(cloud);
  QPainterPath hills(QPointF(0, 64));
  for (int x = 0; x <= 256; x += 16) {
    const double wave = 4 * std::sin(x * 0.045) + 3 * std::sin(x * 0.11 + 1.3);
    hills.lineTo(x, 48 + wave);
  }
  hills.lineTo(256, 64);
  painter.setBrush(QColor(kHills));
  painter.drawPath(hills);
  return texture;
}

Colour ColourOf(QRgb rgb) {
  return {static_cast<float>(qRed(rgb)) / 255, static_cast<float>(qGreen(rgb)) / 255,
          static_cast<float>(qBlue(rgb)) / 255};
}

// A frame carrying a mesh made here rather than read from a file.
Frame* BuildMadeFrame(Scene& scene, MeshData data, std::shared_ptr<Texture> texture) {
  Frame* frame = scene.CreateFrame();
  auto mesh = std::make_shared<Mesh>();
  mesh->SetData(std::move(data));
  mesh->SetTexture(std::move(texture));
  mesh->SetMaterial(std::make_shared<Material>());
  frame->AddVisual(mesh);
  return frame;
}

struct Scenery {
  const char* texture;
  const char* mesh;
  Vec3 scale;
  float wrapScale;
  Vec3 position;
};
constexpr Scenery kGround{"grass.bmp", "mystat2.x", {0.77f, 0.47f, 0.47f}, 0.1f, {-2, 0, 25}};
constexpr Scenery kStand{"brick.bmp", "stand1.x", {0.47f, 0.17f, 0.17f}, 0.17f, {9.3f, 0, 30}};

Frame* BuildScenery(Scene& scene, const QString& dataDir, const Scenery& what) {
  Frame* frame = scene.CreateFrame();
  auto mesh = std::make_shared<Mesh>();
  std::string problem;
  // Scenery that cannot be loaded is reported; the race goes on without it.
  if (!mesh->Load(SceneFile(dataDir, what.mesh), &problem)) ReportProblem(problem);
  mesh->Scale(what.scale.x, what.scale.y, what.scale.z);
  mesh->SetColour({1, 1, 1});
  problem.clear();
  auto texture = Texture::FromFile(SceneFile(dataDir, what.texture), &problem);
  if (!texture) ReportProblem(problem);
  mesh->SetTexture(texture);
  auto material = std::make_shared<Material>();
  material->specularPower = 16;
  mesh->SetMaterial(material);
  FlatWrap wrap;
  wrap.scaleU = wrap.scaleV = what.wrapScale;
  mesh->ApplyWrap(wrap);
  frame->AddVisual(mesh);
  frame->SetPosition(what.position);
  return frame;
}

}  // namespace

QString SceneFile(const QString& dataDir, const QString& name) {
  const QString beside = dataDir + name;
  if (QFileInfo::exists(beside)) return beside;
  const QString working = QStringLiteral("data/") + name;
  return QFileInfo::exists(working) ? working : beside;
}

RaceSceneFrames BuildRaceScene(Scene& scene, const QString& dataDir) {
  RaceSceneFrames frames;
  frames.light = scene.CreateFrame();
  for (Frame*& cow : frames.cows) cow = scene.CreateFrame();
  scene.AddDirectionalLight({0.9f, 0.9f, 0.9f}, *frames.light);
  scene.AddAmbientLight({0.7f, 0.7f, 0.7f});
  frames.light->SetPosition({2, 0, 22});

  // One cow mesh serves all ten lanes. All cows keep the frame's own
  // orientation, nose along +x towards the finish, for the whole race.
  auto cow = std::make_shared<Mesh>();
  std::string problem;
  if (!cow->Load(SceneFile(dataDir, QStringLiteral("cow.x")), &problem)) ReportProblem(problem);
  cow->Scale(kCowScale, kCowScale, kCowScale);
  for (int lane = 1; lane <= kLanes; ++lane) {
    PlaceCow(frames, lane, kStartPosition);
    frames.cow(lane).AddVisual(cow);
  }

  frames.ground = BuildScenery(scene, dataDir, kGround);
  frames.stand = BuildScenery(scene, dataDir, kStand);
  frames.fittings = BuildMadeFrame(scene, CourseFittings(), nullptr);
  // The field wears the course's grass; without it, plain green.
  const auto& grass = frames.ground->visuals().front()->texture();
  // The course's ground: x -48.2..44.2, z 1.5..48.5 (its mesh's extent as
  // scaled and placed), with a little overlap so that no seam shows.
  MeshData field = FieldPlane({-48, 44, 1.7f, 48.3f}, 10);
  if (!grass) field.colours.assign(field.colours.size(), {0.3f, 0.55f, 0.25f});
  frames.field = BuildMadeFrame(scene, std::move(field), grass);
  frames.backdrop = BuildMadeFrame(scene, HorizonBackdrop(), HorizonPicture());

  scene.SetBackground(ColourOf(kSkyTop));
  Frame& camera = scene.camera();
  camera.SetPosition({35, 35, -10});
  camera.SetVelocity({-1, 0, 0.3f});
  camera.LookAt(frames.cow(9));
  Fog& fog = scene.fog();
  fog.colour = ColourOf(kHaze);
  fog.start = 30;
  fog.end = 240;
  fog.density = 0;
  fog.enabled = true;
  return frames;
}

void PlaceCow(const RaceSceneFrames& frames, int lane, int position) {
  const ScenePoint p = LaneScenePosition(lane, position);
  frames.cow(lane).SetPosition(
      {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
}

void PutRaceCamera(Scene& scene, const CameraShot& shot) {
  Frame& camera = scene.camera();
  camera.SetPosition({static_cast<float>(shot.eye.x), static_cast<float>(shot.eye.y),
                      static_cast<float>(shot.eye.z)});
  camera.SetOrientation(
      {static_cast<float>(shot.aim.x - shot.eye.x), static_cast<float>(shot.aim.y - shot.eye.y),
       static_cast<float>(shot.aim.z - shot.eye.z)},
      {0, 1, 0});
}

}  // namespace pastura
