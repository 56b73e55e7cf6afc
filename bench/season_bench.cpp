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

// A ten-human season whose players trade all they can between heats: every
// cow of theirs sold, then every cow on the market tried. The busiest game a
// room of real players sends; its counts bound what a followed log may hold.
std::string LogOfTradingSeason(std::uint32_t seed) {
  ResetGameState();
  ResetMeetingState();
  MakeFreshRegistry();
  SetRandomSource(std::make_unique<SeededRandom>(seed));
  std::mt19937 typing(seed);
  std::string log;
  MeetingOptions options = QuietSeason();
  options.keepLog = true;
  auto trade = [] {
    for (int seat = 1; seat <= game.playerCount; ++seat) {
      for (int k = std::min<int>(game.players[seat].cowCount, kStableListSize); k >= 1; --k) {
        Action sell = Act(ActionKind::SellCow, seat);
        sell.text = game.registry[game.players[seat].cows[k]].name.str();
        Apply(sell);
      }
      for (int cow = 1; cow <= kCows; ++cow) {
        Action buy = Act(ActionKind::BuyCow, seat);
        buy.text = game.registry[cow].name.str();
        Apply(buy);
      }
    }
    return std::string();
  };
  PlaySeason(
      {50, 10, 10, true}, [&typing] { TypedBets(typing); }, trade, options,
      [&log](const Outcome&) { log = GameLogText(); });
  return log;
}

void BM_TradingSeasonLog(benchmark::State& state) {
  SetDialogPresenter(std::make_unique<SilentDialogs>());
  std::string log;
  for (auto _ : state) log = LogOfTradingSeason(3);
  int actions = 0, inHeat = 0, mostInHeat = 0;
  std::istringstream lines(log);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    ++actions;
    mostInHeat = std::max(mostInHeat, ++inHeat);
    if (line.find("\"continue\"") != std::string::npos) inHeat = 0;
  }
  state.counters["actions"] = actions;
  state.counters["most_in_a_heat"] = mostInHeat;
  state.counters["bytes"] = static_cast<double>(log.size());
}
BENCHMARK(BM_TradingSeasonLog)->Unit(benchmark::kMillisecond)->Iterations(1);

// The worst a room can send within its 16 MB: a game's start, then the
// shortest action the rules take, over and over (a purchase of no cow).
// Argument 0: all of it after the first heat; 1: as many as a followed log
// may hold between each two heats of a 50-heat game, up to its bound in all.
void BM_FollowHostileLog(benchmark::State& state) {
  SetDialogPresenter(std::make_unique<SilentDialogs>());
  const std::string season = LogOfSeason(7);
  const std::string pad = ActionToJson(Act(ActionKind::BuyCow, 1)) + "\n";
  const FollowLimits limits;
  std::string log;
  std::istringstream lines(season);
  int actions = 0;
  int heats = 0;
  for (std::string line; std::getline(lines, line);) {
    log += line + "\n";
    // After the last heat's end there is no market.
    if (line.find("\"continue\"") == std::string::npos || ++heats == 50) continue;
    if (state.range(0) == 0) {
      while (log.size() + pad.size() <= kMaxRoomMessageBytes - 64) log += pad;
      break;
    }
    for (int i = 0; i < limits.actionsPerHeat - 20 && actions < limits.actions - 2000; ++i) {
      log += pad;
      ++actions;
    }
  }
  Message m;
  m.type = MessageType::Log;
  m.text = log;
  std::string error;
  for (auto _ : state) {
    TableFollower follower;
    error = follower.Take(m).error;
  }
  state.counters["bytes"] = static_cast<double>(log.size());
  state.counters["refused"] = error.empty() ? 0 : 1;
  state.SetLabel(error.substr(0, 120));
}
BENCHMARK(BM_FollowHostileLog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pastura
