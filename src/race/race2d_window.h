// The 2D race window `TForm3`: the line-up panel and the bets before the start,
// a start sequence drawn at random, ten cows running over the track to the
// race model's ticks, the result grid filling as they come home, three
// photo-finish snapshots, and Done handing back to the main window. The same
// window runs the autoruns with "Start autorun(s)" in place of Start.
//
// Time is injected: with the real clock Qt timers drive the ambient sounds,
// the start sequence and the race, whose ticks (one each 10 ms of race) run
// at each display refresh that finds them due; with the manual clock nothing
// runs by itself and a test calls `MMTimerTimer` (one tick and its frame),
// `bforetimerTimer` and `advanceStartSequence` as the timers would.
#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/random.h"
#include "game/state.h"
#include "platform/wave_list.h"
#include "race/lane_cloths.h"
#include "race/race2d_crowd.h"
#include "race/race2d_frame_view.h"
#include "race/race2d_prestart.h"
#include "race/race_board.h"
#include "race/race_commentary.h"
#include "race/race_model.h"
#include "race/race_pace.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace pastura {

struct CommandLine;

// Whether the race window is a bordered window of its own size: "-window"
// first and no "-noflicker" after it; otherwise it fills the screen.
bool RaceWindowed(const CommandLine& commandLine);

// TForm3 is the name the older code and the tests know the 2D race window by.
class RaceWindow2d;
using TForm3 = RaceWindow2d;

class RaceWindow2d : public QWidget {
  Q_OBJECT

 public:
  enum class HandBack {
    ResultsPage,  // after a heat's Done: the main window goes on at its news page
    MainMenu,     // after a batch of autoruns
  };
  using HandBackFn = std::function<void(HandBack)>;
  // Runs `count` autoruns and writes the registry: the meeting's RunAutoruns,
  // which the program installs (nothing runs without one).
  using AutorunLoop = std::function<void(int count)>;
  // Shows or hides whatever top-level window hosts this one; by default the
  // window itself.
  using ShowFn = std::function<void(bool visible)>;

  RaceWindow2d(WaveList& waves, HandBackFn handBack, QWidget* parent = nullptr);
  ~RaceWindow2d() override;

  void setAutorunLoop(AutorunLoop loop) { autorunLoop_ = std::move(loop); }
  void setBoardTexts(RaceBoardTexts texts) { board_ = std::move(texts); }
  void setShowFn(ShowFn show) { show_ = std::move(show); }
  // Where custom pictures are looked for; "data" under the working directory.
  void setDataDirectory(const QString& dir) { dataDir_ = dir; }
  void setManualClock(bool manual) { manualClock_ = manual; }
  // Off: Start goes straight to the start signal (the player's setting).
  void setStartSequence(bool whole) { wholeStartSequence_ = whole; }
  // How fast the race is shown: at the fast pace each step of the race's
  // clock (a refresh's due ticks, or one MMTimerTimer) runs twice the ticks.
  void setPace(RacePace pace) { ticksPerStep_ = TicksPerStep(pace); }
  int ticksPerStep() const { return ticksPerStep_; }
  // Tests that script every draw have the start signal, the crowd and the
  // track picture drawn from the game's source too.
  void setCosmeticsFromGame(bool fromGame) { cosmeticsFromGame_ = fromGame; }
  // The lanes' cloths (the player's setting); takes effect at the next race.
  void setLanePalette(LanePalette palette);

  // Before a heat: photo buttons and Done hidden, Start shown.
  void PrepareForRace();
  // Before a batch of `count` autoruns (`autorunMode` set by the caller): the
  // line-up panel, the photo buttons and Done hidden.
  void PrepareForAutoruns(int count);
  // Shows the window and runs FormActivate.
  void Open();

  // Test and host access to what the window shows.
  int spriteX(int lane) const { return spriteX_[static_cast<std::size_t>(lane - 1)]; }
  const RacePictures& pictures() const { return pictures_; }
  const RacePictures& builtInPictures() const { return builtIn_; }
  bool customPictures() const { return customPictures_; }
  QImage grabFrame() const;
  const CrowdState& crowd() const { return crowd_; }
  bool ticking() const { return ticking_; }
  bool ambientRunning() const { return ambientRunning_; }
  bool startSequencePending() const { return sequencePending_; }
  // Milliseconds the start sequence is waiting for (manual clock).
  int pendingWaitMs() const { return pendingWaitMs_; }

  QPushButton* startbutton = nullptr;
  QPushButton* photo1button = nullptr;
  QPushButton* photo2button = nullptr;
  QPushButton* photo3button = nullptr;
  QPushButton* donebutton = nullptr;
  QPushButton* autorunbutton = nullptr;
  QPushButton* skipbutton = nullptr;  // "Skip to finish" while the race is shown
  QTableWidget* betgrid = nullptr;
  QTableWidget* racefinish = nullptr;
  QFrame* whopanel = nullptr;
  QLabel* orderboard = nullptr;         // the leaders by name while the cows run
  QLabel* finishcall = nullptr;         // the winner, in large type, once home
  std::array<QLabel*, kLanes> Panel{};  // Panel1..Panel10; index lane - 1
  RaceView* DXDraw = nullptr;

 public slots:
  void FormActivate();
  void startbuttonClick();
  void photo1buttonClick() { ShowPhoto(1); }
  void photo2buttonClick() { ShowPhoto(2); }
  void photo3buttonClick() { ShowPhoto(3); }
  void donebuttonClick();
  void autorunbuttonClick();
  // The rest of the start sequence and of the race at once: the same ticks
  // and draws as watching it to the end, then the finish on the screen.
  void skipbuttonClick();
  // One step of the race's clock: the ticks of 10 ms at the pace, and a frame.
  void MMTimerTimer();
  void bforetimerTimer();
  // Ends the wait the start sequence is in and plays on to the next wait.
  void advanceStartSequence();

 private:
  // The start signal, the crowd and the track picture draw from a source of
  // their own, so that showing a race never takes a draw from the game's:
  // the race shown is the race the meeting ran, at any pace, every time.
  SeededRandom cosmetic_{20061};
  bool cosmeticsFromGame_ = false;
  RandomSource& Cosmetic() { return cosmeticsFromGame_ ? Random() : cosmetic_; }
  class Listener;

  void keyPressEvent(QKeyEvent* event) override;

  // Which buttons the window offers: Start before a heat, "Skip to finish"
  // while the start sequence plays or the cows run, the photos and Done
  // once it is run, "Start autorun(s)" before a batch, nothing otherwise.
  enum class Controls { None, Start, Running, Finished, Autoruns };
  // Every button's visibility, from `controls_` alone.
  void UpdateControls();
  void SetControls(Controls controls);

  void BuildControls();
  void LoadLanePictures();
  void LoadCustomPictures();
  void FillPanelAndGrids();
  void PlayStartSteps();
  void WaitStartSequence(int ms);
  void BeginRace();
  void ShowPhoto(int place);
  void SetSprites(const Table<std::int32_t, kLanes>& positions);
  void DrawFrame();
  void PaintChanged();
  void RunFrame();
  void Tick();
  void ShowHost(bool visible);
  // The board's leaders as the race stands.
  void ShowLeaders();

  // From the race model.
  void OnLaneMoved(int lane, int position);
  void OnLaneFinished(int lane, int place);
  void OnLaneStepped(int lane);

  WaveList& waves_;
  HandBackFn handBack_;
  AutorunLoop autorunLoop_;
  RaceBoardTexts board_;
  ShowFn show_;
  QString dataDir_ = "data";
  bool manualClock_ = false;
  bool wholeStartSequence_ = true;
  int autorunCount_ = 0;
  int ticksPerStep_ = 1;
  bool skipping_ = false;  // the rest of the race runs unseen and unheard
  Controls controls_ = Controls::Start;

  RacePictures builtIn_;
  RacePictures pictures_;
  SpritePositions spriteX_{};
  std::array<Table<std::int32_t, kLanes>, 3> photoPositions_{};
  CrowdState crowd_;
  ClockRandom ambientRandom_;
  bool customPictures_ = false;

  QTimer ntimer_;            // the display refresh while the cows run
  QElapsedTimer raceClock_;  // since the race began
  qint64 ticksRun_ = 0;      // ticks due so far, run or let go
  QTimer bforetimer_;
  QTimer startClock_;
  QTimer paintClock_;        // the next display refresh with something to paint
  QElapsedTimer lastPaint_;  // since the last frame was painted
  bool ticking_ = false;
  bool ambientRunning_ = false;
  std::vector<StartStep> startSteps_;
  std::size_t nextStartStep_ = 0;
  bool sequencePending_ = false;
  int pendingWaitMs_ = 0;

  std::unique_ptr<Listener> listener_;
  RaceCommentary commentary_;
  int boardTicks_ = 0;  // ticks since the board was last brought up to date
  LanePalette palette_ = LanePalette::Standard;
};

}  // namespace pastura
