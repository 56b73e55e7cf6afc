#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "game/state.h"
#include "meeting/batch_season.h"
#include "meeting_fixture.h"

namespace pastura {
namespace {

// 200 seasons of random shapes, seeded, every step checked.
TEST(Seasons, RandomShapesKeepTheInvariants) {
  static constexpr int kHeatChoices[5] = {5, 10, 20, 30, 50};
  std::mt19937 shapes(20240917);
  int heats = 0;
  for (int season = 1; season <= 200; ++season) {
    testing::Heat heat;
    heat.UseSeed(static_cast<std::uint32_t>(season));
    SeasonShape shape;
    shape.heats = kHeatChoices[UniformFromEngine(shapes, 0, 4)];
    shape.players = UniformFromEngine(shapes, 1, 10);
    shape.humans = UniformFromEngine(shapes, 1, shape.players);
    shape.randomCow = UniformFromEngine(shapes, 0, 1) == 1;
    const SeasonResult result = PlaySeason(shape);
    ASSERT_EQ(result.violation, "") << "season " << season;
    ASSERT_EQ(result.heatsPlayed, shape.heats) << "season " << season;
    heats += result.heatsPlayed;
  }
  EXPECT_GT(heats, 200 * 5);
}

TEST(Seasons, TheInvariantCheckNoticesABrokenState) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
  };
  const std::vector<Case> cases = {
      {"owner without a stable entry", [] { game.market[3].owner = 1; }},
      {"stable entry without owner",
       [] {
         game.players[1].cows[1] = 3;
         game.players[1].cowCount = 1;
       }},
      {"value off", [] { game.market[9].value += 1; }},
      {"eleven cows",
       [] {
         for (int cow = 1; cow <= 11; ++cow) AddCowToStable(1, cow);
       }},
      {"a place given twice", [] { game.lanePlace[4] = game.lanePlace[5]; }},
  };
  for (const Case& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(2, 1, 1000);
    for (int lane = 1; lane <= kLanes; ++lane) game.lanePlace[lane] = lane;
    ASSERT_EQ(CheckInvariants(true), "") << c.what;
    c.breakIt();
    EXPECT_NE(CheckInvariants(true), "") << c.what;
  }
}

}  // namespace
}  // namespace pastura
