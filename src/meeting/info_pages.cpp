#include "meeting/info_pages.h"

#include <algorithm>

#include "game/services.h"
#include "meeting/bet.h"
#include "meeting/lineup_odds.h"

namespace pastura {

namespace {

int PlayersInPlay() {
  return std::clamp(game.playerCount, 0, kPlayers);
}

std::string OwnerName(int cow) {
  return Table<TCowRecord, kCows>::valid(cow) ? PlayerName(game.market[cow].owner) : std::string();
}

std::string CowName(int cow) {
  return Table<TCowRecord, kCows>::valid(cow) ? game.registry[cow].name.str() : std::string();
}

}  // namespace

std::string MenuHeatLabel() {
  return "Heat " + std::to_string(game.currentHeat + 1) + " of " + std::to_string(game.heatCount);
}

GridText StandingsGrid() {
  GridText grid{{{"Pos.", "Name", "Fortune", "Cash", "Win", "Place", "1,2"}}};
  for (int k = 1; k <= PlayersInPlay(); ++k) {
    const int p = game.standings[k];
    if (!Table<TPlayerRecord, kPlayers>::valid(p)) continue;
    const TPlayerRecord& pl = game.players[p];
    grid.rows.push_back({std::to_string(k), pl.name.str(), std::to_string(game.fortunes[k]),
                         std::to_string(pl.money), std::to_string(pl.winBetsWon),
                         std::to_string(pl.placeBetsWon), std::to_string(pl.oneTwoBetsWon)});
  }
  return grid;
}

MenuPageData EnterMenuPage() {
  MenuPageData data;
  data.heatLabel = MenuHeatLabel();
  ComputeStandings();
  data.standings = StandingsGrid();
  return data;
}

GridText BetsMadeGrid() {
  GridText grid{{{"Player", "Place", "Win", "1,2"}}};
  for (int p = 1; p <= PlayersInPlay(); ++p) {
    grid.rows.push_back(
        {PlayerName(p), BetSummary(game.placeBetCow[p], game.placeBetAmount[p]),
         BetSummary(game.winBetCow[p], game.winBetAmount[p]),
         OneTwoSummary(game.oneTwoFirstCow[p], game.oneTwoSecondCow[p], game.oneTwoAmount[p])});
  }
  return grid;
}

GridText ConditionsGrid() {
  GridText grid{{{"Owner", "Num.", "Cow", "Condition"}}};
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    grid.rows.push_back({OwnerName(cow), std::to_string(lane), CowName(cow),
                         ConditionText(game.laneCondition[lane])});
  }
  return grid;
}

std::vector<std::string> PlayerListLines() {
  std::vector<std::string> lines;
  for (int p = 1; p <= PlayersInPlay(); ++p) {
    lines.push_back(std::to_string(p) + ". " + PlayerName(p));
  }
  return lines;
}

int PlayerOfStandingsRow(int row) {
  if (!Table<std::int32_t, kPlayers>::valid(row)) return 0;
  const int p = game.standings[row];
  return p >= 1 && p <= PlayersInPlay() ? p : 0;
}

PositionCurve PositionCurveOf(int player) {
  PositionCurve c;
  const int n = PlayersInPlay();
  const int bottom = 8 * n + 10;
  for (int i = 1; i <= n; ++i) c.grid.push_back({{5, 8 * i + 10}, {250, 8 * i + 10}});
  for (int i = 1; i <= 48; ++i) c.grid.push_back({{5 * i + 5, 18}, {5 * i + 5, bottom}});
  c.grid.push_back({{5, 18}, {5, bottom}});
  c.grid.push_back({{5, bottom}, {251, bottom}});
  if (game.currentHeat < 2 || !Table<TPlayerRecord, kPlayers>::valid(player)) return c;
  const auto& ranks = game.players[player].rankByHeat;
  // A rank that gives no position keeps the previous height; before any
  // valid rank that is the bottom line.
  int y = bottom;
  const int heats = std::min<int>(game.currentHeat, kHeatsMax);
  for (int h = 1; h <= heats; ++h) {
    const int pos = n + 1 - ranks[h];
    if (pos >= 1 && pos <= kPlayers) y = 8 * pos + 10;
    c.points.push_back({5 + 5 * (h - 1), y});
  }
  for (std::size_t i = 1; i < c.points.size(); ++i)
    c.curve.push_back({c.points[i - 1], c.points[i]});
  return c;
}

PlayerView PlayerViewOf(int player) {
  PlayerView v;
  v.cows.rows.push_back({"Cow", "Races", "1st", "2nd", "3rd", "10th", "Value"});
  for (int row = 1; row <= 10; ++row) v.cows.rows.push_back(std::vector<std::string>(7));
  if (!Table<TPlayerRecord, kPlayers>::valid(player)) return v;
  const TPlayerRecord& pl = game.players[player];
  v.name = pl.name.str();
  v.cash = std::to_string(pl.money);
  std::int64_t total = 0;
  const int count = std::min<int>(pl.cowCount, kStableListSize);
  for (int j = 1; j <= count; ++j) {
    const int cow = pl.cows[j];
    if (!Table<TCowRecord, kCows>::valid(cow)) continue;
    const TCowRecord& c = game.registry[cow];
    total += game.market[cow].value;
    if (j > 10) continue;  // the grid has ten rows
    v.cows.rows[j] = {c.name.str(),
                      std::to_string(c.races),
                      std::to_string(c.firsts),
                      std::to_string(c.seconds),
                      std::to_string(c.thirds),
                      std::to_string(c.lasts),
                      std::to_string(game.market[cow].value)};
  }
  v.totalCowValue = std::to_string(total);
  v.total = std::to_string(pl.money + total);
  v.showCurve = PlayersInPlay() > 1;
  if (v.showCurve) v.curve = PositionCurveOf(player);
  return v;
}

std::vector<TopTenEntry> TopTenCows() {
  std::vector<TopTenEntry> slots(10);
  for (int cow = 1; cow <= kCows; ++cow) {
    const TCowRecord& c = game.registry[cow];
    int score = -c.skill;
    for (int i = 1; i <= 10; ++i) score += c.recentPlaces[i];
    for (std::size_t s = 0; s < slots.size(); ++s) {
      if (slots[s].score > score) {
        slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(s), TopTenEntry{cow, score});
        slots.pop_back();
        break;
      }
    }
  }
  return slots;
}

GridText TopTenGrid() {
  GridText grid{{{"Owner", "Pos.", "Cow"}}};
  const auto slots = TopTenCows();
  for (std::size_t k = 0; k < slots.size(); ++k) {
    grid.rows.push_back({OwnerName(slots[k].cow), std::to_string(k + 1), CowName(slots[k].cow)});
  }
  return grid;
}

bool LastHeatKnown() {
  return game.lastHeatKnown;
}

GridText LastHeatGrid() {
  GridText grid{{{"Owner", "Pos.", "Cow", "Odds"}}};
  if (!game.lastHeatKnown) return grid;
  for (int place = 1; place <= kLanes; ++place) {
    std::vector<std::string> row{"", std::to_string(place), "", ""};
    for (int lane = 1; lane <= kLanes; ++lane) {
      if (game.lanePlace[lane] != place) continue;
      row = {OwnerName(game.lineup[lane]), std::to_string(place), CowName(game.lineup[lane]),
             OddsText1(game.laneOdds[lane])};
      break;
    }
    grid.rows.push_back(std::move(row));
  }
  return grid;
}

void WarnNoLastHeat() {
  if (!game.lastHeatKnown) ShowMessage("no record of last heat");
}

}  // namespace pastura
