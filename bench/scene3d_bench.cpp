// One frame of the 3D race as the window makes it: a tick of the race, the
// cows placed, the camera put, the scene moved, rendered with OpenGL at
// 640 x 480 and read back, then painted into the window's 640 x 480, or
// scaled into a full screen of 1920 x 1080. Needs an X server with Mesa
// (run under xvfb-run; the software renderer is what the budget is for).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "game/random.h"
#include "race/race3d_run.h"
#include "race/race3d_scene.h"

namespace pastura {
namespace {

void BM_Race3dFrame(benchmark::State& state) {
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Scene scene;
  const RaceSceneFrames frames = BuildRaceScene(scene, PASTURA_SOURCE_DIR "/data/");
  OffscreenSceneRenderer renderer;
  // What the window paints: the picture, scaled to the screen when it fills one.
  QImage screen(size, QImage::Format_RGB32);
  SetRandomSource(std::make_unique<SeededRandom>(5));
  for (int lane = 1; lane <= kLanes; ++lane) {
    game.lineup[lane] = lane;
    game.registry[lane].skill = 3;
  }
  if (!renderer.Render(scene)) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  Race3dRun run;
  for (auto _ : state) {
    if (!run.started() || run.over()) {
      state.PauseTiming();
      run.Reset();
      run.Start();
      state.ResumeTiming();
    }
    run.Frame(nullptr);
    for (int lane = 1; lane <= kLanes; ++lane) PlaceCow(frames, lane, run.position(lane));
    PutRaceCamera(scene, frames);
    scene.Move(0.05f);
    renderer.Render(scene);
    QPainter painter(&screen);
    PaintFittedPicture(painter, renderer.picture(), screen.rect());
  }
  state.counters["draw_calls"] = renderer.renderer().drawCalls();
}
// CPU time of the whole process for one frame (Mesa and Qt both draw on
// worker threads of their own): the 640 x 480 render alone (0), and with the
// picture scaled with filtering into the 1440 x 1080 a 1920 x 1080 screen
// shows, as the game's scaled view paints it (1).
void BM_Race3dFrameCpu(benchmark::State& state) {
  const bool scaled = state.range(0) != 0;
  const QSize size(1440, 1080);
  Scene scene;
  const RaceSceneFrames frames = BuildRaceScene(scene, PASTURA_SOURCE_DIR "/data/");
  OffscreenSceneRenderer renderer;
  QImage screen(size, QImage::Format_RGB32);
  SetRandomSource(std::make_unique<SeededRandom>(5));
  for (int lane = 1; lane <= kLanes; ++lane) {
    game.lineup[lane] = lane;
    game.registry[lane].skill = 3;
  }
  if (!renderer.Render(scene)) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  Race3dRun run;
  for (auto _ : state) {
    if (!run.started() || run.over()) {
      state.PauseTiming();
      run.Reset();
      run.Start();
      state.ResumeTiming();
    }
    run.Frame(nullptr);
    for (int lane = 1; lane <= kLanes; ++lane) PlaceCow(frames, lane, run.position(lane));
    PutRaceCamera(scene, frames);
    scene.Move(0.05f);
    renderer.Render(scene);
    if (scaled) {
      QPainter painter(&screen);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.scale(2.25, 2.25);
      painter.drawImage(0, 0, renderer.picture());
    }
  }
}
BENCHMARK(BM_Race3dFrameCpu)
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
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
