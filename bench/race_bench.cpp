// One race start to finish, and a batch of 999 autoruns (without the write of
// the registry that follows a batch).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/random.h"
#include "game/state.h"
#include "meeting/autorun.h"
#include "meeting/lineup_odds.h"
#include "race/race_model.h"

namespace pastura {
namespace {

void SetUpRegistry() {
  ResetGameState();
  for (int cow = 1; cow <= kCows; ++cow) {
    game.registry[cow].number = static_cast<std::uint8_t>(cow);
    game.registry[cow].skill = static_cast<std::int8_t>(1 + (cow - 1) % 6);
  }
  SetRandomSource(std::make_unique<SeededRandom>(1997));
}

// One line-up with its modifiers; every iteration runs a new race of it.
void SetUpHeat() {
  SetUpRegistry();
  DrawLineup();
  DrawConditions();
  ConvertConditions();
}

// A race as autoruns and headless seasons run it: start to raceState 1.
void BM_OneRace(benchmark::State& state) {
  SetUpHeat();
  for (auto _ : state) {
    StartRace();
    RunRaceToEnd();
    benchmark::DoNotOptimize(game.lanePlace);
  }
}
BENCHMARK(BM_OneRace)->Repetitions(5)->ReportAggregatesOnly(true);

// The same race tick after tick, as the race windows drive it.
void BM_OneRaceTickByTick(benchmark::State& state) {
  SetUpHeat();
  std::int64_t ticks = 0;
  for (auto _ : state) {
    StartRace();
    while (game.race.raceState == 2) {
      RaceTick();
      ++ticks;
    }
    benchmark::DoNotOptimize(game.lanePlace);
  }
  state.counters["ticks/race"] =
      benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OneRaceTickByTick)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_999Autoruns(benchmark::State& state) {
  SetUpRegistry();
  for (auto _ : state) {
    RunAutorunRaces(999);
    benchmark::DoNotOptimize(game.registry);
  }
}
BENCHMARK(BM_999Autoruns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pastura
