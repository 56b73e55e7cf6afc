// The soak, a few seasons of it: every step keeps the invariants, the game
// survives a save and load between every two heats, and the events, news and
// markets are reached. And the invariant checks notice what they should.
#include "shell/soak.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/invariants.h"
#include "game/registry_file.h"
#include "game/state.h"
#include "scratch_dir.h"
#include "support/recorders.h"

namespace pastura {
namespace {

TEST(Soak, SeasonsKeepTheInvariantsThroughSavesAndLoads) {
  testing::ScratchDir dir;
  testing::World world;
  const SoakReport report = RunSoak(30, 77, dir.path().string());
  EXPECT_EQ(report.violation, "");
  EXPECT_EQ(report.seasons, 30);
  EXPECT_GT(report.heats, 30 * 5);
  EXPECT_EQ(report.saves, report.heats - report.seasons) << "one round trip between two heats";
  EXPECT_GT(report.offerKinds.size(), 5u);
  EXPECT_GT(report.newsPictures.size(), 5u);
  EXPECT_GT(report.marketNewsLines, 0);
  EXPECT_EQ(report.stateHash, 0xe378140cd32cca98ull) << "the same seeds play the same games";
}

TEST(Invariants, TheLoadedGameAndRegistryChecksNoticeABrokenState) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    std::function<std::string()> check;
  };
  const std::vector<Case> cases = {
      {"cow numbered wrong", [] { game.registry[4].number = 5; }, CheckRegistry},
      {"look out of range", [] { game.registry[4].look = 0; }, CheckRegistry},
      {"recent place out of range", [] { game.registry[9].recentPlaces[2] = 11; }, CheckRegistry},
      {"no human", [] { game.players[1].isComputer = 1; }, CheckLoadedGame},
      {"the last heat is current", [] { game.currentHeat = game.heatCount; }, CheckLoadedGame},
      {"player numbered wrong", [] { game.players[2].number = 7; }, CheckLoadedGame},
      {"owner not in play",
       [] {
         game.players[3].cowCount = 1;
         game.players[3].cows[1] = 8;
         game.market[8].owner = 3;
       },
       CheckLoadedGame},
  };
  for (const Case& c : cases) {
    testing::World world;
    world.UseSeed(5);
    MakeFreshRegistry();
    game.playerCount = 2;
    game.heatCount = 10;
    game.currentHeat = 3;
    for (int p = 1; p <= 2; ++p) game.players[p].number = static_cast<std::uint8_t>(p);
    game.players[2].isComputer = 1;
    for (int cow = 1; cow <= kCows; ++cow)
      game.market[cow].value = game.registry[cow].skill * kValuePerSkill;
    ASSERT_EQ(c.check(), "") << c.what;
    c.breakIt();
    EXPECT_NE(c.check(), "") << c.what;
  }
}

}  // namespace
}  // namespace pastura
