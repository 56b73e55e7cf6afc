// The balance simulator: seasons per second on one thread and on two.
#include <benchmark/benchmark.h>

#include "sim/season_sim.h"

namespace pastura::sim {
namespace {

// Batches of 20 seasons of 50 heats (four bettors, four computer players),
// on the number of threads given; items are seasons.
void BM_SimSeasons(benchmark::State& state) {
  SimConfig config;
  const auto threads = static_cast<unsigned>(state.range(0));
  std::uint32_t seed = 1;
  for (auto _ : state) {
    config.seed = seed++;
    benchmark::DoNotOptimize(RunSeasons(config, 20, threads));
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_SimSeasons)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pastura::sim
