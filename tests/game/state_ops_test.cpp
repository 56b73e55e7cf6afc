// The small state operations that keep owners, stables, skills and prices
// consistent, and the standings built from them.
#include <gtest/gtest.h>

#include <vector>

#include "game/state.h"
#include "support/recorders.h"

namespace pastura {
namespace {

// The player's stable list from entry 1 to cowCount.
std::vector<int> Stable(int player) {
  std::vector<int> cows;
  for (int j = 1; j <= game.players[player].cowCount; ++j)
    cows.push_back(game.players[player].cows[j]);
  return cows;
}

TEST(RemoveCowFromStable, ClosesTheGapAndKeepsTheOrder) {
  struct Case {
    int listIndex;
    std::vector<int> left;
  };
  // Each case builds its own World and a stable of 11, 22 and 33, then removes one list index.
  for (const Case& c : {Case{1, {22, 33}}, Case{2, {11, 33}}, Case{3, {11, 22}}}) {
    testing::World world;
    for (int cow : {11, 22, 33}) AddCowToStable(2, cow);
    // Read before the removal, because later entries shift down into its place.
    const int removed = game.players[2].cows[c.listIndex];
    RemoveCowFromStable(2, c.listIndex);
    EXPECT_EQ(Stable(2), c.left) << "removing list index " << c.listIndex;
    EXPECT_EQ(game.players[2].cows[3], 0) << "the gap moves to the end";
    EXPECT_EQ(game.market[removed].owner, 0);
    for (int cow : c.left) EXPECT_EQ(game.market[cow].owner, 2);
  }
}

TEST(AddCowToStable, StopsAtTheEndOfTheList) {
  testing::World world;
  // The list holds kStableListSize cows, and the 51st add is ignored: no entry and no owner.
  for (int j = 1; j <= kStableListSize; ++j) AddCowToStable(1, j);
  AddCowToStable(1, 51);
  EXPECT_EQ(game.players[1].cowCount, kStableListSize);
  EXPECT_EQ(game.players[1].cows[kStableListSize], 50);
  EXPECT_EQ(game.market[51].owner, 0);
}

TEST(SkillSteps, StayWithinOneToSixAndSetTheValue) {
  struct Case {
    int skill;
    bool raise;
    int steps;
    int after;
  };
  // Skills stay within 1..6 however many steps are taken (5 + 4 gives 6, 2 - 4 gives 1), and the
  // value is always skill x 5000.
  for (const Case& c : {Case{1, false, 1, 1}, Case{6, true, 1, 6}, Case{3, true, 1, 4},
                        Case{3, false, 1, 2}, Case{5, true, 4, 6}, Case{2, false, 4, 1}}) {
    testing::World world;
    game.registry[7].skill = static_cast<std::int8_t>(c.skill);
    game.market[7].value = c.skill * 5000;
    if (c.raise) {
      RaiseSkill(7, c.steps);
    } else {
      LowerSkill(7, c.steps);
    }
    EXPECT_EQ(game.registry[7].skill, c.after) << c.skill << (c.raise ? " +" : " -") << c.steps;
    EXPECT_EQ(game.market[7].value, c.after * 5000);
  }
}

TEST(DriftSkills, NetEffectPerSkillAndDraw) {
  // skill before -> {after r = 1, after r = 2, after any other r}
  const int table[7][3] = {{}, {2, 1, 1}, {2, 3, 2}, {2, 4, 3}, {3, 5, 4}, {4, 6, 5}, {4, 6, 6}};
  for (int draw : {1, 2, 27}) {
    testing::World world;
    for (int cow = 1; cow <= kCows; ++cow) {
      const int skill = (cow - 1) % 6 + 1;
      game.registry[cow].skill = static_cast<std::int8_t>(skill);
      game.market[cow].value = skill * 5000;
      world.random->Push(draw);
    }
    DriftSkills();
    const int column = draw == 1 ? 0 : draw == 2 ? 1 : 2;
    for (int cow = 1; cow <= kCows; ++cow) {
      const int before = (cow - 1) % 6 + 1;
      EXPECT_EQ(game.registry[cow].skill, table[before][column])
          << "skill " << before << " r " << draw;
      EXPECT_EQ(game.market[cow].value, table[before][column] * 5000);
    }
    // Every pushed draw is used, one for each of the 60 cows.
    EXPECT_EQ(world.random->remaining(), 0u) << "one draw per cow";
  }
}

TEST(ComputeStandings, OrdersByFortuneAndKeepsTiesInPlayerOrder) {
  testing::World world;
  game.playerCount = 4;
  game.players[1].money = 1000;
  game.players[2].money = 5000;
  // Fortune is money plus the value of the cows owned, so player 3 has 0 + 5000.
  game.players[3].money = 0;  // 5000 in cows: ties with player 2
  game.market[9].value = 5000;
  AddCowToStable(3, 9);
  game.players[4].money = 9000;
  game.players[5].money = 1000000;  // not in play: never sorted in
  ComputeStandings();
  // Ties keep player order, so player 2 comes before 3. Position 5 holds 5: player 5's million
  // never moves it into the sorted part.
  EXPECT_EQ((std::vector<int>{game.standings[1], game.standings[2], game.standings[3],
                              game.standings[4], game.standings[5]}),
            (std::vector<int>{4, 2, 3, 1, 5}));
  EXPECT_EQ(
      (std::vector<int>{game.fortunes[1], game.fortunes[2], game.fortunes[3], game.fortunes[4]}),
      (std::vector<int>{9000, 5000, 5000, 1000}));
}

TEST(RecordHeatRanks, LeaderGetsPlayerCountLastGetsOne) {
  testing::World world;
  game.playerCount = 3;
  game.currentHeat = 4;
  game.players[1].money = 200;
  game.players[2].money = 300;
  game.players[3].money = 100;
  RecordHeatRanks();
  // The richest gets playerCount (3) and the poorest gets 1, written at the current heat. Earlier
  // heats stay 0.
  EXPECT_EQ(game.players[2].rankByHeat[4], 3);
  EXPECT_EQ(game.players[1].rankByHeat[4], 2);
  EXPECT_EQ(game.players[3].rankByHeat[4], 1);
  EXPECT_EQ(game.players[2].rankByHeat[3], 0);
}

TEST(SmallLookups, AnswerAsTheRulesExpect) {
  testing::World world;
  for (int lane = 1; lane <= kLanes; ++lane) game.lineup[lane] = 10 + lane;
  // Lane n holds cow 10 + n, so each cow's lane is its number minus 10.
  EXPECT_EQ(LaneOfCow(11), 1);
  EXPECT_EQ(LaneOfCow(20), 10);
  EXPECT_EQ(LaneOfCow(21), 11);

  game.players[2].name.set("Roza");
  game.players[4].name.set("Roza");
  // With two players of the same name the lower index wins, and the match is case-sensitive.
  EXPECT_EQ(FindPlayerByName("Roza"), 2);
  EXPECT_EQ(FindPlayerByName("roza"), 0);

  EXPECT_EQ(CapitaliseFirst("daisy"), "Daisy");
  EXPECT_EQ(CapitaliseFirst(""), "");
  // The empty string stays empty, and bytes above 0x7F pass unchanged.
  EXPECT_EQ(CapitaliseFirst("\xe9t\xe9"), "\xe9t\xe9");

  // The new World starts with some cow unowned; once every cow has owner 1, the answer is false.
  EXPECT_TRUE(AnyCowWithoutOwner());
  for (int cow = 1; cow <= kCows; ++cow) game.market[cow].owner = 1;
  EXPECT_FALSE(AnyCowWithoutOwner());
}

}  // namespace
}  // namespace pastura
