// One whole 50-heat season with ten players, played headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/random.h"
#include "game/services.h"
#include "game/state.h"
#include "meeting/batch_season.h"
#include "meeting/meeting_state.h"

namespace pastura {
namespace {

class SilentDialogs : public DialogPresenter {
 public:
  void PresentMessage(const std::string&) override {}
  bool PresentQuestion(const std::string&) override { return false; }
};

void BM_Season50Heats10Players(benchmark::State& state) {
  SetDialogPresenter(std::make_unique<SilentDialogs>());
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    ResetGameState();
    ResetMeetingState();
    for (int cow = 1; cow <= kCows; ++cow) {
      game.registry[cow].number = static_cast<std::uint8_t>(cow);
      game.registry[cow].skill = static_cast<std::int8_t>(1 + (cow - 1) % 6);
    }
    SetRandomSource(std::make_unique<SeededRandom>(seed++));
    state.ResumeTiming();
    const SeasonResult result = PlaySeason({50, 10, 3, true});
    if (!result.violation.empty()) state.SkipWithError(result.violation.c_str());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Season50Heats10Players)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pastura
