// One frame of the 3D race drawn with OpenGL into an offscreen 640 x 480
// target: a tick of the race, the cows placed, the camera put, the scene
// moved and rendered, finished with glFinish. Needs an X server with Mesa
// (run under xvfb-run; the software renderer is what the budget is for).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <memory>

#include "game/random.h"
#include "race/race3d_run.h"
#include "race/race3d_scene.h"

namespace pastura {
namespace {

void BM_Race3dFrame(benchmark::State& state) {
  QOffscreenSurface surface;
  QSurfaceFormat format;
  format.setDepthBufferSize(24);
  surface.setFormat(format);
  surface.create();
  QOpenGLContext context;
  context.setFormat(format);
  if (!context.create() || !context.makeCurrent(&surface)) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  {
    QOpenGLFramebufferObject fbo(640, 480, QOpenGLFramebufferObject::Depth);
    fbo.bind();
    Scene scene;
    const RaceSceneFrames frames = BuildRaceScene(scene, PASTURA_SOURCE_DIR "/data/");
    SceneRenderer renderer;
    SetRandomSource(std::make_unique<SeededRandom>(5));
    for (int lane = 1; lane <= kLanes; ++lane) {
      game.lineup[lane] = lane;
      game.registry[lane].skill = 3;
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
      renderer.Render(scene, 640, 480);
      context.functions()->glFinish();
    }
    renderer.Release();
    fbo.release();
  }
  context.doneCurrent();
}
// Wall time: Mesa draws on worker threads of its own.
BENCHMARK(BM_Race3dFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pastura

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
