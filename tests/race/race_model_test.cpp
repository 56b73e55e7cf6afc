#include "race/race_model.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "meeting/lineup_odds.h"
#include "support/recorders.h"

// Counts every allocation of this test program, so a test can show that the
// race's tick loop allocates nothing.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace pastura {
namespace {

// Lanes 1..10 run cows 1..10 with the given skills and modifiers.
void SetField(const std::vector<int>& skills, const std::vector<int>& modifiers) {
  for (int lane = 1; lane <= kLanes; ++lane) {
    game.lineup[lane] = lane;
    game.registry[lane].skill = static_cast<std::int8_t>(skills[lane - 1]);
    game.laneCondition[lane] = modifiers[lane - 1];
  }
}

struct FinishRecorder : RaceListener {
  void LaneFinished(int lane, int place) override {
    finishes.push_back({lane, place});
    positionAtFinish.push_back(game.race.lanePosition[lane]);
  }
  std::vector<std::pair<int, int>> finishes;
  std::vector<int> positionAtFinish;
};

TEST(ConvertConditions, EachCodeGivesItsModifierWithItsOwnDraw) {
  struct Case {
    int code;
    std::vector<int> draws;  // empty: the code draws nothing
    int modifier;
  };
  const std::vector<Case> cases = {{1, {0}, 2},  {1, {2}, 4},  {2, {0}, 2},  {2, {1}, 3},
                                   {3, {0}, -1}, {3, {3}, 2},  {4, {0}, -1}, {4, {1}, 0},
                                   {5, {0}, -1}, {5, {2}, 1},  {6, {}, 0},   {7, {}, -1},
                                   {8, {0}, -3}, {8, {1}, -2}, {9, {0}, -4}, {9, {2}, -2},
                                   {0, {}, 0},   {10, {}, 10}, {-1, {}, -1}};
  for (const Case& c : cases) {
    testing::World world;
    for (int lane = 1; lane <= kLanes; ++lane) game.laneCondition[lane] = 6;
    game.laneCondition[5] = c.code;
    world.random->PushAll(c.draws);
    ConvertConditions();
    EXPECT_EQ(game.laneCondition[5], c.modifier) << "code " << c.code;
    EXPECT_EQ(world.random->remaining(), 0u) << "code " << c.code;
    EXPECT_EQ(world.random->draws(), static_cast<int>(c.draws.size())) << "code " << c.code;
  }
}

TEST(ConvertConditions, DrawsInLaneOrderAndConvertsEachLaneOnce) {
  testing::World world;
  const std::vector<int> codes = {1, 6, 9, 7, 3, 2, 8, 4, 5, 1};
  for (int lane = 1; lane <= kLanes; ++lane) game.laneCondition[lane] = codes[lane - 1];
  // lanes 1, 3, 5, 6, 7, 8, 9, 10 draw, in that order
  world.random->PushAll(std::vector<int>{2, 1, 3, 0, 1, 0, 2, 0});
  ConvertConditions();
  const std::vector<int> expected = {4, 0, -3, -1, 2, 2, -2, -1, 1, 2};
  for (int lane = 1; lane <= kLanes; ++lane)
    EXPECT_EQ(game.laneCondition[lane], expected[lane - 1]);
}

TEST(DrawBurst, CountIsDrawPlusSkillPlusModifierPlusOne) {
  testing::World world;
  SetField({6, 1, 1, 2, 3, 4, 5, 6, 1, 2}, {4, -4, -3, -4, 0, 0, 0, -1, 0, 0});
  world.random->PushAll(std::vector<int>{19, 0, 0, 0, 5, 5, 5, 0, 2, 0});
  DrawBurst();
  // lane 2: 0 + 1 - 4 + 1 = -2 and lane 3: -1 count as 0; lane 4: 0 + 2 - 4 + 1 = -1 too
  const std::vector<int> expected = {30, 0, 0, 0, 9, 10, 11, 6, 4, 3};
  for (int lane = 1; lane <= kLanes; ++lane)
    EXPECT_EQ(game.race.laneSteps[lane], expected[lane - 1]);
  EXPECT_EQ(game.race.spentLanes, 0);
}

TEST(RaceTick, ABurstLastsAsLongAsItsLargestCount) {
  testing::World world;
  // Lane 1 counts 19 + 6 + 3 + 1 = 29, the others 0 + 1 - 1 + 1 = 1.
  SetField({6, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {3, -1, -1, -1, -1, -1, -1, -1, -1, -1});
  world.random->PushAll(std::vector<int>{19, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  StartRace();
  for (int tick = 1; tick <= 28; ++tick) RaceTick();  // a new burst would run the script dry
  EXPECT_EQ(game.race.lanePosition[1], 4 + 28);
  for (int lane = 2; lane <= kLanes; ++lane) {
    EXPECT_EQ(game.race.lanePosition[lane], 5) << lane;
    EXPECT_EQ(game.race.laneSteps[lane], -1) << lane;
  }
  EXPECT_EQ(game.race.spentLanes, 9);
  world.random->PushAll(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  RaceTick();  // the 29th tick spends lane 1 and draws the next burst
  EXPECT_EQ(game.race.lanePosition[1], 4 + 29);
  EXPECT_EQ(world.random->remaining(), 0u);
  EXPECT_EQ(game.race.spentLanes, 0);
  EXPECT_EQ(game.race.laneSteps[1], 1 + 6 + 3 + 1);
  EXPECT_EQ(game.race.laneSteps[10], 10 + 1 - 1 + 1);
}

TEST(RaceTick, ANegativeCountIsSpentInTheBurstsFirstTick) {
  testing::World world;
  // Lane 1 would count 0 + 1 - 4 + 1 = -2; the others 1.
  SetField(std::vector<int>(10, 1), {-4, -1, -1, -1, -1, -1, -1, -1, -1, -1});
  world.random->PushAll(std::vector<int>(10, 0));
  StartRace();
  world.random->PushAll(std::vector<int>(10, 0));
  RaceTick();
  EXPECT_EQ(game.race.lanePosition[1], 4);
  EXPECT_EQ(game.race.lanePosition[2], 5);
  EXPECT_EQ(world.random->remaining(), 0u) << "the burst ended after one tick";
}

TEST(StepLane, CowsReachingTheLineInOneTickArePlacedInLaneOrder) {
  testing::World world;
  SetField(std::vector<int>(10, 1), std::vector<int>(10, 0));
  world.random->PushAll(std::vector<int>(10, 0));
  StartRace();
  // Lanes 7 and 3 stand one unit before the line; lane 9 is already past it.
  game.race.lanePosition[3] = 542;
  game.race.lanePosition[7] = 542;
  game.race.lanePosition[9] = 560;
  FinishRecorder rec;
  RaceTick(&rec);
  ASSERT_EQ(rec.finishes.size(), 2u);
  EXPECT_EQ(rec.finishes[0], std::make_pair(3, 1));
  EXPECT_EQ(rec.finishes[1], std::make_pair(7, 2));
  EXPECT_EQ(rec.positionAtFinish, (std::vector<int>{543, 543}));
  EXPECT_EQ(game.race.lanePosition[3], 544) << "jumps past the line in the same step";
  EXPECT_EQ(game.race.lanePosition[7], 544);
  EXPECT_EQ(game.race.lanePosition[9], 561);
  EXPECT_EQ(game.race.nextPlace, 3);
}

// A race where every burst gives lane k the same count: the order of the
// finish is the order of the counts, equal counts going to the lower lane.
TEST(Race, WholeRaceFinishingOrderUnderAScriptedSource) {
  testing::World world;
  const std::vector<int> skills = {1, 6, 3, 3, 5, 2, 3, 6, 4, 1};
  const std::vector<int> modifiers = {0, -1, 2, 0, 0, -3, 0, 0, 1, 4};
  SetField(skills, modifiers);
  // counts per burst: 2+d, 6+d, 6+d, 4+d, 6+d, 0+d, 4+d, 7+d, 6+d, 6+d with d = 3
  std::vector<int> draws;
  for (int burst = 0; burst < 400; ++burst) {
    for (int lane = 1; lane <= kLanes; ++lane) draws.push_back(3);
  }
  world.random->PushAll(draws);
  FinishRecorder rec;
  StartRace();
  int ticks = 0;
  while (game.race.raceState == 2) {
    RaceTick(&rec);
    ++ticks;
  }
  // counts: 5, 9, 9, 7, 9, 3, 7, 10, 9, 9
  const std::vector<int> expectedPlace = {9, 2, 3, 7, 4, 10, 8, 1, 5, 6};
  for (int lane = 1; lane <= kLanes; ++lane)
    EXPECT_EQ(game.lanePlace[lane], expectedPlace[lane - 1]);
  EXPECT_EQ(rec.finishes.size(), 10u) << "every lane is placed exactly once";
  for (int lane = 1; lane <= kLanes; ++lane) EXPECT_EQ(game.race.lanePosition[lane], 584);
  // Every burst lasts 10 ticks (lane 8's count). The slowest lane, 3 units a
  // burst, needs 579 steps to rest (the jump past the line gives one unit):
  // its last step is the third tick of burst 193.
  EXPECT_EQ(ticks, 192 * 10 + 3);
}

TEST(Race, IsOverOnlyWhenEveryCowStandsAtRest) {
  testing::World world;
  SetField(std::vector<int>(10, 6), std::vector<int>(10, 0));
  world.random->PushAll(std::vector<int>(10, 0));
  StartRace();
  for (int lane = 1; lane <= kLanes; ++lane) {
    game.race.lanePosition[lane] = 544;
    game.lanePlace[lane] = lane;
  }
  game.race.nextPlace = 11;
  game.race.lanePosition[10] = 582;
  for (int tick = 1; tick <= 2; ++tick) {
    EXPECT_EQ(game.race.raceState, 2) << "tick " << tick;
    RaceTick();
  }
  // Lanes 1..9 are not at rest yet: 544 + 2.
  EXPECT_EQ(game.race.raceState, 2);
  for (int lane = 1; lane <= 9; ++lane) game.race.lanePosition[lane] = 584;
  RaceTick();
  EXPECT_EQ(game.race.raceState, 1);
}

// Running a race without a listener works whole bursts at once; it must end
// exactly as ticking does: places, positions, burst counters, and the random
// sequence afterwards (a burst drawn in the last tick included).
TEST(Race, RunningWholeBurstsEndsExactlyAsTicking) {
  struct Snapshot {
    RaceState race;
    Table<std::int32_t, kLanes> places;
    int nextDraw;
    bool operator==(const Snapshot&) const = default;
  };
  auto run = [](std::uint32_t seed, int ticksFirst, bool ticking) {
    testing::World world;
    world.UseSeed(seed);
    for (int cow = 1; cow <= kCows; ++cow) {
      game.registry[cow].skill = static_cast<std::int8_t>(1 + (cow * 7) % 6);
    }
    DrawLineup();
    DrawConditions();
    ConvertConditions();
    StartRace();
    for (int t = 0; t < ticksFirst && game.race.raceState == 2; ++t) RaceTick();
    if (ticking) {
      while (game.race.raceState == 2) RaceTick();
    } else {
      RunRaceToEnd();
    }
    for (const auto& p : game.race.lanePosition) EXPECT_EQ(p, kRestPosition);
    return Snapshot{game.race, game.lanePlace, Uniform(0, 1 << 30)};
  };
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const int ticksFirst = static_cast<int>(seed % 7) * 5;  // sometimes start mid-burst
    const Snapshot ticked = run(seed, ticksFirst, true);
    const Snapshot bursts = run(seed, ticksFirst, false);
    ASSERT_EQ(ticked.places, bursts.places) << "seed " << seed;
    ASSERT_EQ(ticked.race.laneSteps, bursts.race.laneSteps) << "seed " << seed;
    ASSERT_EQ(ticked.race.spentLanes, bursts.race.spentLanes) << "seed " << seed;
    ASSERT_EQ(ticked.race.nextPlace, bursts.race.nextPlace) << "seed " << seed;
    ASSERT_EQ(ticked.race.raceState, bursts.race.raceState) << "seed " << seed;
    ASSERT_EQ(ticked.nextDraw, bursts.nextDraw) << "seed " << seed;
  }
}

TEST(Race, TheTickLoopAllocatesNothing) {
  // The windows drive the race tick by tick with a listener; that is the loop
  // that runs on screen, so that is the one measured.
  struct Counting : RaceListener {
    int moves = 0, finishes = 0, steps = 0;
    void LaneMoved(int, int) override { ++moves; }
    void LaneFinished(int, int) override { ++finishes; }
    void LaneStepped(int) override { ++steps; }
  } listener;
  testing::World world;
  world.UseSeed(7);
  SetField({1, 2, 3, 4, 5, 6, 1, 2, 3, 4}, {0, 1, -1, 2, -3, 4, -4, 0, 0, 1});
  StartRace();
  const long before = allocations.load();
  int ticks = 0;
  while (game.race.raceState != 1 && ticks < 100000) {
    RaceTick(&listener);
    ++ticks;
  }
  EXPECT_EQ(allocations.load(), before);
  EXPECT_EQ(game.race.raceState, 1);
  EXPECT_EQ(listener.finishes, kLanes);
  EXPECT_GT(listener.moves, kLanes * (kFinishLine - kStartPosition));
  EXPECT_GT(listener.steps, 0);
}

}  // namespace
}  // namespace pastura
