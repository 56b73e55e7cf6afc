// One frame of the 2D race at 640 x 480: black, the track, ten cows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "race/race2d_frame.h"
#include "race/race2d_pictures.h"

namespace {

void BM_Race2dFrame(benchmark::State& state) {
  const pastura::RacePictures pictures = pastura::BuiltInRacePictures();
  pastura::SpritePositions positions{};
  QImage frame(pastura::kRaceWidth, pastura::kRaceHeight, QImage::Format_RGB32);
  int tick = 0;
  for (auto _ : state) {
    // The cows spread out over the track as a race would have them.
    for (int lane = 0; lane < pastura::kLanes; ++lane) {
      positions[static_cast<std::size_t>(lane)] = 4 + (tick * (lane + 3) / 8) % 581;
    }
    ++tick;
    pastura::RenderRaceFrame(frame, pictures, positions);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_Race2dFrame)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
