#include "meeting/player_stats.h"

#include <algorithm>

#include "meeting/charts.h"

namespace pastura {

std::vector<std::string> PlayerListLines() {
  std::vector<std::string> lines;
  for (int p = 1; p <= PlayersInPlay(); ++p) {
    lines.push_back(std::to_string(p) + ". " + PlayerName(p));
  }
  return lines;
}

PositionCurve PositionCurveOf(int player) {
  PositionCurve c;
  const int n = PlayersInPlay();
  const int bottom = 8 * n + 10;
  // The night's heats from the left line (x 5) to the right end (x 250): a
  // five-heat night uses the whole picture, as a fifty-heat one does.
  const int span = std::clamp<int>(std::max<int>(game.heatCount, game.currentHeat), 2, kHeatsMax);
  const auto heatX = [span](int h) { return 5 + ((h - 1) * 245 + (span - 1) / 2) / (span - 1); };
  for (int i = 1; i <= n; ++i) c.grid.push_back({{5, 8 * i + 10}, {250, 8 * i + 10}});
  for (int h = 2; h < span; ++h) c.grid.push_back({{heatX(h), 18}, {heatX(h), bottom}});
  c.grid.push_back({{5, 18}, {5, bottom}});
  c.grid.push_back({{5, bottom}, {251, bottom}});
  for (const int h : HeatTicks(1, span, 6)) c.heatMarks.push_back({h, heatX(h)});
  if (c.heatMarks.back().value != span) c.heatMarks.push_back({span, heatX(span)});
  if (n >= 1) c.positionMarks.push_back({1, 18});
  if (n >= 2) c.positionMarks.push_back({n, bottom});
  if (game.currentHeat < 2 || !Table<TPlayerRecord, kPlayers>::valid(player)) return c;
  const auto& ranks = game.players[player].rankByHeat;
  // A rank that gives no position keeps the previous height; before any
  // valid rank that is the bottom line.
  int y = bottom;
  const int heats = std::min<int>(game.currentHeat, kHeatsMax);
  for (int h = 1; h <= heats; ++h) {
    const int pos = n + 1 - ranks[h];
    if (pos >= 1 && pos <= kPlayers) y = 8 * pos + 10;
    c.points.push_back({heatX(h), y});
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

}  // namespace pastura
