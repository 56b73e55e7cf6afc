// The 3D window `TForm6`. In race mode (game.sceneMode 1) it shows a heat as ten
// cows running along their lanes in front of a grandstand: the camera drifts
// before Start, follows the leading group during the race while a board names
// the leaders, and the model
// advances one tick per drawn frame; `racefinish` fills as cows come home
// and Done hands back to the main window with every place given out.
//
// In intro mode (game.sceneMode 2) and credits mode (game.sceneMode 5) it shows the
// title sequence and the thank-you scroller instead (intro3d_window.cpp);
// Escape or Space, or the end of the intro music, hands back to the main
// menu.
//
// Time is injected: with the real clock a timer draws frame after frame;
// with the manual clock nothing runs by itself and a test calls
// `DXTimerTimer` once per frame.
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

#include "platform/scene3d_qt.h"
#include "race/intro3d_cues.h"
#include "race/lane_cloths.h"
#include "race/race3d_run.h"
#include "race/race3d_scene_qt.h"
#include "race/race_board.h"
#include "race/race_commentary.h"
#include "race/race_pace.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace pastura {

class SceneView;
class SceneOverlay;
class IntroMusic;
class WaveList;

// TForm6 is the name the older code and the tests know the 3D window by.
class SceneWindow3d;
using TForm6 = SceneWindow3d;

class SceneWindow3d : public QWidget {
  Q_OBJECT

 public:
  // What Done does once the window has given up the screen.
  using HandBackFn = std::function<void()>;

  explicit SceneWindow3d(QWidget* parent = nullptr);
  ~SceneWindow3d() override;

  void setHandBack(HandBackFn handBack) { handBack_ = std::move(handBack); }
  // Asked before the window closes (window manager, Alt+F4); false keeps it
  // open. `closed` runs once it has closed.
  void setCloseGuard(std::function<bool()> guard, HandBackFn closed) {
    closeGuard_ = std::move(guard);
    closed_ = std::move(closed);
  }
  // Where the meshes and textures are read from (ending in '/').
  void setDataDirectory(const QString& dir) { dataDir_ = dir; }
  // The result grid's rows as the cows come home.
  void setBoardTexts(RaceBoardTexts texts) { board_ = std::move(texts); }
  // The colours of the lanes' tags, which carry their numbers over the cows
  // (the player's setting); takes effect at the next race.
  void setLanePalette(LanePalette palette) { palette_ = palette; }
  // Where lane `lane`'s tag is drawn in the last frame (640 x 480); empty
  // when it is off the picture.
  QRect laneTagRect(int lane) const;
  void setManualClock(bool manual) { manualClock_ = manual; }
  // How fast the race is shown: at the fast pace a drawn frame runs two ticks.
  void setPace(RacePace pace) { ticksPerFrame_ = TicksPerStep(pace); }
  // What ending the intro or credits does once the window has given up the
  // screen.
  void setIntroHandBack(HandBackFn handBack) { introHandBack_ = std::move(handBack); }
  // The intro music file (the one the main window checked for).
  void setIntroMusicFile(const QString& file) { introMusicFile_ = file; }
  // Replace the SDL music and wave list (tests).
  void setIntroMusic(std::unique_ptr<IntroMusic> music);
  void setSceneWaves(std::unique_ptr<WaveList> waves);

  // Initialises the display for the current game.sceneMode (race mode builds the
  // race scene), shows the window centred and runs FormActivate.
  void Open();

  const Scene* scene() const { return scene_.get(); }
  const RaceSceneFrames& sceneFrames() const { return frames_; }
  const Race3dRun& run() const { return run_; }
  bool frameTimerRunning() const { return timerRunning_; }
  const SceneOverlay* overlay() const { return overlay_; }
  const IntroCues* introCues() const { return intro_.get(); }
  const CreditsCues* creditsCues() const { return credits_.get(); }
  bool introRunning() const { return introRunning_; }

  SceneView* DXDraw3d = nullptr;
  QPushButton* start3dbutton = nullptr;
  QPushButton* done3dbutton = nullptr;
  QPushButton* skip3dbutton = nullptr;  // "Skip to finish" while the cows run
  QTableWidget* racefinish = nullptr;
  QLabel* orderboard = nullptr;  // the leaders while the cows run
  QLabel* finishcall = nullptr;  // the winner, once home

 public slots:
  void FormActivate();
  void start3dbuttonClick();
  void done3dbuttonClick();
  // The rest of the race at once, with the same ticks and draws, and the
  // cows shown at the finish.
  void skip3dbuttonClick();
  // One frame.
  void DXTimerTimer();
  // Ends the intro or credits and hands back to the main menu.
  void killintro();

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Listener;

  // What the window offers: nothing over the intro and the credits; Start
  // and Done before a heat starts; Done and the result grid once it runs,
  // and "Skip to finish" until the cows are in.
  enum class Controls { Scene, RaceBeforeStart, RaceStarted };
  // The buttons' and the result grid's visibility, from `controls_` alone.
  void UpdateControls();
  void SetControls(Controls controls);

  void BuildControls();
  void DXDraw3dInitialize();
  void InitRace();
  void InitIntro(bool credits);
  void IntroTimer();
  void DrawIntroFrame();
  void DrawCreditsFrame();
  void MoveSmallCow();
  void FlipIntro();
  WaveList& sceneWaves();
  IntroMusic& introMusic();
  void StartFrameTimer();
  void StopFrameTimer();
  void OnFrameShown();
  void OnLaneFinished(int lane, int place);
  // What a screen reader is told after a tick: a quarter's leaders.
  void SayAfterTick();
  // Every cow is home: the finishing order is said and Done takes the focus.
  void SayFinish();
  // The board names the cows in front now.
  void ShowLeaders();

  RaceBoardTexts board_;
  RaceCommentary commentary_;
  LanePalette palette_ = LanePalette::Standard;
  std::array<QPixmap, kLanes> laneTags_{};
  // Draws the lanes' tags over the cows where the camera now sees them.
  void PlaceLaneTags();
  Controls controls_ = Controls::RaceBeforeStart;
  int ticksPerFrame_ = 1;
  HandBackFn handBack_;
  std::function<bool()> closeGuard_;
  HandBackFn closed_;
  QString dataDir_ = QStringLiteral("data/");
  bool manualClock_ = false;
  std::unique_ptr<Scene> scene_;
  RaceSceneFrames frames_;
  Race3dRun run_;
  CameraShot shot_;  // where the race camera is now, easing after the leaders
  int boardFrames_ = 0;
  QTimer DXTimer;
  QElapsedTimer frameClock_;  // since the current frame began
  bool timerRunning_ = false;
  std::unique_ptr<Listener> listener_;

  // Intro and credits.
  HandBackFn introHandBack_;
  QString introMusicFile_ = QStringLiteral("data/intro.wav");
  SceneOverlay* overlay_ = nullptr;
  std::vector<QPixmap> introPictures_;  // cowsus, logo, twinkle1..5
  std::unique_ptr<IntroMusic> introMusic_;
  std::unique_ptr<WaveList> sceneWaves_;
  std::unique_ptr<IntroCues> intro_;
  std::unique_ptr<CreditsCues> credits_;
  Frame* introLight_ = nullptr;
  Frame* bigCow_ = nullptr;
  Frame* smallCow_ = nullptr;
  std::shared_ptr<Mesh> smallCowMesh_;
  bool introRunning_ = false;
  bool musicStarted_ = false;
  bool musicPlays_ = false;
  bool introFlipped_ = false;
};

}  // namespace pastura
