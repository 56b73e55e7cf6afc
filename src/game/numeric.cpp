#include "game/numeric.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace pastura {

namespace {
std::size_t SkipBlanks(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}
}  // namespace

namespace {

using Wide = __int128;

std::int32_t Saturate(Wide v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

// n / d rounded half to even; d > 0.
Wide DivideHalfEven(Wide n, Wide d) {
  Wide q = n / d;
  Wide r = n % d;
  if (r < 0) {  // floor division
    q -= 1;
    r += d;
  }
  if (2 * r > d || (2 * r == d && q % 2 != 0)) q += 1;
  return q;
}

}  // namespace

std::int32_t RoundMoneyExact(double amount, std::int64_t num, std::int64_t den) {
  if (!std::isfinite(amount) || den <= 0) return RoundMoney(amount * static_cast<double>(num));
  // Shortest round-trip form, always as d.ddddde±x.
  char text[64];
  const auto res = std::to_chars(text, text + sizeof text, amount, std::chars_format::scientific);
  Wide digits = 0;
  int count = 0;
  bool negative = false;
  const char* p = text;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    digits = digits * 10 + (*p - '0');
    ++count;
  }
  const int exponent = std::atoi(p + 1);  // p is at 'e'
  // amount = digits x 10^scale
  const int scale = exponent - (count - 1);
  constexpr int kMaxPower = 18;
  if (scale > kMaxPower || scale < -kMaxPower) {
    // Far beyond any stake: the double product is as good as any.
    return RoundMoney(amount * static_cast<double>(num) / static_cast<double>(den));
  }
  Wide power = 1;
  for (int i = 0; i < (scale < 0 ? -scale : scale); ++i) power *= 10;
  Wide n = digits * num;
  Wide d = den;
  if (scale >= 0) {
    n *= power;
  } else {
    d *= power;
  }
  if (negative) n = -n;
  return Saturate(DivideHalfEven(n, d));
}

std::int32_t ReadLeadingInt(const std::string& raw) {
  const std::string s = FirstLine(raw);
  std::size_t i = SkipBlanks(s);
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t value = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    value = value * 10 + (s[i++] - '0');
    if (value > 2147483648LL) value = 2147483648LL;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<std::int32_t>(value);
}

double ReadLeadingReal(const std::string& raw) {
  const std::string s = FirstLine(raw);
  std::size_t i = SkipBlanks(s);
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Collect the digits and read them in one go: the nearest double to what was
  // typed, which summing digit by digit would miss (2.3 would become
  // 2.3000000000000003).
  std::string number;
  auto takeDigits = [&] {
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) number += s[i++];
  };
  takeDigits();
  const std::size_t whole = number.size();
  if (i < s.size() && s[i] == '.') {
    ++i;
    number += '.';
    takeDigits();
  }
  if (number.size() - (number.size() > whole ? 1 : 0) == 0) return 0.0;  // no digit at all
  if (number.front() == '.') number.insert(number.begin(), '0');
  double value = 0.0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large for a double reads as infinite (and is refused as a stake);
    // too small reads as 0.
    const bool large = number.find_first_not_of('0') < whole;
    value = large ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

std::string FirstLine(const std::string& text) {
  const auto end = text.find_first_of("\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace pastura
