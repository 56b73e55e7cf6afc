#include "meeting/lineup_odds.h"

#include <gtest/gtest.h>

#include "meeting_fixture.h"

namespace pastura {
namespace {

TEST(DrawLineup, DrawsALaneAgainUntilItsCowIsNew) {
  testing::Heat heat;
  heat.random->PushAll(std::vector<int>{5, 5, 60, 5, 60, 1, 2, 3, 4, 6, 7, 8, 60, 9});
  DrawLineup();
  const std::vector<int> expected = {5, 60, 1, 2, 3, 4, 6, 7, 8, 9};
  for (int lane = 1; lane <= kLanes; ++lane) EXPECT_EQ(game.lineup[lane], expected[lane - 1]);
  EXPECT_EQ(heat.random->remaining(), 0u);
}

TEST(DrawConditions, CodeFollowsSkillAndDraw) {
  // {skill, d, code}
  const std::vector<std::array<int, 3>> cases = {
      {1, 1, 6},  {1, 7, 6}, {1, 8, 1},  {1, 9, 2},  {1, 10, 3}, {2, 8, 2}, {2, 9, 3},
      {2, 10, 5}, {3, 8, 3}, {3, 9, 5},  {3, 10, 4}, {4, 8, 4},  {4, 9, 5}, {4, 10, 7},
      {5, 8, 4},  {5, 9, 7}, {5, 10, 8}, {6, 7, 6},  {6, 8, 7},  {6, 9, 8}, {6, 10, 9}};
  for (const auto& [skill, d, code] : cases) {
    testing::Heat heat;
    game.registry[game.lineup[4]].skill = static_cast<std::int8_t>(skill);
    heat.random->PushAll(std::vector<int>{1, 1, 1, d, 1, 1, 1, 1, 1, 1});
    DrawConditions();
    EXPECT_EQ(game.laneCondition[4], code) << "skill " << skill << " d " << d;
    EXPECT_EQ(game.laneCondition[3], 6);
  }
}

TEST(ComputeOdds, BandEdgesCutToTenths) {
  // {skill, draw, odds text in the runner grid}
  struct Case {
    int skill;
    int draw;
    const char* text;
  };
  const std::vector<Case> cases = {
      {6, 0, "1.20"},     {6, 149, "2.60"}, {6, 110, "2.30"},   {5, 0, "2.20"},    {5, 309, "5.20"},
      {4, 0, "3.20"},     {4, 409, "7.20"}, {3, 0, "5.20"},     {3, 609, "11.20"}, {2, 0, "8.20"},
      {2, 1399, "22.10"}, {1, 0, "12.20"},  {1, 3199, "44.10"}, {1, 1008, "22.20"}};
  for (const Case& c : cases) {
    testing::Heat heat;
    for (int lane = 1; lane <= kLanes; ++lane) {
      game.registry[game.lineup[lane]].skill = static_cast<std::int8_t>(c.skill);
    }
    heat.random->PushAll(std::vector<int>(10, c.draw));
    ComputeOdds();
    EXPECT_EQ(OddsText2(game.laneOdds[7]), c.text) << "skill " << c.skill << " draw " << c.draw;
  }
}

TEST(ComputeOdds, HundredthsAreCutNotRounded) {
  EXPECT_EQ(TrimOdds(269), 2.6);
  EXPECT_EQ(TrimOdds(230), 2.3);  // 2.30 as a real number cut by its fraction would give 2.2
  EXPECT_EQ(OddsText2(TrimOdds(1229)), "12.20");
  EXPECT_EQ(OddsText1(TrimOdds(269)), "2.6");
}

TEST(RunnerGrids, ShowOwnerNumberOrNothingAndTheRecentPlaces) {
  testing::Heat heat;
  game.market[13].owner = 4;
  game.registry[13].races = 12;
  game.registry[13].firsts = 3;
  game.registry[13].lasts = 2;
  game.registry[13].recentPlaces[1] = 2;
  game.registry[13].recentPlaces[2] = 10;
  game.laneOdds[3] = 1.2;
  const GridText stats = StatsAndOddsGrid();
  ASSERT_EQ(stats.rows.size(), 11u);
  EXPECT_EQ(stats.rows[0][8], "Odds");
  EXPECT_EQ(stats.rows[3],
            (std::vector<std::string>{"3", "4", "Cow13", "12", "3", "0", "0", "2", "1.20"}));
  EXPECT_EQ(stats.rows[4][1], "") << "an unowned cow shows an empty owner cell";
  const GridText last = LastResultsGrid();
  ASSERT_EQ(last.rows.size(), 11u);
  EXPECT_EQ(last.rows[0][3], "1");
  EXPECT_EQ(last.rows[0][12], "10");
  EXPECT_EQ(last.rows[3], (std::vector<std::string>{"3", "4", "Cow13", "2", "10", "0", "0", "0",
                                                    "0", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace pastura
