// Money arithmetic used everywhere: money is int32, stakes and odds are real.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace pastura {

// A real amount becomes money by rounding to the nearest integer, halves going
// to the even neighbour.
inline std::int32_t RoundMoney(double amount) {
  const double f = std::floor(amount);
  const double diff = amount - f;
  double result = f + 1.0;
  if (diff < 0.5 || (diff == 0.5 && std::fmod(f, 2.0) == 0.0)) result = f;
  if (result > 2147483647.0) return INT32_MAX;
  if (result < -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(result);
}

// Rounds amount x num / den to money, half to even, from the exact decimal the
// amount stands for: a stake typed as 2.3 is 23 tenths, not the binary
// fraction nearest to it, so 2.3 x 5.0 is exactly 11.5 and goes to 12. The
// decimal is the shortest one that reads back as the same double, which is
// what was typed for any stake of up to 15 significant digits. den must be
// positive.
std::int32_t RoundMoneyExact(double amount, std::int64_t num, std::int64_t den);

// Halving and quartering of money truncate toward zero.
inline std::int32_t DivMoney(std::int32_t amount, std::int32_t by) {
  return amount / by;
}

// Reads a whole number as the bet fields do: leading blanks skipped, an
// optional sign, then the digits up to the first other character; a text that
// does not start with a number gives 0. Values beyond int32 saturate.
std::int32_t ReadLeadingInt(const std::string& text);

// Reads a real amount the same way (digits, an optional decimal point and
// fraction); a text without a leading number gives 0.
double ReadLeadingReal(const std::string& text);

// The first line of a multi-line text box.
std::string FirstLine(const std::string& text);

}  // namespace pastura
