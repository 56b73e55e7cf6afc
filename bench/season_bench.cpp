// One whole 50-heat season with ten players, played headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

#include "game/random.h"
#include "game/registry_file.h"
#include "game/services.h"
#include "game/state.h"
#include "meeting/batch_season.h"
#include "meeting/game_log.h"
#include "meeting/meeting_state.h"
#include "net/table_follower.h"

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

// A season's bets as players type them: from a generator of their own, so
// that the game's draws are the game's alone and its log replays it.
void TypedBets(std::mt19937& typing) {
  Action bet = Act(ActionKind::PlaceBet, game.currentPlayer);
  bet.number = UniformFromEngine(typing, 1, 3);
  bet.text = std::to_string(UniformFromEngine(typing, 1, 10));
  bet.text3 = std::to_string(UniformFromEngine(typing, 100, 3000));
  Apply(bet);
}

// The same season played, and replayed from its log: the engine's actions
// read back from JSON lines against the season's own play.
std::string LogOfSeason(std::uint32_t seed) {
  ResetGameState();
  ResetMeetingState();
  MakeFreshRegistry();
  SetRandomSource(std::make_unique<SeededRandom>(seed));
  std::mt19937 typing(seed);
  std::string log;
  MeetingOptions options = QuietSeason();
  options.keepFiles = true;  // the log, kept whole before the game ends
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pastura-bench-log";
  std::filesystem::create_directories(folder);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  // The log as it stands after each heat's "continue", the last one's too.
  PlaySeason(
      {50, 10, 3, true}, [&typing] { TypedBets(typing); }, {}, options,
      [&log](const Outcome&) { log = GameLogText(); });
  std::filesystem::current_path(old);
  std::filesystem::remove_all(folder);
  return log;
}

void BM_Season50HeatsTyped(benchmark::State& state) {
  SetDialogPresenter(std::make_unique<SilentDialogs>());
  for (auto _ : state) {
    state.PauseTiming();
    ResetGameState();
    ResetMeetingState();
    MakeFreshRegistry();
    SetRandomSource(std::make_unique<SeededRandom>(7));
    std::mt19937 typing(7);
    state.ResumeTiming();
    const SeasonResult result = PlaySeason({50, 10, 3, true}, [&typing] { TypedBets(typing); });
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Season50HeatsTyped)->Unit(benchmark::kMillisecond);

void BM_Replay50HeatLog(benchmark::State& state) {
  SetDialogPresenter(std::make_unique<SilentDialogs>());
  const std::string log = LogOfSeason(7);
  for (auto _ : state) {
    std::istringstream in(log);
    const ReplayResult result = ReplayGameLog(in, {});
    if (!result.ok) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Replay50HeatLog)->Unit(benchmark::kMillisecond);

// The sound device as the game has it: a restart is what the replay must
// never do (one took about 50 ms).
class CountingSound : public WavePlayer {
 public:
  void Play(const std::string&) override { ++calls; }
  void Stop(const std::string&) override { ++calls; }
  void Reset() override { ++calls; }
  int calls = 0;
};

// A joining screen catching up on 500 heats: the host's logs of ten 50-heat
// seasons of ten players, each taken whole as a room sends it.
void BM_Follow500Heats(benchmark::State& state) {
  SetDialogPresenter(std::make_unique<SilentDialogs>());
  std::vector<Message> logs;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    Message log;
    log.type = MessageType::Log;
    log.text = LogOfSeason(seed);
    logs.push_back(std::move(log));
  }
  auto sound = std::make_unique<CountingSound>();
  CountingSound* counted = sound.get();
  SetWavePlayer(std::move(sound));
  for (auto _ : state) {
    for (const Message& log : logs) {
      TableFollower follower;
      const FollowStep step = follower.Take(log);
      if (!step.reloaded) state.SkipWithError(step.error.c_str());
      benchmark::DoNotOptimize(step);
    }
  }
  state.counters["sounds"] = counted->calls;
  SetWavePlayer(nullptr);
}
BENCHMARK(BM_Follow500Heats)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pastura
