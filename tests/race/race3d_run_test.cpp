// The 3D screen's race: its own positions lent to the model for one tick per
// drawn frame, the scene coordinates of a race position, and a hand-back
// with every place given out however early Done comes.
#include "race/race3d_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/recorders.h"

namespace pastura {
namespace {

constexpr int kSeed = 31;

void SetField() {
  for (int lane = 1; lane <= kLanes; ++lane) {
    game.lineup[lane] = lane;
    game.registry[lane].skill = static_cast<std::int8_t>(1 + lane % 6);
    game.laneCondition[lane] = lane % 3 - 1;
  }
}

struct Finishes : RaceListener {
  void LaneFinished(int lane, int place) override { order.push_back({lane, place}); }
  std::vector<std::pair<int, int>> order;
};

std::vector<int> Places() {
  std::vector<int> places;
  for (int lane = 1; lane <= kLanes; ++lane) places.push_back(game.lanePlace[lane]);
  return places;
}

bool EveryPlaceOnce() {
  std::vector<int> places = Places();
  std::sort(places.begin(), places.end());
  for (int p = 1; p <= kLanes; ++p)
    if (places[static_cast<std::size_t>(p - 1)] != p) return false;
  return true;
}

TEST(Race3dMapping, RacePositionsToScene) {
  const struct {
    int lane, position;
    double x, z;
  } cases[] = {
      {1, kStartPosition, -12.8, 13}, {10, kStartPosition, -12.8, 22}, {5, 260, 0.0, 17},
      {3, kFinishLine, 14.15, 15},    {7, kRestPosition, 16.2, 19},
  };
  for (const auto& c : cases) {
    const ScenePoint p = LaneScenePosition(c.lane, c.position);
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.position;
    EXPECT_NEAR(p.y, 0.05, 1e-9);
    EXPECT_NEAR(p.z, c.z, 1e-9) << c.lane;
  }
}

// The camera aims at the middle of the leading group: the front cow and the
// cows close behind it, never a straggler; not before the start line nor past
// the finish line, across the middle of the lanes.
TEST(Race3dCamera, AimsAtTheMiddleOfTheLeadingGroup) {
  const struct {
    const char* what;
    std::array<int, kLanes> positions;
    double x;
  } cases[] = {
      {"all at the start", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, -12.8},
      {"one clear in front", {200, 200, 200, 200, 200, 200, 300, 200, 200, 200}, 2.0},
      {"two together", {100, 300, 280, 100, 100, 100, 100, 100, 100, 100}, 1.5},
      {"just inside and just outside the group",
       {259, 100, 100, 300, 100, 100, 100, 100, 261, 100},
       1.025},
      {"the leader home and the rest arriving",
       {584, 560, 500, 500, 500, 500, 500, 500, 500, 500},
       14.15},
  };
  for (const auto& c : cases) {
    RaceState race{};
    for (int lane = 1; lane <= kLanes; ++lane)
      race.lanePosition[lane] = c.positions[static_cast<std::size_t>(lane - 1)];
    const ScenePoint centre = LeadingGroupCentre(race);
    EXPECT_NEAR(centre.x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(centre.z, 17.5, 1e-9) << c.what;
  }
}

TEST(Race3dRun, NothingMovesOrDrawsBeforeStart) {
  testing::World world;  // an empty script: any draw throws
  SetField();
  Race3dRun run;
  run.Reset();
  for (int i = 0; i < 50; ++i) run.Frame(nullptr);
  EXPECT_EQ(run.raceStarted(), 0);
  EXPECT_EQ(run.raceFrames(), 0);
  for (int lane = 1; lane <= kLanes; ++lane) EXPECT_EQ(run.position(lane), kStartPosition);
}

// One tick per frame gives the model's own race: the same places as a race
// run straight to its end with the same draws, handed out in place order.
TEST(Race3dRun, FramePerTickRunsTheModelsRace) {
  testing::World world;
  SetField();
  world.UseSeed(kSeed);
  StartRace();
  RunRaceToEnd();
  const std::vector<int> expected = Places();

  world.UseSeed(kSeed);
  game.lanePlace.fill(0);
  Race3dRun run;
  run.Reset();
  run.Start();
  EXPECT_EQ(run.raceStarted(), 4);
  EXPECT_EQ(run.raceFrames(), 1);
  Finishes finishes;
  int frames = 0;
  while (!run.over() && frames < 100000) {
    run.Frame(&finishes);
    ++frames;
    // Somebody else's use of the shared positions between frames does not
    // touch this screen's own copy.
    game.race.lanePosition.fill(1);
  }
  ASSERT_TRUE(run.over());
  EXPECT_EQ(run.raceState(), 1);
  EXPECT_EQ(run.raceFrames(), 1 + frames);
  EXPECT_EQ(Places(), expected);
  ASSERT_EQ(finishes.order.size(), 10u);
  for (int p = 1; p <= kLanes; ++p) {
    const auto [lane, place] = finishes.order[static_cast<std::size_t>(p - 1)];
    EXPECT_EQ(place, p);
    EXPECT_EQ(expected[static_cast<std::size_t>(lane - 1)], p);
  }
  for (int lane = 1; lane <= kLanes; ++lane) EXPECT_EQ(run.position(lane), kRestPosition);

  // Frames after the end change nothing and draw nothing.
  SetRandomSource(std::make_unique<ScriptedRandom>());
  for (int i = 0; i < 20; ++i) run.Frame(&finishes);
  EXPECT_EQ(finishes.order.size(), 10u);
  EXPECT_EQ(run.raceFrames(), 21 + frames);
  for (int lane = 1; lane <= kLanes; ++lane) EXPECT_EQ(run.position(lane), kRestPosition);
}

// The 3D window runs a race state of its own: whatever game.race holds (the
// 2D window's or a replay's) is neither read nor changed by it.
TEST(Race3dRun, LeavesTheSharedRaceStateAlone) {
  testing::World world;
  SetField();
  world.UseSeed(kSeed);
  game.race.lanePosition.fill(99);
  game.race.laneSteps.fill(3);
  game.race.spentLanes = 2;
  game.race.nextPlace = 7;
  game.race.raceState = 2;
  const RaceState shared = game.race;
  Race3dRun run;
  run.Reset();
  run.Start();
  for (int i = 0; i < 100; ++i) run.Frame(nullptr);
  run.FinishUnseen(nullptr);
  EXPECT_TRUE(run.over());
  EXPECT_TRUE(EveryPlaceOnce());
  EXPECT_EQ(game.race.lanePosition, shared.lanePosition);
  EXPECT_EQ(game.race.laneSteps, shared.laneSteps);
  EXPECT_EQ(game.race.spentLanes, shared.spentLanes);
  EXPECT_EQ(game.race.nextPlace, shared.nextPlace);
  EXPECT_EQ(game.race.raceState, shared.raceState);
}

// Done may come at any time; the hand-back always has a complete order, and
// places already shown stay as they were.
TEST(Race3dRun, FinishUnseenGivesEveryPlace) {
  for (const int framesBeforeDone : {-1, 0, 300, 450}) {
    testing::World world;
    SetField();
    world.UseSeed(kSeed);
    Race3dRun run;
    run.Reset();
    if (framesBeforeDone >= 0) run.Start();
    for (int i = 0; i < framesBeforeDone; ++i) run.Frame(nullptr);
    const std::vector<int> shown = Places();
    run.FinishUnseen(nullptr);
    EXPECT_TRUE(run.over()) << framesBeforeDone;
    EXPECT_TRUE(EveryPlaceOnce()) << framesBeforeDone;
    for (int lane = 1; lane <= kLanes; ++lane) {
      const int before = shown[static_cast<std::size_t>(lane - 1)];
      if (before != 0) {
        EXPECT_EQ(game.lanePlace[lane], before) << lane;
      }
    }
  }
}

}  // namespace
}  // namespace pastura
