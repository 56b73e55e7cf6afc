// What the race says to a screen reader: the quarters once each, the three in
// front by position (level cows by lane), and the finishing order by place.
#include "race/race_commentary.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "race/race_model.h"

namespace pastura {
namespace {

RaceState At(std::vector<int> positions) {
  RaceState race;
  for (int lane = 1; lane <= kLanes; ++lane) {
    race.lanePosition[lane] = lane <= static_cast<int>(positions.size())
                                  ? positions[static_cast<std::size_t>(lane - 1)]
                                  : kStartPosition;
  }
  return race;
}

std::string Named(int lane) {
  return std::to_string(lane) + ". Cow" + std::to_string(lane);
}

TEST(RaceCommentary, SaysEachQuarterOnceWithTheThreeInFront) {
  // Quarter marks: 138, 273, 408 (start 4, line 543).
  struct Tick {
    std::vector<int> positions;
    std::string said;
  };
  const std::vector<Tick> ticks = {
      {{100, 120, 137}, ""},
      {{100, 120, 138}, "First quarter: 3. Cow3 leads, then 2. Cow2, then 1. Cow1."},
      {{100, 120, 200}, ""},  // the same quarter is not said again
      // Level cows in the order of their lanes.
      {{272, 250, 250, 250, 273}, "Half way: 5. Cow5 leads, then 1. Cow1, then 2. Cow2."},
      {{540, 300, 300}, "Three quarters: 1. Cow1 leads, then 2. Cow2, then 3. Cow3."},
      {{584, 584, 584}, ""},  // no fourth quarter: the finish says the rest
  };
  RaceCommentary commentary(Named);
  EXPECT_EQ(commentary.Start(), "They're off!");
  for (const Tick& tick : ticks) EXPECT_EQ(commentary.AfterTick(At(tick.positions)), tick.said);
}

TEST(RaceCommentary, ATickPastTwoQuartersSaysTheLaterAndStartBeginsAfresh) {
  RaceCommentary commentary;
  commentary.Start();
  EXPECT_EQ(commentary.AfterTick(At({4, 300, 4})),
            "Half way: lane 2 leads, then lane 1, then lane 3.");
  EXPECT_EQ(commentary.AfterTick(At({4, 300, 4})), "");
  commentary.Start();
  EXPECT_EQ(commentary.AfterTick(At({4, 140})),
            "First quarter: lane 2 leads, then lane 1, then lane 3.");
}

TEST(RaceCommentary, FinishingOrderByPlaceWhateverTheOrderCowsAreReported) {
  RaceCommentary commentary(Named);
  commentary.Start();
  EXPECT_EQ(commentary.FinishingOrder(), "");
  commentary.Finished(7, 2);
  commentary.Finished(4, 1);
  commentary.Finished(0, 3);   // no such lane
  commentary.Finished(5, 11);  // no such place
  EXPECT_FALSE(commentary.AllHome());
  EXPECT_EQ(commentary.FinishingOrder(), "Finishing order:\n1st 4. Cow4\n2nd 7. Cow7");
  const std::vector<int> rest = {1, 2, 3, 5, 6, 8, 9, 10};
  for (std::size_t i = 0; i < rest.size(); ++i)
    commentary.Finished(rest[i], static_cast<int>(i) + 3);
  EXPECT_TRUE(commentary.AllHome());
  EXPECT_EQ(commentary.FinishingOrder(),
            "Finishing order:\n1st 4. Cow4\n2nd 7. Cow7\n3rd 1. Cow1\n4th 2. Cow2\n5th 3. Cow3\n"
            "6th 5. Cow5\n7th 6. Cow6\n8th 8. Cow8\n9th 9. Cow9\n10th 10. Cow10");
}

TEST(RaceCommentary, RunningOrderPutsCowsHomeByPlaceThenTheRestByDistance) {
  struct Case {
    const char* what;
    std::vector<int> positions;
    std::vector<std::pair<int, int>> home;  // lane, place
    std::array<int, kLanes> order;
  };
  const std::vector<Case> cases = {
      {"at the start level cows keep their lanes", {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"furthest first, level ones by lane",
       {100, 300, 200, 300},
       {},
       {2, 4, 3, 1, 5, 6, 7, 8, 9, 10}},
      // Past the line a cow home second may stand further on than the
      // winner: the places decide, not the distance.
      {"home by place, however far each ran on",
       {590, 600, 500, 560},
       {{1, 1}, {2, 2}},
       {1, 2, 4, 3, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    RaceCommentary commentary;
    commentary.Start();
    for (const auto& [lane, place] : c.home) commentary.Finished(lane, place);
    EXPECT_EQ(commentary.RunningOrder(At(c.positions)), c.order) << c.what;
  }
}

}  // namespace
}  // namespace pastura
