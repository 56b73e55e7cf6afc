#include "meeting/lineup_odds.h"

#include <algorithm>
#include <cstdio>

#include "game/random.h"

namespace pastura {

int LaneSkill(int lane) {
  const int cow = game.lineup[lane];
  if (!Table<TCowRecord, kCows>::valid(cow)) return 1;
  return std::clamp<int>(game.registry[cow].skill, 1, 6);
}

void DrawLineup() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    bool taken = true;
    while (taken) {
      game.lineup[lane] = Uniform(1, kCows);
      taken = false;
      for (int earlier = 1; earlier < lane; ++earlier) {
        if (game.lineup[earlier] == game.lineup[lane]) taken = true;
      }
    }
  }
}

void DrawConditions() {
  // Row per skill 1..6; columns for d = 8, 9, 10 (d = 1..7 is always "average").
  static constexpr int kCodes[6][3] = {{1, 2, 3}, {2, 3, 5}, {3, 5, 4},
                                       {4, 5, 7}, {4, 7, 8}, {7, 8, 9}};
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int d = Uniform(1, 10);
    const int skill = LaneSkill(lane);
    game.laneCondition[lane] = d <= 7 ? 6 : kCodes[skill - 1][d - 8];
  }
}

double TrimOdds(int hundredths) {
  return (hundredths / 10) / 10.0;
}

void ComputeOdds() {
  struct Band {
    int n;
    int base;
  };
  static constexpr Band kBands[6] = {{3200, 1220}, {1400, 820}, {610, 520},
                                     {410, 320},   {310, 220},  {150, 120}};
  for (int lane = 1; lane <= kLanes; ++lane) {
    const Band& band = kBands[LaneSkill(lane) - 1];
    game.laneOdds[lane] = TrimOdds(Uniform(0, band.n - 1) + band.base);
  }
}

std::string OddsText2(double odds) {
  char text[32];
  std::snprintf(text, sizeof text, "%2.2f", odds);
  return text;
}

std::string OddsText1(double odds) {
  char text[32];
  std::snprintf(text, sizeof text, "%2.1f", odds);
  return text;
}

namespace {

std::string OwnerNumberText(int cow) {
  const int owner = game.market[cow].owner;
  return owner == 0 ? std::string() : std::to_string(owner);
}

}  // namespace

GridText StatsAndOddsGrid() {
  GridText grid{{{"Num.", "Owner", "Cow", "Races", "1st", "2nd", "3rd", "10th", "Odds"}}};
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    if (!Table<TCowRecord, kCows>::valid(cow)) {
      grid.rows.push_back(std::vector<std::string>(9));
      continue;
    }
    const TCowRecord& c = game.registry[cow];
    grid.rows.push_back({std::to_string(lane), OwnerNumberText(cow), c.name.str(),
                         std::to_string(c.races), std::to_string(c.firsts),
                         std::to_string(c.seconds), std::to_string(c.thirds),
                         std::to_string(c.lasts), OddsText2(game.laneOdds[lane])});
  }
  return grid;
}

GridText LastResultsGrid() {
  GridText grid{{{"Num.", "Owner", "Cow"}}};
  for (int i = 1; i <= 10; ++i) grid.rows[0].push_back(std::to_string(i));
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    if (!Table<TCowRecord, kCows>::valid(cow)) {
      grid.rows.push_back(std::vector<std::string>(13));
      continue;
    }
    const TCowRecord& c = game.registry[cow];
    std::vector<std::string> row{std::to_string(lane), OwnerNumberText(cow), c.name.str()};
    for (int i = 1; i <= 10; ++i) row.push_back(std::to_string(c.recentPlaces[i]));
    grid.rows.push_back(std::move(row));
  }
  return grid;
}

}  // namespace pastura
