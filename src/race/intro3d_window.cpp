// The 3D window's intro and credits modes: the scene of a big spinning cow
// and a small flying one, with the logo, banners, scroller and sprites drawn
// over it by the overlay.
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "game/problem_report.h"
#include "platform/asset_catalog.h"
#include "platform/scene3d_view.h"
#include "platform/sdl_sound_qt.h"
#include "race/intro3d_music_qt.h"
#include "race/intro3d_overlay_view.h"
#include "race/race2d_pictures_qt.h"
#include "race/race3d_scene_qt.h"
#include "race/race3d_window.h"

namespace pastura {

namespace {

constexpr int kWidth = 640;
constexpr int kCreditsFontSize = 30;
// A shown frame calls for the next one. While nothing is drawn (waiting for
// the music to reach the banners) the timer looks again after kIntroPollMs;
// a drawn frame that is never shown (the window cannot draw just now) is
// retried after kIntroRetryMs.
constexpr int kIntroPollMs = 10;
constexpr int kIntroRetryMs = 100;
constexpr std::size_t kCowsusPicture = 0, kLogoPicture = 1, kFirstTwinkle = 2;

Vec3 ToVec(const ScenePoint& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

Colour ToColour(const SceneColour& c) {
  return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

QRect ToRect(const PictureRect& r) {
  return QRect(r.left, r.top, r.width, r.height);
}

}  // namespace

void TForm6::setIntroMusic(std::unique_ptr<IntroMusic> music) {
  introMusic_ = std::move(music);
}
void TForm6::setSceneWaves(std::unique_ptr<WaveList> waves) {
  sceneWaves_ = std::move(waves);
}

WaveList& TForm6::sceneWaves() {
  if (!sceneWaves_) sceneWaves_ = std::make_unique<SdlWaveList>(kSceneWaveFolder, SceneWaveList());
  return *sceneWaves_;
}

IntroMusic& TForm6::introMusic() {
  if (!introMusic_) introMusic_ = MakeSdlIntroMusic(SoundDevice::Instance());
  return *introMusic_;
}

void TForm6::InitIntro(bool credits) {
  SetControls(Controls::Scene);
  SoundDevice::Instance().Open();
  if (introPictures_.empty()) {
    for (const PictureEntry& entry : ScenePictureList()) {
      const QImage image(
          QString::fromStdString(ResourcePath(kScenePictureFolder, entry.name, "png")));
      introPictures_.push_back(KeyedPixmap(image, qRgb(0, 0, 0)));
    }
  }

  auto scene = std::make_unique<Scene>();
  introLight_ = scene->CreateFrame();
  bigCow_ = scene->CreateFrame();
  smallCow_ = scene->CreateFrame();
  scene->AddDirectionalLight({0.9f, 0.9f, 0.9f}, *introLight_);
  scene->AddAmbientLight({0.1f, 0.1f, 0.1f});
  introLight_->SetPosition({2, 0, 22});
  Frame& camera = scene->camera();
  camera.SetPosition({-5, 10, 0});
  camera.SetOrientation({0.35f, -0.65f, 1}, {-0.15f, 1, 0.5f});

  bigCow_->SetPosition({0, 0, 15});
  bigCow_->SetOrientation({0, 0, 1}, {0, 1, 0});
  bigCow_->SetRotation({0, 1, 0}, 0.05f);
  auto bigMesh = std::make_shared<Mesh>();
  // A cow that cannot be loaded is reported; the intro goes on without it.
  std::string problem;
  if (!bigMesh->Load(SceneFile(dataDir_, QStringLiteral("cow.x")), &problem))
    ReportProblem(problem);
  bigMesh->Scale(0.3f, 0.3f, 0.3f);
  bigCow_->AddVisual(bigMesh);

  smallCow_->SetPosition({-7, 9.2f, 1});
  smallCow_->SetOrientation({0, 0, 1}, {0, 1, 0});
  smallCowMesh_ = std::make_shared<Mesh>();
  if (problem.empty()) smallCowMesh_->Load(SceneFile(dataDir_, QStringLiteral("cow.x")));
  smallCowMesh_->Scale(0.006f, 0.006f, 0.006f);
  smallCowMesh_->SetColour(ToColour(kSmallCowColours[credits ? 2 : 3]));
  smallCow_->AddVisual(smallCowMesh_);

  DXDraw3d->setScene(scene.get());
  scene_ = std::move(scene);
  setCursor(Qt::BlankCursor);

  intro_ = std::make_unique<IntroCues>();
  credits_.reset();
  if (credits) credits_ = std::make_unique<CreditsCues>();
  musicStarted_ = false;
  musicPlays_ = false;
  introRunning_ = true;
  overlay_->Clear();
  overlay_->show();
  overlay_->raise();
  bigCow_->SetPosition({0, 0, 114});
  StartFrameTimer();
}

void TForm6::IntroTimer() {
  if (!timerRunning_ || !introRunning_) return;
  // A window that cannot draw leaves the timer stopped: the sequence stands
  // still until a key ends it.
  if (!DXDraw3d->isVisible()) {
    timerRunning_ = false;
    return;
  }
  introFlipped_ = false;
  if (game.sceneMode == kSceneCredits)
    DrawCreditsFrame();
  else
    DrawIntroFrame();
  if (introRunning_ && timerRunning_ && !manualClock_)
    DXTimer.start(introFlipped_ ? kIntroRetryMs : kIntroPollMs);
}

void TForm6::FlipIntro() {
  introFlipped_ = true;
  DXDraw3d->update();
  overlay_->update();
}

void TForm6::DrawIntroFrame() {
  if (!intro_->musicRequested()) {
    const LogoFrame logo = intro_->Logo();
    for (std::string_view sound : logo.sounds)
      if (!sound.empty()) sceneWaves().Play(sound);
    overlay_->Clear();
    if (logo.drawn) {
      const QPixmap& cowsus = introPictures_[kCowsusPicture];
      overlay_->AddPicture(cowsus, QRect(QPoint(logo.x, logo.y), cowsus.size()));
    }
    FlipIntro();
    if (logo.exited) bigCow_->SetPosition({0, 0, 15});
  }
  if (intro_->musicRequested() && !musicStarted_) {
    musicStarted_ = true;
    musicPlays_ = introMusic().Play(introMusicFile_.toStdString());
  }
  if (!musicStarted_) return;

  const bool playing = musicPlays_ && introMusic().Playing();
  const std::int64_t p = introMusic().Position();
  if (playing && p > kIntroBannersFrom) {
    scene_->Move(1.0f);
    const BannerFrame frame = intro_->Banners(p);
    if (frame.moveSmallCow) MoveSmallCow();
    overlay_->Clear();
    if (frame.banner) {
      overlay_->AddText(QString::fromUtf8(frame.banner->text.data(),
                                          static_cast<qsizetype>(frame.banner->text.size())),
                        frame.banner->fontSize, QColor(frame.grey, frame.grey, frame.grey),
                        QPoint(frame.banner->x, frame.banner->y));
    }
    if (frame.bigCowDeparts) bigCow_->SetVelocity({0, 0, 0.5f});
    FlipIntro();
  }
  if (!playing) killintro();
}

void TForm6::DrawCreditsFrame() {
  const CreditsFrame frame = credits_->Next();
  overlay_->Clear();
  for (std::size_t i = 0; i < frame.sprites.size(); ++i) {
    if (frame.sprites[i])
      overlay_->AddPicture(introPictures_[kFirstTwinkle + i], ToRect(*frame.sprites[i]));
  }
  scene_->Move(1.0f);
  if (frame.logo) overlay_->AddPicture(introPictures_[kLogoPicture], ToRect(*frame.logo));
  if (frame.moveSmallCow) MoveSmallCow();
  if (frame.startMusic) sceneWaves().Play("dd");

  const std::string_view text = CreditLines()[static_cast<std::size_t>(frame.line)];
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const int x = (kWidth - SceneOverlay::TextWidth(line, kCreditsFontSize)) / 2;
  overlay_->AddText(line, kCreditsFontSize,
                    QColor(frame.shadowGrey, frame.shadowGrey, frame.shadowGrey),
                    QPoint(x, frame.offset + 170));
  overlay_->AddText(line, kCreditsFontSize, QColor(frame.textGrey, frame.textGrey, frame.textGrey),
                    QPoint(x + 1, frame.offset + 171));
  FlipIntro();
}

void TForm6::MoveSmallCow() {
  const SmallCowFlight flight = DrawSmallCowFlight();
  smallCowMesh_->SetColour(ToColour(kSmallCowColours[static_cast<std::size_t>(flight.colour)]));
  smallCow_->SetPosition(ToVec(flight.position));
  smallCow_->SetOrientation(ToVec(flight.direction), ToVec(flight.up));
  smallCow_->SetRotation(ToVec(flight.axis), static_cast<float>(flight.rate));
  smallCow_->SetVelocity(ToVec(flight.velocity));
}

void TForm6::keyReleaseEvent(QKeyEvent* event) {
  const bool ends = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space;
  if (event->key() == Qt::Key_S && game.sceneMode == kSceneRace) {
    skip3dbuttonClick();
    return;
  }
  if (ends && introRunning_ && (game.sceneMode == kSceneIntro || game.sceneMode == kSceneCredits)) {
    killintro();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TForm6::killintro() {
  if (!introRunning_) return;
  introRunning_ = false;
  if (musicStarted_) introMusic().Stop();
  musicStarted_ = false;
  if (sceneWaves_) sceneWaves_->StopAll();
  SoundDevice::Instance().Close();
  StopFrameTimer();
  overlay_->Clear();
  unsetCursor();
  hide();
  if (introHandBack_) introHandBack_();
}

}  // namespace pastura
