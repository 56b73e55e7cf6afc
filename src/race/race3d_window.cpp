#include "race/race3d_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVector4D>
#include <algorithm>

#include "game/problem_report.h"
#include "game/scope_guard.h"
#include "platform/game_text_qt.h"
#include "platform/scaled_host_view.h"
#include "platform/scene3d_view.h"
#include "platform/translation_qt.h"
#include "platform/wave_list.h"
#include "race/intro3d_music_qt.h"
#include "race/intro3d_overlay_view.h"
#include "race/race_grid_view.h"
#include "race/race_replay.h"
#include "ui/accessibility_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/style_qt.h"
#include "ui/style_sheets_qt.h"

namespace pastura {

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kGridRows = kRaceGridRows;
constexpr float kFrameTime = 0.05f;
// When no drawn frame calls for the next one (the window cannot draw just
// now), the frame timer tries again after this long, so the race goes on
// once it can.
constexpr int kRetryMs = 100;

QPushButton* MakeRaceButton(QWidget* parent, const char* name, const QString& caption,
                            QRect geometry) {
  return MakeButton(parent, QString::fromLatin1(name), caption, geometry, ButtonLook::Race);
}

// The camera keeps the cows across the middle of the picture; the results
// fill in over the stand and the sky at the upper left, under the board, where
// only the cows left behind could pass below.
constexpr QRect kFinishGridPlace(4, 34, 280, 156);
// The board of the leaders and the call of the winner run along the top.
constexpr QRect kBoardPlace(4, 4, 632, 26);
// How many leaders the board names, and how often at most it changes, in
// drawn frames (about twice a second).
constexpr int kBoardLeaders = 3;
constexpr int kBoardFrames = 30;
// How far the camera moves each frame towards where the leading group calls
// it: smooth enough that a cow taking the lead does not jerk the picture.
constexpr double kCameraEase = 0.12;

QTableWidget* MakeFinishGrid(QWidget* parent) {
  return MakeRaceGrid(parent, "racefinish", kFinishGridPlace, {43, 33, 34, 113, 52},
                      RaceGridStyle(RaceGridLook::Window3d));
}

QLabel* MakeBoard(QWidget* parent, const char* name, const QString& style) {
  auto* board = new QLabel(parent);
  board->setObjectName(QString::fromLatin1(name));
  board->setGeometry(kBoardPlace);
  board->setStyleSheet(style);
  board->hide();
  return board;
}

}  // namespace

class TForm6::Listener : public RaceListener {
 public:
  explicit Listener(TForm6& form) : form_(form) {}
  void LaneFinished(int lane, int place) override { form_.OnLaneFinished(lane, place); }

 private:
  TForm6& form_;
};

SceneWindow3d::SceneWindow3d(QWidget* parent)
    : QWidget(parent, parent ? Qt::WindowFlags() : Qt::FramelessWindowHint),
      listener_(std::make_unique<Listener>(*this)) {
  setObjectName("TForm6");
  setWindowTitle("Pastura 3");
  setFixedSize(kWidth, kHeight);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  BuildControls();
  DXTimer.setSingleShot(true);
  DXTimer.setTimerType(Qt::PreciseTimer);
  connect(&DXTimer, &QTimer::timeout, this, &TForm6::DXTimerTimer);
}

SceneWindow3d::~SceneWindow3d() {
  StopFrameTimer();
  // The view goes first: it frees its GL objects while the scene still exists.
  delete DXDraw3d;
  DXDraw3d = nullptr;
}

void TForm6::BuildControls() {
  DXDraw3d = new SceneView(this);
  DXDraw3d->setObjectName("DXDraw3d");
  DXDraw3d->setGeometry(0, 0, kWidth, kHeight);
  // As on the 2D track: the scene holds the focus while the cows run, so
  // that a screen reader follows it and speaks what it announces; Tab never
  // stops on it.
  DXDraw3d->setFocusPolicy(Qt::ClickFocus);
  DXDraw3d->setAccessibleName(Tr("RaceWindow", "Race track"));
  DXDraw3d->setAccessibleDescription(
      Tr("RaceWindow", "Ten cows run from left to right; the leaders are said at each quarter"));
  connect(DXDraw3d, &SceneView::frameShown, this, &TForm6::OnFrameShown);
  overlay_ = new SceneOverlay(DXDraw3d);
  overlay_->setGeometry(0, 0, kWidth, kHeight);
  racefinish = MakeFinishGrid(this);
  orderboard = MakeBoard(this, "orderboard", RaceBoardStyle());
  finishcall = MakeBoard(this, "finishcall", FinishCallStyle());
  finishcall->setAlignment(Qt::AlignCenter);
  start3dbutton =
      MakeRaceButton(this, "start3dbutton", Tr("Race3dWindow", "Start"), QRect(303, 445, 55, 22));
  done3dbutton =
      MakeRaceButton(this, "done3dbutton", Tr("Race3dWindow", "Done"), QRect(578, 449, 55, 22));
  skip3dbutton = MakeRaceButton(this, "skip3dbutton", Tr("Race3dWindow", "Skip to finish"),
                                QRect(462, 449, 110, 22));
  skip3dbutton->setToolTip(Tr("Race3dWindow", "Show the finish now (S)"));
  OnClick(skip3dbutton, this, &TForm6::skip3dbuttonClick);
  OnClick(start3dbutton, this, &TForm6::start3dbuttonClick);
  OnClick(done3dbutton, this, &TForm6::done3dbuttonClick);
  // Escape is the race's way back, as in the 2D window: "Done" once the
  // cows are in, and at any time of a replay, which changes nothing of the
  // game. The intro and the credits end on its release (keyReleaseEvent).
  SetEscapeAction(this, [this] {
    if (game.sceneMode != kSceneRace) return;
    if (ReplayRunning()) {
      done3dbuttonClick();
    } else if (controls_ == Controls::RaceStarted && run_.over() && done3dbutton->isVisible() &&
               done3dbutton->isEnabled()) {
      done3dbutton->click();
    }
  });
}

void TForm6::Open() {
  DXDraw3dInitialize();
  if (!parentWidget() && !graphicsProxyWidget()) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
  }
  show();
  raise();
  activateWindow();
  FormActivate();
}

void TForm6::DXDraw3dInitialize() {
  if (game.sceneMode == kSceneRace) InitRace();
  if (game.sceneMode == kSceneIntro || game.sceneMode == kSceneCredits)
    InitIntro(game.sceneMode == kSceneCredits);
}

void TForm6::FormActivate() {
  for (int row = 1; row < kGridRows; ++row) {
    for (int c = 0; c < 5; ++c) racefinish->item(row, c)->setText(QString());
  }
  for (int c = 0; c < 5; ++c) racefinish->item(0, c)->setText(kRaceFinishHeaders[c]);
}

namespace {

// A lane's tag: its cloth's colour with its number, as the 2D cows wear it.
QPixmap LaneTag(LanePalette palette, int lane) {
  const LaneCloth cloth = LaneClothOf(palette, lane);
  QPixmap tag(20, 15);
  QPainter p(&tag);
  p.fillRect(tag.rect(), QColor(cloth.edge.r, cloth.edge.g, cloth.edge.b));
  p.fillRect(tag.rect().adjusted(1, 1, -1, -1), QColor(cloth.face.r, cloth.face.g, cloth.face.b));
  QFont font(kThemeFamily);
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(cloth.digit.r, cloth.digit.g, cloth.digit.b));
  p.drawText(tag.rect(), Qt::AlignCenter, QString::number(lane));
  return tag;
}

// How far above a cow's middle its tag floats, in scene units.
constexpr float kTagHeight = 2.1f;

}  // namespace

void TForm6::InitRace() {
  overlay_->Clear();
  // Over the scene only the lanes' tags: ten small pictures a frame.
  for (int lane = 1; lane <= kLanes; ++lane)
    laneTags_[static_cast<std::size_t>(lane - 1)] = LaneTag(palette_, lane);
  overlay_->show();
  SetControls(Controls::RaceBeforeStart);
  start3dbutton->setFocus();
  auto scene = std::make_unique<Scene>();
  frames_ = BuildRaceScene(*scene, dataDir_);
  DXDraw3d->setScene(scene.get());
  scene_ = std::move(scene);
  run_.Reset();
  unsetCursor();
  StartFrameTimer();
}

void TForm6::start3dbuttonClick() {
  SetControls(Controls::RaceStarted);
  run_.Start();
  StartFrameTimer();
  commentary_ = RaceCommentary([this](int lane) { return board_.Lineup(lane); });
  shot_ = FollowShot(LeadingGroupCentre(run_.race()));
  boardFrames_ = 0;
  ShowLeaders();
  DXDraw3d->setFocus();
  Announce(DXDraw3d, ShownText(commentary_.Start()));
}

void TForm6::SayAfterTick() {
  if (const std::string said = commentary_.AfterTick(run_.race()); !said.empty())
    Announce(DXDraw3d, ShownText(said));
}

void TForm6::SayFinish() {
  Announce(DXDraw3d, ShownText(commentary_.FinishingOrder()));
  done3dbutton->setFocus();
}

void TForm6::UpdateControls() {
  start3dbutton->setVisible(controls_ == Controls::RaceBeforeStart);
  done3dbutton->setVisible(controls_ != Controls::Scene);
  racefinish->setVisible(controls_ == Controls::RaceStarted);
  if (controls_ != Controls::RaceStarted) {
    orderboard->hide();
    finishcall->hide();
  }
  skip3dbutton->setVisible(controls_ == Controls::RaceStarted && !run_.over());
}

void TForm6::skip3dbuttonClick() {
  if (controls_ != Controls::RaceStarted || run_.over()) return;
  run_.FinishUnseen(listener_.get());
  if (scene_) {
    for (int lane = 1; lane <= kLanes; ++lane) PlaceCow(frames_, lane, run_.position(lane));
    shot_ = FollowShot(LeadingGroupCentre(run_.race()));
    PutRaceCamera(*scene_, shot_);
  }
  UpdateControls();
  SayFinish();
  DXDraw3d->update();
}

void TForm6::SetControls(Controls controls) {
  controls_ = controls;
  UpdateControls();
}

void TForm6::done3dbuttonClick() {
  StopFrameTimer();
  ReportingFailures([this] {
    ScopeGuard handBack([this] {
      hide();
      if (handBack_) handBack_();
    });
    // Done may come before the race is over: the rest is run unseen, so that
    // the results have every place.
    if (!run_.over()) run_.FinishUnseen(listener_.get());
  });
}

void TForm6::StartFrameTimer() {
  timerRunning_ = true;
  if (!manualClock_) DXTimer.start(0);
}

void TForm6::StopFrameTimer() {
  timerRunning_ = false;
  DXTimer.stop();
}

void TForm6::OnFrameShown() {
  // The next frame follows the one just shown, one display refresh after the
  // last one began: faster would only draw pictures nobody sees.
  if (!timerRunning_ || manualClock_) return;
  const qint64 spent = frameClock_.isValid() ? frameClock_.elapsed() : 0;
  DXTimer.start(static_cast<int>(std::max<qint64>(0, RefreshPeriodMs(this) - spent)));
}

void TForm6::DXTimerTimer() {
  DXTimer.stop();
  frameClock_.start();
  if (!scene_) return;
  if (game.sceneMode == kSceneIntro || game.sceneMode == kSceneCredits) {
    IntroTimer();
    return;
  }
  if (game.sceneMode != kSceneRace) return;
  if (!manualClock_) DXTimer.start(kRetryMs);
  if (!DXDraw3d->isVisible()) return;  // nothing can be drawn: try again later
  if (run_.started()) {
    const bool wasOver = run_.over();
    for (int i = 0; i < ticksPerFrame_; ++i) {
      run_.Frame(listener_.get());
      SayAfterTick();
    }
    if (run_.over() != wasOver) {
      UpdateControls();
      SayFinish();
    }
    for (int lane = 1; lane <= kLanes; ++lane) PlaceCow(frames_, lane, run_.position(lane));
    shot_ = EaseShot(shot_, FollowShot(LeadingGroupCentre(run_.race())), kCameraEase);
    PutRaceCamera(*scene_, shot_);
    if (++boardFrames_ >= kBoardFrames && orderboard->isVisible()) {
      boardFrames_ = 0;
      ShowLeaders();
    }
  }
  // Before the start this moves the camera along its drift; during the race
  // the drift is applied after the camera was put in place.
  scene_->Move(kFrameTime);
  if (!run_.started()) scene_->camera().LookAt(frames_.cow(5));
  PlaceLaneTags();
  DXDraw3d->update();
}

QRect TForm6::laneTagRect(int lane) const {
  if (!scene_ || lane < 1 || lane > kLanes) return {};
  const Vec3 at = frames_.cow(lane).WorldPosition();
  const QVector4D clip = scene_->Projection(kWidth, kHeight) * scene_->View() *
                         QVector4D(at.x, at.y + kTagHeight, at.z, 1.0f);
  if (clip.w() <= 0.0f) return {};  // behind the camera
  const float x = (clip.x() / clip.w() + 1.0f) / 2.0f * kWidth;
  const float y = (1.0f - clip.y() / clip.w()) / 2.0f * kHeight;
  const QSize size = laneTags_[static_cast<std::size_t>(lane - 1)].size();
  const QRect tag(static_cast<int>(x) - size.width() / 2, static_cast<int>(y) - size.height() / 2,
                  size.width(), size.height());
  return QRect(0, 0, kWidth, kHeight).contains(tag) ? tag : QRect();
}

void TForm6::PlaceLaneTags() {
  overlay_->Clear();
  // Seen from afar the cows run close together: a tag that would cover
  // another one already placed rises above it, so every number stays whole.
  std::vector<QRect> placed;
  for (int lane = kLanes; lane >= 1; --lane) {
    QRect at = laneTagRect(lane);
    if (!at.isValid()) continue;
    for (bool moved = true; moved && at.top() > 0;) {
      moved = false;
      for (const QRect& other : placed) {
        if (!other.intersects(at)) continue;
        at.moveBottom(other.top() - 1);
        moved = true;
      }
    }
    if (at.top() < 0) continue;
    placed.push_back(at);
    overlay_->AddPicture(laneTags_[static_cast<std::size_t>(lane - 1)], at);
  }
  overlay_->update();
}

void TForm6::ShowLeaders() {
  const std::array<int, kLanes> order = commentary_.RunningOrder(run_.race());
  QStringList leaders;
  for (int i = 0; i < kBoardLeaders; ++i)
    leaders << ShownText(board_.Lineup(order[static_cast<std::size_t>(i)]));
  // The same board as over the 2D track, in the same words.
  const QString text = Tr("Race2dWindow", "Leading: %1").arg(leaders.join(QStringLiteral("  –  ")));
  if (text != orderboard->text()) orderboard->setText(text);
  orderboard->show();
}

void TForm6::OnLaneFinished(int lane, int place) {
  commentary_.Finished(lane, place);
  if (place == 1) {
    orderboard->hide();
    finishcall->setText(Tr("Race2dWindow", "Winner: %1").arg(ShownText(board_.Lineup(lane))));
    finishcall->show();
  }
  if (place < 1 || place >= kGridRows) return;
  const auto row = board_.FinishRow(lane, place);
  for (std::size_t c = 0; c < row.size(); ++c) {
    racefinish->item(place, static_cast<int>(c))
        ->setText(c == kFinishOddsColumn ? ShownOdds(row[c]) : ShownText(row[c]));
  }
}

void TForm6::closeEvent(QCloseEvent* event) {
  if (closeGuard_ && !closeGuard_()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  if (closed_) closed_();
}

}  // namespace pastura
