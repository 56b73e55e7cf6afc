/*
 * Tests two number helpers against worked cases. ReadLeadingReal takes the decimal at the start of
 * a text and gives 0 when there is none. RoundMoneyExact multiplies an amount by num / den, rounds
 * the exact decimal result half to even and saturates at the int32 maximum.
 */
#include "game/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pastura {
namespace {

TEST(ReadLeadingReal, ReadsTheNearestDoubleToWhatWasTyped) {
  struct Case {
    const char* text;
    double value;
  };
  // A leading blank or plus sign is accepted, and reading stops at anything past the digits and
  // one point. So 1e5 reads as 1, and 12 followed by a newline reads as 12.
  const Case cases[] = {
      {"2.3", 2.3},
      {" 1000.5xyz", 1000.5},
      {"-0.1", -0.1},
      {".25", 0.25},
      {"7.", 7.0},
      {"x3", 0.0},
      {".", 0.0},
      {"", 0.0},
      {"0.000001", 1e-06},
      {"12\n34", 12.0},
      {"+4.75", 4.75},
      {"1e5", 1.0},
      {"123456.789", 123456.789},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadLeadingReal(c.text), c.value) << c.text;
  // 400 nines overflow to infinity and a 1 after 400 zeros underflows to 0; neither throws.
  EXPECT_TRUE(std::isinf(ReadLeadingReal(std::string(400, '9'))));
  EXPECT_EQ(ReadLeadingReal("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(RoundMoneyExact, RoundsTheExactDecimalProductHalfToEven) {
  struct Case {
    double amount;
    std::int64_t num, den;
    std::int32_t money;
  };
  const Case cases[] = {
      {2.3, 50, 10, 12},  // 11.5 exactly; the double product is 11.4999...
      {2.5, 10, 10, 2},   // a half goes to the even neighbour
      {3.5, 10, 10, 4},           {25, 23, 10, 58},  // 57.5
      {55, 11, 10, 60},                              // 60.5
      {0.15, 11, 10, 0},                             // 0.165
      {1000.5, 30, 10, 3002},                        // 3001.5
      {150000, 441, 10, 6615000},                    // the largest stake at the longest odds
      {1e12, 10, 10, 2147483647},                    // beyond money saturates
      {-2.5, 10, 10, -2},         {0, 441, 10, 0},  {1e-30, 10, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundMoneyExact(c.amount, c.num, c.den), c.money)
        << c.amount << " x " << c.num << " / " << c.den;
  }
}

}  // namespace
}  // namespace pastura
