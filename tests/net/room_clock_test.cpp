// A race's start by the room's clock: the screens' clocks differ from the
// room's by any amount, and the answer that came back soonest sets them.
#include "net/room_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace pastura {
namespace {

struct Sample {
  std::int64_t asked, answered, room;  // local, local, the room's
};

TEST(RoomClock, ARaceStartsAtTheRoomsInstantByTheBestAnswer) {
  struct Case {
    const char* what;
    std::vector<Sample> samples;
    std::int64_t now;   // local, when race_start arrives
    std::int64_t sent;  // the room's time in it (0: not told)
    std::int64_t wait;
  };
  const Case cases[] = {
      // The room's clock runs 1,000,000 ms ahead; the answer came in 10 ms.
      // The race was sent at 180 here and arrives at 200: 380 ms to go.
      {"one answer", {{100, 110, 1000105}}, 200, 1000180, 380},
      // The slow answer (a 300 ms round trip) would put the room 145 ms off.
      {"the quickest answer counts",
       {{100, 400, 1000400}, {500, 510, 1000505}, {600, 640, 1000660}},
       700,
       1000690,
       390},
      {"the start is past: at once", {{100, 110, 1000105}}, 2000, 1000180, 0},
      {"far ahead: no longer than a room may ask", {{100, 110, 1000105}}, 200, 1090000, 5000},
      // Without the room's time: what was sent, less half the round trip.
      {"no time from the room", {{100, 120, 1000110}}, 200, 0, 400 - 10},
      {"no answer yet", {}, 200, 1000180, 400},
  };
  for (const Case& c : cases) {
    RoomClock clock;
    for (const Sample& s : c.samples) {
      ASSERT_TRUE(clock.WantsSample()) << c.what;
      clock.Asked(s.asked);
      clock.Answered(s.answered, s.room);
    }
    EXPECT_EQ(clock.WaitMs(c.now, c.sent, 400, 5000), c.wait) << c.what;
  }
}

TEST(RoomClock, AnAnswerNotAskedForSetsNothingAndTheQuestionsEnd) {
  RoomClock clock;
  clock.Answered(50, 999999);
  EXPECT_FALSE(clock.known());
  for (int i = 0; i < RoomClock::kSamples; ++i) {
    ASSERT_TRUE(clock.WantsSample());
    clock.Asked(100 * i);
    EXPECT_FALSE(clock.WantsSample()) << "one question at a time";
    clock.Answered(100 * i + 20, 5000 + 100 * i);
  }
  EXPECT_FALSE(clock.WantsSample());
  EXPECT_TRUE(clock.known());
  clock.Reset();
  EXPECT_TRUE(clock.WantsSample());
  EXPECT_FALSE(clock.known());
}

}  // namespace
}  // namespace pastura
