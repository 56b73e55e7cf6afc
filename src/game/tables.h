// Small building blocks shared by every record of the game: tables addressed
// from 1 (as the game counts cows, players, lanes and heats) and fixed-capacity
// length-prefixed strings (as the files store names).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace pastura {

[[noreturn]] inline void IndexOutOfRange(int index, int last) {
  std::fprintf(stderr, "pastura: table index %d outside 1..%d\n", index, last);
  std::abort();
}

// A table whose valid indices are 1..N. Every access is checked: a bad index is a
// programming error and stops the program at once instead of reading a neighbour.
template <typename T, int N>
struct Table {
  std::array<T, N> items{};

  static constexpr int size() { return N; }

  constexpr T& operator[](int i) {
    if (i < 1 || i > N) IndexOutOfRange(i, N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    if (i < 1 || i > N) IndexOutOfRange(i, N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  static constexpr bool valid(int i) { return i >= 1 && i <= N; }

  void fill(const T& value) { items.fill(value); }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  bool operator==(const Table&) const = default;
};

// A length byte followed by Cap characters, as stored in the game's records.
// The length is always kept within Cap; characters past it are kept as they
// came so that a record read from a file is written back byte for byte.
template <int Cap>
struct ShortString {
  std::uint8_t length = 0;
  std::array<char, Cap> chars{};

  static constexpr int capacity() { return Cap; }

  std::string str() const { return std::string(chars.data(), std::min<std::size_t>(length, Cap)); }
  // Stores text cut to the capacity; the unused tail is zeroed.
  void set(std::string_view text) {
    const auto n = std::min<std::size_t>(text.size(), Cap);
    chars.fill('\0');
    std::copy_n(text.data(), n, chars.begin());
    length = static_cast<std::uint8_t>(n);
  }
  bool operator==(const ShortString&) const = default;
};

}  // namespace pastura
