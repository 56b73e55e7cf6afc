#include "race/race2d_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "game/problem_report.h"
#include "game/scope_guard.h"
#include "platform/command_line.h"
#include "platform/game_text_qt.h"
#include "platform/scaled_host_view.h"
#include "platform/translation_qt.h"
#include "race/race2d_pictures_qt.h"
#include "race/race_grid_view.h"
#include "race/race_replay.h"
#include "ui/accessibility_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/style_qt.h"

namespace pastura {

bool RaceWindowed(const CommandLine& commandLine) {
  return commandLine.windowed && !commandLine.noFlicker;
}

namespace {

constexpr int kTickIntervalMs = 10;
// Ticks one display refresh may run when the machine fell behind; beyond
// them the race slows down rather than jumps.
constexpr qint64 kMaxTicksPerFrame = 3;
constexpr int kAmbientIntervalMs = 5000;
constexpr int kGridRows = kRaceGridRows;
// The boards over the track lie between the grids and the first lane's cows.
constexpr QRect kBoardPlace(4, 160, 632, 29);
// How many leaders the board names, and how often at most it changes (twice
// a second): a change is painted with the cows that moved in the same frame,
// as one box from the board down to them, where a frame of the race alone
// paints only the cows.
constexpr int kBoardLeaders = 3;
constexpr int kBoardTicks = 50;

// The race window's buttons are 22 pixels high.
QPushButton* MakeRaceButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                            int w) {
  return MakeButton(parent, QString::fromLatin1(name), caption, QRect(x, y, w, 22),
                    ButtonLook::Race);
}

QTableWidget* MakeGrid(QWidget* parent, const char* name, QRect geometry,
                       std::initializer_list<int> widths) {
  return MakeRaceGrid(parent, name, geometry, widths, RaceGridStyle(RaceGridLook::Window2d));
}

void SetCell(QTableWidget* grid, int row, int col, const std::string& text) {
  grid->item(row, col)->setText(ShownText(text));
}

template <std::size_t N>
void SetRow(QTableWidget* grid, int row, const std::array<std::string, N>& cells) {
  for (std::size_t c = 0; c < N; ++c) SetCell(grid, row, static_cast<int>(c), cells[c]);
}

}  // namespace

class TForm3::Listener : public RaceListener {
 public:
  explicit Listener(TForm3& form) : form_(form) {}
  void LaneMoved(int lane, int position) override { form_.OnLaneMoved(lane, position); }
  void LaneFinished(int lane, int place) override { form_.OnLaneFinished(lane, place); }
  void LaneStepped(int lane) override { form_.OnLaneStepped(lane); }

 private:
  TForm3& form_;
};

RaceWindow2d::RaceWindow2d(WaveList& waves, HandBackFn handBack, QWidget* parent)
    : QWidget(parent),
      waves_(waves),
      handBack_(std::move(handBack)),
      builtIn_(BuiltInRacePictures()),
      pictures_(builtIn_),
      listener_(std::make_unique<Listener>(*this)) {
  setObjectName("TForm3");
  setWindowTitle("Pastura 3");
  setFixedSize(kRaceWidth, kRaceHeight);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  spriteX_.fill(kStartPosition);

  BuildControls();

  ntimer_.setTimerType(Qt::PreciseTimer);
  connect(&ntimer_, &QTimer::timeout, this, &TForm3::RunFrame);
  bforetimer_.setInterval(kAmbientIntervalMs);
  connect(&bforetimer_, &QTimer::timeout, this, &TForm3::bforetimerTimer);
  startClock_.setSingleShot(true);
  startClock_.setTimerType(Qt::PreciseTimer);
  connect(&startClock_, &QTimer::timeout, this, &TForm3::advanceStartSequence);
  paintClock_.setSingleShot(true);
  paintClock_.setTimerType(Qt::PreciseTimer);
  connect(&paintClock_, &QTimer::timeout, this, &TForm3::PaintChanged);
}

RaceWindow2d::~RaceWindow2d() = default;

void TForm3::BuildControls() {
  DXDraw = new RaceView(pictures_, spriteX_, this);
  DXDraw->setObjectName("DXDraw");
  // The track holds the focus while the cows run, so that a screen reader
  // follows it and speaks what it announces; Tab never stops on it.
  DXDraw->setFocusPolicy(Qt::ClickFocus);
  DXDraw->setAccessibleName(Tr("RaceWindow", "Race track"));
  DXDraw->setAccessibleDescription(
      Tr("RaceWindow", "Ten cows run from left to right; the leaders are said at each quarter"));

  // The grids take the width of the stand, so that names in the theme's
  // larger type keep their room.
  betgrid = MakeGrid(this, "betgrid", QRect(4, 3, 314, 156), {118, 64, 66, 64});
  racefinish = MakeGrid(this, "racefinish", QRect(322, 3, 314, 156), {62, 36, 36, 118, 60});

  whopanel = new QFrame(this);
  whopanel->setObjectName("whopanel");
  whopanel->setGeometry(45, 186, 147, 207);
  whopanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  whopanel->setLineWidth(1);
  whopanel->setAutoFillBackground(true);
  QPalette field = whopanel->palette();
  field.setColor(QPalette::Window, kThemeField);
  whopanel->setPalette(field);
  for (int n = 1; n <= kLanes; ++n) {
    auto* label = new QLabel(whopanel);
    label->setObjectName(QString("Panel%1").arg(n));
    label->setTextFormat(Qt::PlainText);  // cows' and owners' names
    label->setGeometry(4, 5 + 20 * (n - 1), 138, 16);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(LineupLabelStyle());
    Panel[static_cast<std::size_t>(n - 1)] = label;
  }

  // Over the crowd, between the grids and the first lane: the leaders while
  // the cows run, then the winner in large type.
  orderboard = new QLabel(this);
  orderboard->setObjectName("orderboard");
  orderboard->setGeometry(kBoardPlace);
  orderboard->setStyleSheet(RaceBoardStyle());
  orderboard->hide();
  DXDraw->keepTrackFrom(kBoardPlace.top());
  finishcall = new QLabel(this);
  finishcall->setObjectName("finishcall");
  finishcall->setGeometry(kBoardPlace);
  finishcall->setAlignment(Qt::AlignCenter);
  finishcall->setStyleSheet(FinishCallStyle());
  finishcall->hide();

  startbutton = MakeRaceButton(this, "startbutton", Tr("Race2dWindow", "Start"), 290, 418, 55);
  photo1button = MakeRaceButton(this, "photo1button", Tr("Race2dWindow", "photo1"), 391, 419, 55);
  photo2button = MakeRaceButton(this, "photo2button", Tr("Race2dWindow", "photo2"), 449, 419, 55);
  photo3button = MakeRaceButton(this, "photo3button", Tr("Race2dWindow", "photo3"), 507, 419, 55);
  donebutton = MakeRaceButton(this, "donebutton", Tr("Race2dWindow", "Done"), 565, 419, 55);
  autorunbutton =
      MakeRaceButton(this, "autorunbutton", Tr("Race2dWindow", "Start autorun(s)"), 258, 253, 118);
  skipbutton =
      MakeRaceButton(this, "skipbutton", Tr("Race2dWindow", "Skip to finish"), 262, 418, 110);
  skipbutton->setToolTip(Tr("Race2dWindow", "Show the finish now (S)"));

  OnClick(startbutton, this, &TForm3::startbuttonClick);
  OnClick(photo1button, this, &TForm3::photo1buttonClick);
  OnClick(photo2button, this, &TForm3::photo2buttonClick);
  OnClick(photo3button, this, &TForm3::photo3buttonClick);
  OnClick(donebutton, this, &TForm3::donebuttonClick);
  OnClick(autorunbutton, this, &TForm3::autorunbuttonClick);
  OnClick(skipbutton, this, &TForm3::skipbuttonClick);
  // Escape is the window's way back: "Done" once the cows are in, and at any
  // time of a replay, which changes nothing of the game.
  SetEscapeAction(this, [this] {
    if (ReplayRunning()) {
      donebuttonClick();
    } else if (donebutton->isVisible() && donebutton->isEnabled()) {
      donebutton->click();
    }
  });

  UpdateControls();
}

void TForm3::setLanePalette(LanePalette palette) {
  palette_ = palette;
  builtIn_ = BuiltInRacePictures();
  DressLanes(builtIn_, palette);
  pictures_.cows = builtIn_.cows;
  DXDraw->setLanePalette(palette);
}

void TForm3::UpdateControls() {
  startbutton->setVisible(controls_ == Controls::Start);
  for (QPushButton* b : {photo1button, photo2button, photo3button, donebutton}) {
    b->setVisible(controls_ == Controls::Finished);
  }
  autorunbutton->setVisible(controls_ == Controls::Autoruns);
  skipbutton->setVisible(controls_ == Controls::Running);
}

void TForm3::SetControls(Controls controls) {
  controls_ = controls;
  UpdateControls();
}

void TForm3::PrepareForRace() {
  // Each heat its own crowd, the same each time the heat is shown.
  cosmetic_ = SeededRandom(20061u + static_cast<std::uint32_t>(game.currentHeat));
  SetControls(Controls::Start);
}

void TForm3::PrepareForAutoruns(int count) {
  autorunCount_ = count;
  whopanel->hide();
  SetControls(Controls::Autoruns);
}

void TForm3::Open() {
  ShowHost(true);
  FormActivate();
}

void TForm3::ShowHost(bool visible) {
  if (show_) {
    show_(visible);
  } else {
    setVisible(visible);
  }
}

void TForm3::FormActivate() {
  crowd_.lateSongDecided = false;
  customPictures_ = false;
  LoadLanePictures();
  orderboard->hide();
  finishcall->hide();
  if (!game.autorunMode) FillPanelAndGrids();
  spriteX_.fill(kStartPosition);
  // The pictures may have changed: the whole frame.
  DXDraw->UpdateAll();
  if (game.autorunMode) {
    SetControls(Controls::Autoruns);
    autorunbutton->setFocus();
    return;
  }
  crowd_.crowdVolume = kCrowdStartVolume;
  crowd_.crowdStep = 1;
  crowd_.holycowDecided = false;
  for (const char* moo : {"muh1", "muh2", "muh3", "muh4", "muh5"}) waves_.SetVolume(moo, -1000);
  waves_.SetVolume("kicking", -750);
  waves_.SetVolume("crowd", kCrowdStartVolume);
  waves_.Play("crowd");
  waves_.SetVolume("queen", -500);
  waves_.Play("queen");
  ambientRunning_ = true;
  if (!manualClock_) bforetimer_.start();
  SetControls(Controls::Start);
  startbutton->setFocus();
}

void TForm3::LoadLanePictures() {
  // Pictures that cannot be used are said in one message a race, each file
  // once, not in a box for every lane.
  std::vector<std::string> problems;
  {
    ProblemReport old = SetProblemReport([&problems](const std::string& message) {
      if (std::find(problems.begin(), problems.end(), message) == problems.end())
        problems.push_back(message);
    });
    ScopeGuard restore([&old] { SetProblemReport(std::move(old)); });
    LoadCustomPictures();
  }
  if (problems.empty()) return;
  std::string message = problems.front();
  for (std::size_t i = 1; i < problems.size(); ++i) message += "\n" + problems[i];
  // Said once the race window is on the screen, so the box is drawn over it
  // and takes the keyboard there, not over the window that just gave the
  // screen up.
  QTimer::singleShot(0, this, [message] { ReportProblem(message); });
}

void TForm3::LoadCustomPictures() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    if (!Table<TCowRecord, kCows>::valid(cow)) continue;
    const TCowRecord& record = game.registry[cow];
    if (auto picture = LoadCustomCowPicture(dataDir_, lane, record.look, record.name.str())) {
      pictures_.cow(lane) = *picture;
      // A picture of the player's own wears the lane's cloth too.
      DressLane(pictures_.cow(lane), palette_, lane);
      customPictures_ = true;
    }
  }
  if (auto track = LoadCustomTrack(dataDir_, Cosmetic())) {
    pictures_.backg = *track;
    customPictures_ = true;
  }
}

void TForm3::FillPanelAndGrids() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    Panel[static_cast<std::size_t>(lane - 1)]->setText(ShownText(board_.Lineup(lane)));
  }
  whopanel->show();
  for (QTableWidget* grid : {racefinish, betgrid}) {
    for (int row = 1; row < kGridRows; ++row) {
      for (int col = 0; col < grid->columnCount(); ++col) SetCell(grid, row, col, {});
    }
  }
  for (std::size_t c = 0; c < kRaceFinishHeaders.size(); ++c) {
    SetCell(racefinish, 0, static_cast<int>(c), kRaceFinishHeaders[c]);
  }
  for (std::size_t c = 0; c < kBetGridHeaders.size(); ++c) {
    SetCell(betgrid, 0, static_cast<int>(c), kBetGridHeaders[c]);
  }
  for (int p = 1; p <= game.playerCount && p <= kPlayers; ++p) SetRow(betgrid, p, board_.BetRow(p));
}

void TForm3::bforetimerTimer() {
  const std::string_view wave = DrawAmbientWave(ambientRandom_);
  if (!wave.empty()) waves_.Play(wave);
}

void TForm3::startbuttonClick() {
  if (game.autorunMode) {
    SetControls(Controls::None);
    BeginRace();
    return;
  }
  SetControls(Controls::Running);
  skipbutton->setFocus();
  bforetimer_.stop();
  ambientRunning_ = false;
  startSteps_ = DrawStartSequence(Cosmetic());
  if (!wholeStartSequence_) startSteps_ = StartSignalOnly(startSteps_);
  nextStartStep_ = 0;
  PlayStartSteps();
}

// Plays the sequence's steps up to its next wait; after the last one the race
// begins. No button is shown meanwhile, so the player cannot act.
void TForm3::PlayStartSteps() {
  using K = StartStep::Kind;
  while (nextStartStep_ < startSteps_.size()) {
    const StartStep& step = startSteps_[nextStartStep_++];
    switch (step.kind) {
      case K::Stop:
        waves_.Stop(step.wave);
        break;
      case K::SetVolume:
        waves_.SetVolume(step.wave, step.value);
        break;
      case K::Play:
        waves_.Play(step.wave);
        break;
      case K::PlayAndWait:
        waves_.Play(step.wave);
        WaitStartSequence(waves_.DurationMs(step.wave));
        return;
      case K::Pause:
        WaitStartSequence(step.value);
        return;
    }
  }
  BeginRace();
}

void TForm3::WaitStartSequence(int ms) {
  sequencePending_ = true;
  pendingWaitMs_ = ms;
  if (!manualClock_) startClock_.start(std::max(0, ms));
}

void TForm3::advanceStartSequence() {
  if (!sequencePending_) return;
  sequencePending_ = false;
  pendingWaitMs_ = 0;
  startClock_.stop();
  PlayStartSteps();
}

void TForm3::BeginRace() {
  whopanel->hide();
  StartRace();
  SetSprites(game.race.lanePosition);
  commentary_ = RaceCommentary([this](int lane) { return board_.Lineup(lane); });
  boardTicks_ = 0;
  if (!game.autorunMode) {
    finishcall->hide();
    ShowLeaders();
    orderboard->show();
  }
  DXDraw->setFocus();
  Announce(DXDraw, ShownText(commentary_.Start()));
  ticking_ = true;
  raceClock_.start();
  ticksRun_ = 0;
  if (!manualClock_) ntimer_.start(RefreshPeriodMs(this));
  if (!skipping_) waves_.Play("galop");
  DrawFrame();
}

void TForm3::MMTimerTimer() {
  for (int i = 0; i < ticksPerStep_ && ticking_; ++i) Tick();
  DrawFrame();
}

void TForm3::skipbuttonClick() {
  if (controls_ != Controls::Running) return;
  skipping_ = true;
  ScopeGuard heard([this] { skipping_ = false; });
  if (sequencePending_) {
    // What is left of the start sequence is only sound and waiting.
    sequencePending_ = false;
    pendingWaitMs_ = 0;
    startClock_.stop();
    waves_.StopAll();
    BeginRace();
  }
  while (ticking_) Tick();
  // The finish as it stands, painted at once.
  DXDraw->UpdateAll();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_S && controls_ == Controls::Running) {
    skipbuttonClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

// With the real clock the race runs by the display's refresh: each refresh
// runs the ticks that fell due since the last one, one for every 10 ms of
// the race, then paints once. No tick runs before its time, so the race
// keeps its pace; one timer wakes the program instead of two.
void TForm3::RunFrame() {
  if (!ticking_) {
    ntimer_.stop();
    return;
  }
  const qint64 due = raceClock_.elapsed() * ticksPerStep_ / kTickIntervalMs - ticksRun_;
  // While the window is minimised nothing can be drawn; the race waits.
  if (window()->isMinimized()) {
    ticksRun_ += due;
    return;
  }
  for (qint64 i = 0; i < std::min(due, kMaxTicksPerFrame * ticksPerStep_) && ticking_; ++i) Tick();
  ticksRun_ += due;
  PaintChanged();
}

void TForm3::Tick() {
  if (!ticking_ || game.race.raceState != 2) return;
  RaceTick(listener_.get());
  if (++boardTicks_ >= kBoardTicks && orderboard->isVisible()) {
    boardTicks_ = 0;
    ShowLeaders();
  }
  if (const std::string said = commentary_.AfterTick(game.race); !said.empty())
    Announce(DXDraw, ShownText(said));
  if (game.race.raceState != 2) {
    Announce(DXDraw, ShownText(commentary_.FinishingOrder()));
    waves_.Stop("galop");
    ticking_ = false;
    ntimer_.stop();
    SetControls(Controls::Finished);
    donebutton->setFocus();
  }
}

void TForm3::OnLaneMoved(int lane, int position) {
  spriteX_[static_cast<std::size_t>(lane - 1)] = position;
}

void TForm3::OnLaneFinished(int lane, int place) {
  if (game.autorunMode) return;
  if (place >= 1 && place <= 3)
    photoPositions_[static_cast<std::size_t>(place - 1)] = game.race.lanePosition;
  if (place >= 1 && place < kGridRows) {
    const auto row = board_.FinishRow(lane, place);
    SetRow(racefinish, place, row);
    racefinish->item(place, kFinishOddsColumn)->setText(ShownOdds(row[kFinishOddsColumn]));
  }
  commentary_.Finished(lane, place);
  if (place == 1) {
    orderboard->hide();
    finishcall->setText(Tr("Race2dWindow", "Winner: %1").arg(ShownText(board_.Lineup(lane))));
    finishcall->show();
  }
}

void TForm3::ShowLeaders() {
  const std::array<int, kLanes> order = commentary_.RunningOrder(game.race);
  QStringList leaders;
  for (int i = 0; i < kBoardLeaders; ++i) {
    leaders << ShownText(board_.Lineup(order[static_cast<std::size_t>(i)]));
  }
  const QString text = Tr("Race2dWindow", "Leading: %1").arg(leaders.join(QStringLiteral("  –  ")));
  // Only a change is painted.
  if (text != orderboard->text()) orderboard->setText(text);
}

void TForm3::OnLaneStepped(int lane) {
  if (lane != kLanes || game.autorunMode) return;
  const CrowdCue cue = UpdateCrowd(crowd_, game.race, Cosmetic());
  if (skipping_) return;  // a skipped race is not heard
  if (cue.crowdVolume) waves_.SetVolume("crowd", *cue.crowdVolume);
  if (cue.holycow) {
    waves_.SetVolume("holycow", -280);
    waves_.Play("holycow");
  }
  if (!cue.lateSong.empty()) waves_.Play(cue.lateSong);
}

void TForm3::ShowPhoto(int place) {
  waves_.Play("photo");
  SetSprites(photoPositions_[static_cast<std::size_t>(place - 1)]);
  DrawFrame();
}

void TForm3::SetSprites(const Table<std::int32_t, kLanes>& positions) {
  for (int lane = 1; lane <= kLanes; ++lane) {
    spriteX_[static_cast<std::size_t>(lane - 1)] = positions[lane];
  }
}

void TForm3::donebuttonClick() {
  SetControls(Controls::None);
  ntimer_.stop();
  bforetimer_.stop();
  waves_.StopAll();
  ShowHost(false);
  if (handBack_) handBack_(HandBack::ResultsPage);
}

void TForm3::autorunbuttonClick() {
  SetControls(Controls::None);
  // The cows stand at the start line; nothing is drawn while the runs go on.
  spriteX_.fill(kStartPosition);
  // The screen goes back to the main menu however the runs end: when writing
  // pastura.dat fails, the failure is reported over the menu.
  ReportingFailures([this] {
    ScopeGuard handBack([this] {
      bforetimer_.stop();
      waves_.StopAll();
      ShowHost(false);
      if (handBack_) handBack_(HandBack::MainMenu);
    });
    if (autorunLoop_) autorunLoop_(autorunCount_);
  });
}

void TForm3::DrawFrame() {
  if (manualClock_) {
    DXDraw->UpdateChanged();
    return;
  }
  // Painting follows the display's refresh, not the race's ticks: what moved
  // over the ticks in between is painted once, at most once a refresh.
  if (paintClock_.isActive()) return;
  const qint64 since = lastPaint_.isValid() ? lastPaint_.elapsed() : RefreshPeriodMs(this);
  paintClock_.start(static_cast<int>(std::max<qint64>(0, RefreshPeriodMs(this) - since)));
}

void TForm3::PaintChanged() {
  lastPaint_.start();
  DXDraw->UpdateChanged();
}

QImage TForm3::grabFrame() const {
  QImage frame(kRaceWidth, kRaceHeight, QImage::Format_RGB32);
  RenderRaceFrame(frame, pictures_, spriteX_);
  return frame;
}

}  // namespace pastura
