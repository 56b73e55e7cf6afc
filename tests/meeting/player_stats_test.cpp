#include "meeting/player_stats.h"

#include <gtest/gtest.h>

#include "meeting/ingame_menu.h"
#include "meeting_fixture.h"

namespace pastura {
namespace {

TEST(PositionCurve, GridAndOnePointPerHeatFromTheSecondHeatOn) {
  testing::Heat heat;
  testing::SetUpPlayers(3, 3, 0);
  game.players[2].rankByHeat[1] = 3;
  game.players[2].rankByHeat[2] = 2;
  game.heatCount = 50;
  game.currentHeat = 1;
  PositionCurve c = PositionCurveOf(2);
  EXPECT_TRUE(c.points.empty());
  EXPECT_EQ(c.grid.size(), 3u + 48u + 2u);
  EXPECT_EQ(c.grid.front(), (Line{{5, 18}, {250, 18}}));
  EXPECT_EQ(c.grid[3], (Line{{10, 18}, {10, 34}}));
  EXPECT_EQ(c.grid.back(), (Line{{5, 34}, {251, 34}}));

  game.currentHeat = 2;
  c = PositionCurveOf(2);
  EXPECT_EQ(c.points, (std::vector<Point>{{5, 18}, {10, 26}}));
  EXPECT_EQ(c.curve, (std::vector<Line>{{{5, 18}, {10, 26}}}));
}

TEST(PositionCurve, ARankGivingNoPositionKeepsThePreviousHeight) {
  testing::Heat heat;
  testing::SetUpPlayers(10, 10, 0);
  game.heatCount = 50;
  game.currentHeat = 3;
  game.players[1].rankByHeat[1] = 10;  // leader
  game.players[1].rankByHeat[2] = 0;   // position 11: none
  game.players[1].rankByHeat[3] = 1;   // last
  const PositionCurve c = PositionCurveOf(1);
  EXPECT_EQ(c.points, (std::vector<Point>{{5, 18}, {10, 18}, {15, 90}}));
}

// The night's heats span the whole picture, with a grid line a heat, and the
// axes are labelled with heats and the first and last position.
TEST(PositionCurve, TheNightsHeatsSpanThePicture) {
  using Mark = PositionCurve::Mark;
  struct Case {
    int heatCount, currentHeat;
    std::vector<int> pointX;
    std::size_t heatLines;
    std::vector<Mark> heatMarks;
  };
  const std::vector<Case> cases = {
      {5, 5, {5, 66, 128, 189, 250}, 3, {{1, 5}, {2, 66}, {3, 128}, {4, 189}, {5, 250}}},
      {5, 3, {5, 66, 128}, 3, {{1, 5}, {2, 66}, {3, 128}, {4, 189}, {5, 250}}},
      {10, 2, {5, 32}, 8, {{1, 5}, {3, 59}, {5, 114}, {7, 168}, {9, 223}, {10, 250}}},
      {50, 2, {5, 10}, 48, {{1, 5}, {11, 55}, {21, 105}, {31, 155}, {41, 205}, {50, 250}}},
      // A game loaded past its count still keeps every heat played inside.
      {2, 3, {5, 128, 250}, 1, {{1, 5}, {2, 128}, {3, 250}}},
  };
  for (const Case& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(4, 4, 0);
    game.heatCount = static_cast<std::uint8_t>(c.heatCount);
    game.currentHeat = static_cast<std::uint8_t>(c.currentHeat);
    const PositionCurve curve = PositionCurveOf(1);
    std::vector<int> xs;
    for (const Point& at : curve.points) xs.push_back(at.x);
    EXPECT_EQ(xs, c.pointX) << c.heatCount << " " << c.currentHeat;
    EXPECT_EQ(curve.grid.size(), 4u + c.heatLines + 2u) << c.heatCount;
    EXPECT_EQ(curve.heatMarks, c.heatMarks) << c.heatCount;
    EXPECT_EQ(curve.positionMarks, (std::vector<Mark>{{1, 18}, {4, 42}})) << c.heatCount;
  }
}

TEST(PlayerView, CowsTotalsAndCurveOnlyWithMoreThanOnePlayer) {
  testing::Heat heat;
  testing::SetUpPlayers(1, 1, 7000);
  AddCowToStable(1, 12);
  AddCowToStable(1, 13);
  game.registry[12].races = 4;
  PlayerView v = PlayerViewOf(1);
  EXPECT_EQ(v.cash, "7000");
  EXPECT_EQ(v.cows.rows.size(), 11u);
  EXPECT_EQ(v.cows.rows[1], (std::vector<std::string>{"Cow12", "4", "0", "0", "0", "0", "30000"}));
  EXPECT_EQ(v.cows.rows[3], std::vector<std::string>(7));
  EXPECT_EQ(v.totalCowValue, "35000");
  EXPECT_EQ(v.total, "42000");
  EXPECT_FALSE(v.showCurve);
  testing::SetUpPlayers(2, 2, 7000);
  EXPECT_TRUE(PlayerViewOf(1).showCurve);
  ComputeStandings();
  EXPECT_EQ(PlayerOfStandingsRow(1), 1);
  EXPECT_EQ(PlayerOfStandingsRow(3), 0) << "a row without a player in play opens nothing";
  EXPECT_EQ(PlayerListLines(), (std::vector<std::string>{"1. P1", "2. P2"}));
}

}  // namespace
}  // namespace pastura
