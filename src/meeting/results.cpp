#include "meeting/results.h"

#include <algorithm>
#include <cmath>

#include "events/market.h"
#include "game/numeric.h"

namespace pastura {

std::int32_t AddMoney(std::int32_t money, std::int64_t amount) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{money} + amount, INT32_MIN, INT32_MAX));
}

std::int32_t OwnerPrize(int place, bool doubleUp) {
  static constexpr std::int32_t kPrizes[3] = {20000, 13000, 7000};
  if (place < 1 || place > 3) return 0;
  return kPrizes[place - 1] * (doubleUp ? 2 : 1);
}

void CountHeatResults() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    if (!Table<TCowRecord, kCows>::valid(cow)) continue;
    TCowRecord& c = game.registry[cow];
    switch (game.lanePlace[lane]) {
      case 1:
        ++c.firsts;
        break;
      case 2:
        ++c.seconds;
        break;
      case 3:
        ++c.thirds;
        break;
      case 10:
        ++c.lasts;
        break;
      default:
        break;
    }
    ++c.races;
  }
}

namespace {

// Odds are whole tenths and a stake is the decimal that was typed. A product of
// binary fractions can land a hair beside a half (25 x 2.3 gives 57.4999...,
// 2.3 x 5.0 gives 11.4999...) and then round to the wrong neighbour, so every
// payout is rounded from the exact product of the stake's decimal and the
// odds' tenths.
std::int64_t Tenths(double odds) {
  return std::llround(odds * 10.0);
}

}  // namespace

PayRatio WinRatio(double odds) {
  return {Tenths(odds), 10};
}

PayRatio PlaceRatio(double odds) {
  // Above 1.5 a place pays 0.7 of the odds, otherwise 1.1.
  if (odds > 1.5) return {Tenths(odds) * 7, 100};
  return {11, 10};
}

PayRatio OneTwoRatio(double firstOdds, double secondOdds) {
  return {(Tenths(firstOdds) + Tenths(secondOdds)) * 2, 10};
}

std::int32_t Pays(double stake, PayRatio ratio) {
  return RoundMoneyExact(stake, ratio.num, ratio.den);
}

namespace {

// The stake a paid bet leaves in its table: the stake times the ratio.
double Scaled(double stake, PayRatio ratio) {
  return stake * static_cast<double>(ratio.num) / static_cast<double>(ratio.den);
}

void Note(std::vector<Payout>* paid, const Payout& payout) {
  if (paid) paid->push_back(payout);
}

void PayWinBets(GameState& g, int p, std::vector<Payout>* paid) {
  TPlayerRecord& pl = g.players[p];
  for (int k = 1; k <= kLanes; ++k) {
    if (g.lanePlace[k] != 1 || g.winBetCow[p] != g.lineup[k]) continue;
    const PayRatio ratio = WinRatio(g.laneOdds[k]);
    const std::int32_t payout = Pays(g.winBetAmount[p], ratio);
    g.winBetAmount[p] = Scaled(g.winBetAmount[p], ratio);
    pl.money = AddMoney(pl.money, payout);
    ++pl.winBetsWon;
    Note(paid, {p, PaidKind::Win, g.lineup[k], g.laneOdds[k], payout});
  }
}

void PayPlaceBets(GameState& g, int p, std::vector<Payout>* paid) {
  TPlayerRecord& pl = g.players[p];
  for (int k = 1; k <= kLanes; ++k) {
    const int place = g.lanePlace[k];
    if (place < 1 || place > 3 || g.placeBetCow[p] != g.lineup[k]) continue;
    const PayRatio ratio = PlaceRatio(g.laneOdds[k]);
    const std::int32_t payout = Pays(g.placeBetAmount[p], ratio);
    g.placeBetAmount[p] = Scaled(g.placeBetAmount[p], ratio);
    pl.money = AddMoney(pl.money, payout);
    ++pl.placeBetsWon;
    Note(paid, {p, PaidKind::Place, g.lineup[k], g.laneOdds[k], payout});
  }
}

void PayOneTwoBets(GameState& g, int p, std::vector<Payout>* paid) {
  TPlayerRecord& pl = g.players[p];
  for (int k = 1; k <= kLanes; ++k) {
    if (g.lanePlace[k] != 1 || g.oneTwoFirstCow[p] != g.lineup[k]) continue;
    for (int m = 1; m <= kLanes; ++m) {
      if (g.lanePlace[m] != 2 || g.oneTwoSecondCow[p] != g.lineup[m]) continue;
      const PayRatio ratio = OneTwoRatio(g.laneOdds[k], g.laneOdds[m]);
      const std::int32_t payout = Pays(g.oneTwoAmount[p], ratio);
      g.oneTwoAmount[p] = Scaled(g.oneTwoAmount[p], ratio);
      pl.money = AddMoney(pl.money, payout);
      ++pl.oneTwoBetsWon;
      Note(paid, {p, PaidKind::OneTwo, g.lineup[k], g.laneOdds[k], payout});
    }
  }
}

void PayOwnerPrizes(GameState& g, int p, std::vector<Payout>* paid) {
  TPlayerRecord& pl = g.players[p];
  const int count = std::min<int>(pl.cowCount, kStableListSize);
  for (int k = 1; k <= kLanes; ++k) {
    const std::int32_t prize = OwnerPrize(g.lanePlace[k], g.doubleUpHeat);
    if (prize == 0) continue;
    for (int j = 1; j <= count; ++j) {
      if (pl.cows[j] != g.lineup[k]) continue;
      pl.money = AddMoney(pl.money, prize);
      Note(paid, {p, PaidKind::Prize, g.lineup[k], g.laneOdds[k], prize});
    }
  }
}

}  // namespace

GridText SettleHeat(std::vector<Payout>* paid) {
  // The game state is per thread; it is looked up once, not in every loop.
  GameState& g = game;
  GridText grid{{{"Player", "Won"}}};
  const int n = std::clamp(g.playerCount, 0, kPlayers);
  for (int p = 1; p <= n; ++p) {
    const std::int32_t moneyBefore = g.players[p].money;
    PayWinBets(g, p, paid);
    PayPlaceBets(g, p, paid);
    PayOneTwoBets(g, p, paid);
    PayOwnerPrizes(g, p, paid);
    const std::int64_t won = std::int64_t{g.players[p].money} - moneyBefore;
    grid.rows.push_back({g.players[p].name.str(), std::to_string(won)});
  }
  if (g.currentHeat < g.heatCount) {
    for (int p = 1; p <= n; ++p) {
      TPlayerRecord& pl = g.players[p];
      if (pl.money == 0 && pl.cowCount == 0) pl.money = kBrokeHelp;
    }
  }
  return grid;
}

void RecordRecentPlaces() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    if (!Table<TCowRecord, kCows>::valid(cow)) continue;
    auto& recent = game.registry[cow].recentPlaces;
    for (int i = 10; i >= 2; --i) recent[i] = recent[i - 1];
    recent[1] = static_cast<std::int8_t>(game.lanePlace[lane]);
  }
}

ResultsPageData EnterResultsPage() {
  ResultsPageData data;
  CountHeatResults();
  if (!game.autorunMode) {
    data.whoWon = SettleHeat(&data.paid);
    data.whoWonFilled = true;
    auto& kept = meeting.whoWonRows;
    if (kept.size() < data.whoWon.rows.size()) kept.resize(data.whoWon.rows.size());
    std::copy(data.whoWon.rows.begin(), data.whoWon.rows.end(), kept.begin());
  }
  RecordRecentPlaces();
  DriftSkills();
  return data;
}

LeaveResultsData LeaveResults() {
  LeaveResultsData data;
  if (game.currentHeat < game.heatCount) {
    if (meeting.options.news) {
      RunNewsItems([&data](const NewsItem& item) {
        if (meeting.options.shown) data.news.push_back(item);
      });
      data.marketNews = RunComputerMarket();
    } else {
      // No news in this meeting: the heat is known and ranked all the same.
      game.lastHeatKnown = true;
      RecordHeatRanks();
    }
    data.next = Page::InGameMenu;
  } else {
    data.next = Page::End;
  }
  return data;
}

}  // namespace pastura
