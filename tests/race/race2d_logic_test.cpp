// The 2D race screen's rules that need no window: the start sequences, the
// ambient sounds, the crowd, the lane numbers and the result grid's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meeting/race_rows.h"
#include "race/race2d_crowd.h"
#include "race/race2d_lane_numbers.h"
#include "race/race2d_prestart.h"
#include "support/recorders.h"

namespace pastura {
namespace {

std::string Describe(const StartStep& s) {
  using K = StartStep::Kind;
  const std::string wave(s.wave);
  switch (s.kind) {
    case K::Stop:
      return "stop " + wave;
    case K::SetVolume:
      return "volume " + wave + " " + std::to_string(s.value);
    case K::Play:
      return "play " + wave;
    case K::PlayAndWait:
      return "wait " + wave;
    case K::Pause:
      return "pause " + std::to_string(s.value);
  }
  return "?";
}

std::string Describe(const std::vector<StartStep>& steps) {
  std::string out;
  for (const StartStep& s : steps) out += (out.empty() ? "" : ", ") + Describe(s);
  return out;
}

TEST(StartSequence, CountdownAndSignalFollowTheDraws) {
  const std::string head = "stop queen, volume crowd -2000, pause 300, ";
  const std::string beep = "pause 150, volume beepstart -200, wait beepstart, ";
  const std::string organ = "wait standby, pause 300, volume organ -400, wait organ, ";
  const std::string attent =
      "wait attent, pause 1000, wait ready, pause 1000, play go, pause 800, ";
  const std::string attent2 =
      "wait attent2, pause 1200, wait ready2, pause 1000, play go2, pause 300, ";
  const std::string shot = "play shot, volume crowd -1200";
  const std::string buzzer = "play buzzer, pause 300, volume crowd -1200";
  struct Case {
    int r;
    int signal;  // 0..2, 2 is the buzzer
    std::string expected;
  };
  const Case cases[] = {
      {0, 0, head + organ + shot},     {39, 1, head + organ + shot},
      {40, 2, head + attent + buzzer}, {89, 0, head + attent + shot},
      {90, 1, head + attent2 + shot},  {100, 2, head + attent2 + buzzer},
      {101, 0, head + beep + shot},    {114, 2, head + beep + buzzer},
  };
  for (const Case& c : cases) {
    testing::World world;
    world.random->PushAll(std::vector<int>{c.r, c.signal});
    EXPECT_EQ(Describe(DrawStartSequence()), c.expected) << "r = " << c.r;
    EXPECT_EQ(world.random->remaining(), 0u);
  }
}

TEST(StartSequence, TurnedOffItGoesStraightToTheSignalWithTheSameDraws) {
  struct Case {
    int r;
    int signal;
    std::string expected;
  };
  const std::string settings = "stop queen, volume crowd -2000, ";
  const Case cases[] = {
      {0, 0, settings + "volume organ -400, play shot, volume crowd -1200"},
      {40, 2, settings + "play buzzer, pause 300, volume crowd -1200"},
      {95, 0, settings + "play shot, volume crowd -1200"},
      {114, 1, settings + "volume beepstart -200, play shot, volume crowd -1200"},
  };
  for (const Case& c : cases) {
    testing::World world;
    world.random->PushAll(std::vector<int>{c.r, c.signal});
    EXPECT_EQ(Describe(StartSignalOnly(DrawStartSequence())), c.expected) << "r = " << c.r;
    EXPECT_EQ(world.random->remaining(), 0u) << "the same draws as the whole sequence";
  }
}

TEST(StartSequence, DrawsItsNumbersFromTheirRanges) {
  testing::World world;
  world.random->PushAll(std::vector<int>{115, 0});
  EXPECT_THROW(DrawStartSequence(), ScriptError);
  testing::World again;
  again.random->PushAll(std::vector<int>{50, 3});
  EXPECT_THROW(DrawStartSequence(), ScriptError);
}

TEST(AmbientSound, EachDrawHasItsWave) {
  const char* expected[] = {"",     "hotdogs", "hotdogs", "hotdogs", "muh1", "muh2", "muh3",
                            "muh4", "muh5",    "kicking", "",        "",     ""};
  testing::World world;
  for (int draw = 0; draw <= 12; ++draw) world.random->Push(draw);
  for (int draw = 0; draw <= 12; ++draw) EXPECT_EQ(DrawAmbientWave(), expected[draw]) << draw;
  world.random->Push(13);
  EXPECT_THROW(DrawAmbientWave(), ScriptError);
}

TEST(Crowd, StepFollowsTheLeadersAndFadesWhenThreeAreHome) {
  struct Case {
    const char* what;
    std::vector<int> positions;  // lanes 1.. (the rest at 100)
    int nextPlace;
    int stepBefore;
    int volumeBefore;
    int stepAfter;
    std::optional<int> applied;
  };
  const Case cases[] = {
      {"nobody at a mark", {199, 201}, 1, 1, -1300, 1, -1299},
      {"a cow at 200", {200}, 1, 1, -1300, 2, -1298},
      {"at 350, the step jumps to 3", {350}, 1, 1, -1300, 3, -1297},
      {"200 and 450 at once", {200, 450}, 1, 1, -1300, 5, -1295},
      {"a late cow at 200 does not slow it", {200}, 1, 5, -1300, 5, -1295},
      {"three home: fading", {584, 584, 584}, 4, 5, -700, -9, -709},
      {"fading stays even past 450", {450}, 4, -9, -700, -9, -709},
      {"two home: still rising", {584, 584}, 3, 5, -700, 5, -695},
      {"reaching 0 is not applied", {}, 1, 1, -1, 1, std::nullopt},
      {"passing 0 is not applied", {450}, 1, 5, -3, 5, std::nullopt},
      {"just below 0 is applied", {}, 1, 1, -2, 1, -1},
      {"reaching -10000 is not applied", {}, 4, -9, -9991, -9, std::nullopt},
      {"just above -10000 is applied", {}, 4, -9, -9990, -9, -9999},
  };
  for (const Case& c : cases) {
    testing::World world;
    world.random->PushAll(std::vector<int>{1, 1});  // no holycow, no song, if asked
    RaceState race;
    race.lanePosition.fill(100);
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      race.lanePosition[static_cast<int>(i) + 1] = c.positions[i];
    }
    race.nextPlace = c.nextPlace;
    CrowdState crowd;
    crowd.crowdStep = c.stepBefore;
    crowd.crowdVolume = c.volumeBefore;
    crowd.holycowDecided = crowd.lateSongDecided = true;
    const CrowdCue cue = UpdateCrowd(crowd, race);
    EXPECT_EQ(crowd.crowdStep, c.stepAfter) << c.what;
    EXPECT_EQ(crowd.crowdVolume, c.volumeBefore + c.stepAfter) << c.what;
    EXPECT_EQ(cue.crowdVolume, c.applied) << c.what;
  }
}

TEST(Crowd, HolycowAndTheLateSongAreDecidedOnce) {
  struct Case {
    int nextPlace;
    std::vector<int> draws;
    bool holycow;
    std::string song;
  };
  const Case cases[] = {
      {1, {}, false, ""},  // nobody home: no draw
      {2, {0}, true, ""},  // one in four
      {2, {3}, false, ""},
      {10, {1, 0, 0}, false, "jimmy"},  // both decided in the same step
      {10, {0, 0, 1}, true, "afterrace1"},
      {10, {2, 6}, false, ""},
  };
  for (const Case& c : cases) {
    testing::World world;
    world.random->PushAll(c.draws);
    RaceState race;
    race.lanePosition.fill(584);
    race.nextPlace = c.nextPlace;
    CrowdState crowd;
    const CrowdCue first = UpdateCrowd(crowd, race);
    EXPECT_EQ(first.holycow, c.holycow) << c.nextPlace;
    EXPECT_EQ(first.lateSong, c.song) << c.nextPlace;
    EXPECT_EQ(world.random->remaining(), 0u);
    // Decided: the next steps draw nothing (the empty script would throw).
    const CrowdCue second = UpdateCrowd(crowd, race);
    EXPECT_FALSE(second.holycow);
    EXPECT_TRUE(second.lateSong.empty());
  }
}

TEST(LaneNumbers, StrokesCoverTheirStartButNotTheirEnd) {
  const std::vector<Pixel> one(LaneNumberPixels(1).begin(), LaneNumberPixels(1).end());
  EXPECT_EQ(one, (std::vector<Pixel>{{15, 8}, {15, 9}, {15, 10}, {15, 11}, {15, 12}, {14, 8}}));
  const std::vector<Pixel> seven(LaneNumberPixels(7).begin(), LaneNumberPixels(7).end());
  EXPECT_EQ(seven, (std::vector<Pixel>{
                       {14, 8}, {15, 8}, {16, 8}, {16, 8}, {16, 9}, {16, 10}, {16, 11}, {16, 12}}));
  for (int lane = 1; lane <= kLanes; ++lane) {
    for (const Pixel& p : LaneNumberPixels(lane)) {
      EXPECT_TRUE(p.x >= 13 && p.x <= 17 && p.y >= 8 && p.y <= 12) << lane;
    }
  }
  EXPECT_TRUE(LaneNumberPixels(0).empty());
  EXPECT_TRUE(LaneNumberPixels(11).empty());
}

TEST(RaceFinishRow, OwnerPlaceLaneNameAndOdds) {
  testing::World world;
  game.lineup[4] = 17;
  game.registry[17].name.set("Moolinda");
  game.laneOdds[4] = 1.2;
  game.lineup[9] = 3;
  game.registry[3].name.set("Bertha");
  game.market[3].owner = 7;
  game.laneOdds[9] = 12.5;
  EXPECT_EQ(RaceFinishRow(4, 1), (std::array<std::string, 5>{"", "1", "4", "Moolinda", "1.20"}));
  EXPECT_EQ(RaceFinishRow(9, 10), (std::array<std::string, 5>{"7", "10", "9", "Bertha", "12.50"}));
  EXPECT_EQ(LineupPanelText(9), "9. Bertha");
}

}  // namespace
}  // namespace pastura
