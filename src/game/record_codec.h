// The byte layouts of the game's records, as pastura.dat, pastura.sav and the
// name files store them: little-endian, fixed offsets, no padding of our own.
// Every record has one field table (offset and field; the width follows from
// the field's type) that both reading and writing walk, so the two can never
// disagree. Structs are never copied to or from bytes as a whole.
//
// Reading takes bytes nobody vouches for. The Decode functions below return
// records that are safe for every later rule: lengths within their fields,
// skills 1..6, looks 1..9, numbers equal to their index, stable lists within
// their room and naming real cows, owners that agree with the stables.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "game/state.h"

namespace pastura {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A saved game: one slot of pastura.sav.
struct TSaveGameRecord {
  Table<TPlayerRecord, kPlayers> players{};
  Table<TCowRecord, kCows> cows{};
  Table<TCowMarketRecord, kCows> market{};
  std::int32_t playerCount = 0;  // 0 marks an empty slot
  std::int32_t currentHeat = 0;
  std::int32_t heatCount = 0;
  ShortString<31> name{};
  std::uint8_t startedWithCow = 0;
  std::array<std::uint8_t, 3> padding{};
  bool operator==(const TSaveGameRecord&) const = default;
};

// The high-score block at the end of pastura.dat: 20 names, then 20 scores.
struct THighScoreBlock {
  Table<ShortString<17>, kHighScoreRows> names{};
  Table<std::int32_t, kHighScoreRows> scores{};
  bool operator==(const THighScoreBlock&) const = default;
};

namespace wire {

// Bytes a field takes on disk.
template <typename T>
struct Size;
template <>
struct Size<std::int32_t> {
  static constexpr std::size_t value = 4;
};
template <>
struct Size<std::uint8_t> {
  static constexpr std::size_t value = 1;
};
template <>
struct Size<std::int8_t> {
  static constexpr std::size_t value = 1;
};
template <std::size_t N>
struct Size<std::array<std::uint8_t, N>> {
  static constexpr std::size_t value = N;
};
template <int Cap>
struct Size<ShortString<Cap>> {
  static constexpr std::size_t value = Cap + 1;
};
template <typename T, int N>
struct Size<Table<T, N>> {
  static constexpr std::size_t value = N * Size<T>::value;
};
template <>
struct Size<TCowRecord> {
  static constexpr std::size_t value = 96;
};
template <>
struct Size<TCowMarketRecord> {
  static constexpr std::size_t value = 8;
};
template <>
struct Size<TPlayerRecord> {
  static constexpr std::size_t value = 144;
};
template <>
struct Size<THighScoreBlock> {
  static constexpr std::size_t value = 440;
};
template <>
struct Size<TSaveGameRecord> {
  static constexpr std::size_t value = 7728;
};

template <typename T>
inline constexpr std::size_t kSize = Size<T>::value;

// --- The field tables ---------------------------------------------------------
// Rec is the record or its const version; v(offset, field) is called once per
// field in the order of the bytes.

template <typename Rec, typename Visit>
constexpr void CowFields(Rec& c, Visit&& v) {
  v(0, c.races);
  v(4, c.firsts);
  v(8, c.seconds);
  v(12, c.thirds);
  v(16, c.lasts);
  v(20, c.reserved20);
  v(24, c.recentPlaces);
  v(34, c.number);
  v(35, c.skill);
  v(36, c.name);
  v(56, c.reserved56);
  v(92, c.look);
}

template <typename Rec, typename Visit>
constexpr void MarketFields(Rec& m, Visit&& v) {
  v(0, m.value);
  v(4, m.owner);
  v(5, m.padding);
}

template <typename Rec, typename Visit>
constexpr void PlayerFields(Rec& p, Visit&& v) {
  v(0, p.reserved0);
  v(4, p.winBetsWon);
  v(8, p.placeBetsWon);
  v(12, p.oneTwoBetsWon);
  v(16, p.reserved16);
  v(20, p.money);
  v(24, p.number);
  v(25, p.name);
  v(42, p.cows);
  v(92, p.isComputer);
  v(93, p.cowCount);
  v(94, p.rankByHeat);
}

template <typename Rec, typename Visit>
constexpr void HighScoreFields(Rec& h, Visit&& v) {
  v(0, h.names);
  v(360, h.scores);
}

template <typename Rec, typename Visit>
constexpr void SaveGameFields(Rec& s, Visit&& v) {
  v(0, s.players);
  v(1440, s.cows);
  v(7200, s.market);
  v(7680, s.playerCount);
  v(7684, s.currentHeat);
  v(7688, s.heatCount);
  v(7692, s.name);
  v(7724, s.startedWithCow);
  v(7725, s.padding);
}

template <typename Rec, typename Visit>
constexpr void Fields(Rec& r, Visit&& v) {
  using Plain = std::remove_const_t<Rec>;
  if constexpr (std::is_same_v<Plain, TCowRecord>) CowFields(r, v);
  if constexpr (std::is_same_v<Plain, TCowMarketRecord>) MarketFields(r, v);
  if constexpr (std::is_same_v<Plain, TPlayerRecord>) PlayerFields(r, v);
  if constexpr (std::is_same_v<Plain, THighScoreBlock>) HighScoreFields(r, v);
  if constexpr (std::is_same_v<Plain, TSaveGameRecord>) SaveGameFields(r, v);
}

// True when a record's fields follow each other without gap or overlap and
// fill its size exactly.
template <typename Rec>
constexpr bool FieldsTile() {
  Rec r{};
  std::size_t next = 0;
  bool ok = true;
  Fields(r, [&](std::size_t offset, const auto& field) {
    ok = ok && offset == next;
    next = offset + kSize<std::remove_cvref_t<decltype(field)>>;
  });
  return ok && next == kSize<Rec>;
}

// --- Reading and writing single fields ---------------------------------------

inline void Put(std::uint8_t* out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  out[0] = static_cast<std::uint8_t>(u);
  out[1] = static_cast<std::uint8_t>(u >> 8);
  out[2] = static_cast<std::uint8_t>(u >> 16);
  out[3] = static_cast<std::uint8_t>(u >> 24);
}
inline void Get(const std::uint8_t* in, std::int32_t& v) {
  v = static_cast<std::int32_t>(std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 |
                                std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24);
}
inline void Put(std::uint8_t* out, std::uint8_t v) {
  out[0] = v;
}
inline void Get(const std::uint8_t* in, std::uint8_t& v) {
  v = in[0];
}
inline void Put(std::uint8_t* out, std::int8_t v) {
  out[0] = static_cast<std::uint8_t>(v);
}
inline void Get(const std::uint8_t* in, std::int8_t& v) {
  v = static_cast<std::int8_t>(in[0]);
}

template <std::size_t N>
void Put(std::uint8_t* out, const std::array<std::uint8_t, N>& v) {
  std::copy(v.begin(), v.end(), out);
}
template <std::size_t N>
void Get(const std::uint8_t* in, std::array<std::uint8_t, N>& v) {
  std::copy_n(in, N, v.begin());
}

// A length byte beyond the field is cut to the field; the characters are kept
// as they stand, also past the length, so that a file reads back byte for byte.
template <int Cap>
void Put(std::uint8_t* out, const ShortString<Cap>& s) {
  out[0] = s.length;
  for (int i = 0; i < Cap; ++i) out[1 + i] = static_cast<std::uint8_t>(s.chars[i]);
}
template <int Cap>
void Get(const std::uint8_t* in, ShortString<Cap>& s) {
  s.length = static_cast<std::uint8_t>(std::min<int>(in[0], Cap));
  for (int i = 0; i < Cap; ++i) s.chars[i] = static_cast<char>(in[1 + i]);
}

template <typename T, int N>
void Put(std::uint8_t* out, const Table<T, N>& t);
template <typename T, int N>
void Get(const std::uint8_t* in, Table<T, N>& t);

template <typename Rec>
requires requires {
  Size<Rec>::value;
} && std::is_class_v<Rec>
void Put(std::uint8_t* out, const Rec& r) {
  Fields(r, [out](std::size_t offset, const auto& field) { Put(out + offset, field); });
}
template <typename Rec>
requires requires {
  Size<Rec>::value;
} && std::is_class_v<Rec>
void Get(const std::uint8_t* in, Rec& r) {
  Fields(r, [in](std::size_t offset, auto& field) { Get(in + offset, field); });
}

template <typename T, int N>
void Put(std::uint8_t* out, const Table<T, N>& t) {
  for (int i = 1; i <= N; ++i) Put(out + (i - 1) * kSize<T>, t[i]);
}
template <typename T, int N>
void Get(const std::uint8_t* in, Table<T, N>& t) {
  for (int i = 1; i <= N; ++i) Get(in + (i - 1) * kSize<T>, t[i]);
}

}  // namespace wire

using CowTable = Table<TCowRecord, kCows>;

constexpr std::size_t kCowTableSize = wire::kSize<CowTable>;                             // 5760
constexpr std::size_t kRegistryFileSize = kCowTableSize + wire::kSize<THighScoreBlock>;  // 6200
constexpr std::size_t kSaveSlotSize = wire::kSize<TSaveGameRecord>;                      // 7728
constexpr int kSaveSlots = 5;
constexpr std::size_t kSaveFileSize = kSaveSlots * kSaveSlotSize;  // 38640
constexpr std::size_t kNameFileSize = kCowTableSize;

static_assert(wire::FieldsTile<TCowRecord>() && wire::kSize<TCowRecord> == 96);
static_assert(wire::FieldsTile<TCowMarketRecord>() && wire::kSize<TCowMarketRecord> == 8);
static_assert(wire::FieldsTile<TPlayerRecord>() && wire::kSize<TPlayerRecord> == 144);
static_assert(wire::FieldsTile<THighScoreBlock>() && wire::kSize<THighScoreBlock> == 440);
static_assert(wire::FieldsTile<TSaveGameRecord>() && kSaveSlotSize == 7728);
static_assert(kCowTableSize == 5760 && kNameFileSize == 5760);
static_assert(kRegistryFileSize == 6200 && kSaveFileSize == 38640);

// --- Whole records --------------------------------------------------------------

Bytes EncodeCowTable(const CowTable& cows);
Bytes EncodeHighScores(const Table<THighScoreEntry, kHighScoreRows>& rows);
Bytes EncodeSaveRecord(const TSaveGameRecord& record);

// Each reads the first wire-size bytes of `bytes`, which must hold at least
// that many, and returns a sanitised record.
CowTable DecodeCowTable(ByteView bytes);
Table<THighScoreEntry, kHighScoreRows> DecodeHighScores(ByteView bytes);
TSaveGameRecord DecodeSaveRecord(ByteView bytes);

// --- Making read records safe -------------------------------------------------

// number := index; skill into 1..6 and look into 1..9 (the nearest end of the
// range); a recent place outside 0..10 becomes 0 (no race); a race counter
// below 0 becomes 0.
void SanitiseCows(CowTable& cows);

// For every player: cowCount at most 50, stable entries that name no cow 1..60
// dropped (the rest close up in order). For the players in play (1..playerCount,
// clamped to 0..10) also number := index and isComputer 0 or 1, and their
// stables are the truth: a cow listed twice stays with its first keeper only,
// every listed cow gets that player as owner, and every other cow gets owner 0.
// Market values are put back to skill x 5000.
void SanitiseGame(Table<TPlayerRecord, kPlayers>& players, Table<TCowMarketRecord, kCows>& market,
                  const CowTable& cows, int playerCount);

}  // namespace pastura
