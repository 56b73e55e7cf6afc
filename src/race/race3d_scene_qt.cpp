#include "race/race3d_scene_qt.h"

#include <QFileInfo>

#include "game/problem_report.h"
#include "race/race3d_run.h"

namespace pastura {

namespace {

constexpr float kCowScale = 0.07f;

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

  scene.SetBackground({0, 0.468f, 0.796f});
  Frame& camera = scene.camera();
  camera.SetPosition({35, 35, -10});
  camera.SetVelocity({-1, 0, 0.3f});
  camera.LookAt(frames.cow(9));
  Fog& fog = scene.fog();
  fog.colour = {0.72f, 0.71f, 0.47f};
  fog.start = 50;
  fog.end = 150;
  fog.density = 0;
  fog.enabled = true;
  return frames;
}

void PlaceCow(const RaceSceneFrames& frames, int lane, int position) {
  const ScenePoint p = LaneScenePosition(lane, position);
  frames.cow(lane).SetPosition(
      {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
}

void PutRaceCamera(Scene& scene, const RaceSceneFrames& frames) {
  scene.camera().SetPosition({55, 70, 0});
  scene.camera().LookAt(frames.cow(5));
}

}  // namespace pastura
