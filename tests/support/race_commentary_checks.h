// What a race window told a screen reader, checked the same way for the 2D
// and the 3D race: each quarter names the cow then in front, and the
// finishing order names every lane in the places the race gave out. The
// line-up's names are "<lane>. Cow<number>".
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/state.h"

namespace pastura::testing {

// One thing the reader was told, and where the cows stood when it was.
struct Said {
  QString text;
  std::array<std::int32_t, kLanes> positions{};
};

// `said` is the announcement of quarter `quarter` (1..3) and names the cow
// furthest on.
inline void ExpectQuarterLeader(const Said& said, int quarter) {
  const char* names[] = {"First quarter: ", "Half way: ", "Three quarters: "};
  const char* name = names[quarter - 1];
  ASSERT_TRUE(said.text.startsWith(QString::fromLatin1(name))) << said.text.toStdString();
  const int named = said.text.mid(static_cast<int>(std::strlen(name))).section('.', 0, 0).toInt();
  ASSERT_TRUE(named >= 1 && named <= kLanes) << said.text.toStdString();
  EXPECT_EQ(said.positions[static_cast<std::size_t>(named - 1)],
            *std::max_element(said.positions.begin(), said.positions.end()))
      << said.text.toStdString();
}

// The finishing order as the reader hears it, from the places in `game`.
inline std::string ExpectedFinishingOrder() {
  std::string order = "Finishing order:";
  const char* ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
  for (int place = 1; place <= kLanes; ++place) {
    const int lane =
        static_cast<int>(std::find(game.lanePlace.begin(), game.lanePlace.end(), place) -
                         game.lanePlace.begin() + 1);
    order += std::string("\n") + ordinals[place - 1] + " " + std::to_string(lane) + ". Cow" +
             std::to_string(game.lineup[lane]);
  }
  return order;
}

}  // namespace pastura::testing
