// The balance simulator's seasons: whole games played headless with the
// game's own rules (line-up, odds, the computer players' bets, settlement,
// the race model, skills drift, news and the computer market), four simple
// human bettors beside the computer players, and tallies of what happened.
//
// Every tally is a whole number (returns in thousandths of a stake), so the
// sum over seasons is the same in whatever order workers add them up: a run
// is reproducible per seed whatever the number of threads.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace pastura::sim {

enum BetKindIndex { kWinBet = 0, kPlaceBet = 1, kOneTwoBet = 2, kBetKinds = 3 };

// Odds bands by the odds of the cow bet on (the first cow of a one-two).
constexpr int kOddsBands = 6;
extern const std::array<double, kOddsBands + 1> kBandEdges;  // lower edges; last is +inf
int OddsBand(double odds);
std::string BandName(int band);

// The human bettors: one win bet of kStrategyStake a heat each.
enum Strategy { kFavourite = 0, kLongestOdds = 1, kRandomLane = 2, kNoBets = 3, kStrategies = 4 };
const char* StrategyName(int strategy);
constexpr int kStrategyStake = 1000;

struct BetTally {
  std::int64_t bets = 0;           // unit stakes
  std::int64_t hits = 0;           // bets that paid
  std::int64_t returnedMilli = 0;  // paid back, in thousandths of a stake
  double Return() const {
    return bets ? static_cast<double>(returnedMilli) / 1000.0 / static_cast<double>(bets) : 0;
  }
  bool operator==(const BetTally&) const = default;
};

struct SkillTally {
  std::int64_t runs = 0, wins = 0, places = 0, lasts = 0;  // places: first three
  bool operator==(const SkillTally&) const = default;
};

struct MoneyTally {
  std::int64_t players = 0;
  std::int64_t startSum = 0;
  std::int64_t endSum = 0;
  std::int64_t broke = 0;  // ended with less than they started with
  std::int64_t minEnd = INT32_MAX;
  std::int64_t maxEnd = INT32_MIN;
  double MeanEnd() const {
    return players ? static_cast<double>(endSum) / static_cast<double>(players) : 0;
  }
  double MeanStart() const {
    return players ? static_cast<double>(startSum) / static_cast<double>(players) : 0;
  }
  bool operator==(const MoneyTally&) const = default;
};

struct SeasonStats {
  std::int64_t seasons = 0;
  std::int64_t heats = 0;
  // Every lane (and every ordered pair of lanes) of every heat taken as a
  // unit bet: what a player gets back on each kind, by odds band.
  std::array<std::array<BetTally, kOddsBands>, kBetKinds> bets{};
  std::array<SkillTally, 7> skills{};  // by skill 1..6 at the start of the race
  std::array<MoneyTally, kStrategies> humans{};
  MoneyTally computers{};

  BetTally KindTotal(int kind) const;
  void Merge(const SeasonStats& other);
  bool operator==(const SeasonStats&) const = default;
};

struct SimConfig {
  int heats = 50;     // 5, 10, 20, 30 or 50
  int computers = 4;  // computer players beside the four human bettors (0..6)
  bool randomCow = true;
  std::uint32_t seed = 1;
};

// The seed of season `index` of a run with `seed`.
std::uint32_t SeasonSeed(std::uint32_t seed, std::uint64_t index);

// Tallies the heat just raced (after the race, before the results page):
// every bet kind on every lane, and the skills' places.
void AccountHeat(SeasonStats& stats);

// Plays one whole season on this thread with its own random source, dialogs
// and hooks, and adds it to `stats`. The game state of this thread is reset.
void PlaySimSeason(const SimConfig& config, std::uint32_t seasonSeed, SeasonStats& stats);

// Plays `seasons` seasons on `threads` workers (std::jthread), one season per
// task. `done` counts finished seasons as they come in.
SeasonStats RunSeasons(const SimConfig& config, std::uint64_t seasons, unsigned threads,
                       std::atomic<std::uint64_t>* done = nullptr);

}  // namespace pastura::sim
