// One frame of the 3D race as the window makes it: a tick of the race, the
// cows placed, the camera put, the scene moved, rendered with OpenGL at
// 640 x 480 and read back, then painted into the window's 640 x 480, or
// scaled into a full screen of 1920 x 1080. Needs an X server with Mesa
// (run under xvfb-run; the software renderer is what the budget is for).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/random.h"
#include "platform/picture_scale.h"
#include "platform/process_setup.h"
#include "race/race3d_run.h"
#include "race/race3d_scene_qt.h"

namespace pastura {
namespace {

// The 3D race's scene, a race run over it and the renderer: each Step is a
// frame as the window makes it, the race ticked, the cows placed, the camera
// put, the scene moved and rendered at 640 x 480 and read back.
class RaceFrames {
 public:
  RaceFrames() : frames_(BuildRaceScene(scene_, PASTURA_SOURCE_DIR "/data/")) {
    SetRandomSource(std::make_unique<SeededRandom>(5));
    for (int lane = 1; lane <= kLanes; ++lane) {
      game.lineup[lane] = lane;
      game.registry[lane].skill = 3;
    }
  }
  // False when no OpenGL context can be had.
  bool Ready() { return renderer_.Render(scene_); }
  void Step(benchmark::State& state) {
    if (!run_.started() || run_.over()) {
      state.PauseTiming();
      run_.Reset();
      run_.Start();
      state.ResumeTiming();
    }
    run_.Frame(nullptr);
    for (int lane = 1; lane <= kLanes; ++lane) PlaceCow(frames_, lane, run_.position(lane));
    PutRaceCamera(scene_, FollowShot(LeadingGroupCentre(run_.race())));
    scene_.Move(0.05f);
    renderer_.Render(scene_);
  }
  const OffscreenSceneRenderer& renderer() const { return renderer_; }

 private:
  Scene scene_;
  RaceSceneFrames frames_;
  OffscreenSceneRenderer renderer_;
  Race3dRun run_;
};

void BM_Race3dFrame(benchmark::State& state) {
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  RaceFrames race;
  // What the window paints: the picture, scaled to the screen when it fills one.
  QImage screen(size, QImage::Format_RGB32), scaled;
  if (!race.Ready()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  for (auto _ : state) {
    race.Step(state);
    QPainter painter(&screen);
    PaintFittedPicture(painter, race.renderer().picture(), screen.rect(), &scaled);
  }
  state.counters["draw_calls"] = race.renderer().renderer().drawCalls();
}

// CPU time of the whole process for one frame (Mesa and Qt both draw on
// worker threads of their own): the 640 x 480 render alone (0), and with the
// picture scaled with filtering into the 1440 x 1080 a 1920 x 1080 screen
// shows, as the game's scaled view paints it (1): through a painter that
// scales by 2.25.
void BM_Race3dFrameCpu(benchmark::State& state) {
  const bool scaled = state.range(0) != 0;
  RaceFrames race;
  QImage screen(1440, 1080, QImage::Format_RGB32), scaledPicture;
  if (!race.Ready()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  for (auto _ : state) {
    race.Step(state);
    if (scaled) {
      QPainter painter(&screen);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.scale(2.25, 2.25);
      PaintFittedPicture(painter, race.renderer().picture(), QRect(0, 0, 640, 480), &scaledPicture);
    }
  }
}
BENCHMARK(BM_Race3dFrameCpu)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The scaling alone, a 640 x 480 frame to the 1440 x 1080 a 1920 x 1080
// screen shows: on the calling thread (0), and in two halves beside the
// helper thread as the window does it (1). CPU time of the whole process.
void BM_ScaleFrameToScreen(benchmark::State& state) {
  std::vector<std::uint32_t> frame(640 * 480), screen(1440 * 1080);
  std::uint32_t seed = 1;
  for (std::uint32_t& p : frame) p = seed = seed * 1664525u + 1013904223u;
  const PixelsView from{frame.data(), 640, 480, 640};
  const PixelsSpan to{screen.data(), 1440, 1080, 1440};
  for (auto _ : state) {
    if (state.range(0) != 0) {
      ScaleBilinearBeside(from, to);
    } else {
      ScaleBilinear(from, to);
    }
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(BM_ScaleFrameToScreen)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Wall time: Mesa draws on worker threads of its own. Reading the picture
// back waits for them.
BENCHMARK(BM_Race3dFrame)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pastura

int main(int argc, char** argv) {
  pastura::PrepareGameProcess();  // as the game does
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
