// The 3D window `TForm6`. In race mode (sceneMode 1) it shows a heat as ten
// cows running along their lanes in front of a grandstand: the camera drifts
// before Start, looks down from a fixed point during the race, and the model
// advances one tick per drawn frame; `racefinish` fills as cows come home
// and Done hands back to the main window with every place given out.
//
// Time is injected: with the real clock a timer draws frame after frame;
// with the manual clock nothing runs by itself and a test calls
// `DXTimerTimer` once per frame.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/scene3d.h"
#include "race/race3d_run.h"
#include "race/race3d_scene.h"

class QPushButton;
class QTableWidget;

namespace pastura {

class SceneView;

class TForm6 : public QWidget {
  Q_OBJECT

 public:
  // What Done does once the window has given up the screen.
  using HandBackFn = std::function<void()>;

  explicit TForm6(QWidget* parent = nullptr);
  ~TForm6() override;

  void setHandBack(HandBackFn handBack) { handBack_ = std::move(handBack); }
  // Where the meshes and textures are read from (ending in '/').
  void setDataDirectory(const QString& dir) { dataDir_ = dir; }
  void setManualClock(bool manual) { manualClock_ = manual; }

  // Initialises the display for the current sceneMode (race mode builds the
  // race scene), shows the window centred and runs FormActivate.
  void Open();

  const Scene* scene() const { return scene_.get(); }
  const RaceSceneFrames& sceneFrames() const { return frames_; }
  const Race3dRun& run() const { return run_; }
  bool frameTimerRunning() const { return timerRunning_; }

  SceneView* DXDraw3d = nullptr;
  QPushButton* start3dbutton = nullptr;
  QPushButton* done3dbutton = nullptr;
  QTableWidget* racefinish = nullptr;

 public slots:
  void FormActivate();
  void start3dbuttonClick();
  void done3dbuttonClick();
  // One frame.
  void DXTimerTimer();

 private:
  class Listener;

  void BuildControls();
  void DXDraw3dInitialize();
  void InitRace();
  void StartFrameTimer();
  void StopFrameTimer();
  void OnFrameSwapped();
  void OnLaneFinished(int lane, int place);

  HandBackFn handBack_;
  QString dataDir_ = QStringLiteral("data/");
  bool manualClock_ = false;
  std::unique_ptr<Scene> scene_;
  RaceSceneFrames frames_;
  Race3dRun run_;
  QTimer DXTimer;
  bool timerRunning_ = false;
  std::unique_ptr<Listener> listener_;
};

}  // namespace pastura
