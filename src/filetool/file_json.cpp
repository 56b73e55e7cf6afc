#include "filetool/file_json.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <set>
#include <type_traits>

#include "game/cp1252.h"
#include "game/file_io.h"
#include "game/save_file.h"

namespace pastura::files {

using Json = nlohmann::ordered_json;

namespace {

// --- Field names, in the order of each record's field table ------------------

constexpr std::array<const char*, 12> kCowFields = {"races", "firsts",     "seconds",      "thirds",
                                                    "lasts", "reserved20", "recentPlaces", "number",
                                                    "skill", "name",       "reserved56",   "look"};
constexpr std::array<const char*, 3> kMarketFields = {"value", "owner", "padding"};
constexpr std::array<const char*, 12> kPlayerFields = {
    "reserved0", "winBetsWon", "placeBetsWon", "oneTwoBetsWon", "reserved16", "money",
    "number",    "name",       "cows",         "isComputer",    "cowCount",   "rankByHeat"};
constexpr std::array<const char*, 2> kHighScoreFields = {"names", "scores"};
constexpr std::array<const char*, 9> kSaveFields = {"players",     "cows",           "market",
                                                    "playerCount", "currentHeat",    "heatCount",
                                                    "name",        "startedWithCow", "padding"};

template <typename Rec>
constexpr const auto& FieldNames() {
  if constexpr (std::is_same_v<Rec, TCowRecord>) return kCowFields;
  if constexpr (std::is_same_v<Rec, TCowMarketRecord>) return kMarketFields;
  if constexpr (std::is_same_v<Rec, TPlayerRecord>) return kPlayerFields;
  if constexpr (std::is_same_v<Rec, THighScoreBlock>) return kHighScoreFields;
  if constexpr (std::is_same_v<Rec, TSaveGameRecord>) return kSaveFields;
}

template <typename Rec>
constexpr std::size_t FieldCount() {
  Rec r{};
  std::size_t n = 0;
  wire::Fields(r, [&](std::size_t, const auto&) { ++n; });
  return n;
}
static_assert(FieldCount<TCowRecord>() == kCowFields.size());
static_assert(FieldCount<TCowMarketRecord>() == kMarketFields.size());
static_assert(FieldCount<TPlayerRecord>() == kPlayerFields.size());
static_assert(FieldCount<THighScoreBlock>() == kHighScoreFields.size());
static_assert(FieldCount<TSaveGameRecord>() == kSaveFields.size());

// --- Kinds of field ----------------------------------------------------------

template <typename T>
struct TableOf : std::false_type {};
template <typename T, int N>
struct TableOf<Table<T, N>> : std::true_type {
  using Element = T;
  static constexpr int size = N;
};
template <typename T>
struct ShortOf : std::false_type {};
template <int Cap>
struct ShortOf<ShortString<Cap>> : std::true_type {
  static constexpr int cap = Cap;
};
template <typename T>
struct BytesOf : std::false_type {};
template <std::size_t N>
struct BytesOf<std::array<std::uint8_t, N>> : std::true_type {
  static constexpr std::size_t size = N;
};

std::string Hex(const std::uint8_t* p, std::size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  s.reserve(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    s += kDigits[p[i] >> 4];
    s += kDigits[p[i] & 15];
  }
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The hex string's bytes into `out`, which holds `n`; `exact` refuses a
// string of fewer. Returns how many were read.
std::size_t FromHex(const Json& j, std::uint8_t* out, std::size_t n, const std::string& path,
                    bool exact = true) {
  if (!j.is_string()) throw FormatError(path + ": expected a hex string");
  const auto& s = j.get_ref<const std::string&>();
  if (exact && s.size() != 2 * n) {
    throw FormatError(path + ": expected " + std::to_string(n) + " bytes of hex, got " +
                      std::to_string(s.size()) + " digits");
  }
  if (!exact && (s.size() % 2 != 0 || s.size() > 2 * n)) {
    throw FormatError(path + ": expected at most " + std::to_string(n) + " bytes of hex, got " +
                      std::to_string(s.size()) + " digits");
  }
  n = s.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const int hi = HexDigit(s[2 * i]);
    const int lo = HexDigit(s[2 * i + 1]);
    if (hi < 0 || lo < 0) throw FormatError(path + ": not a hex digit");
    out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return n;
}

template <typename T>
T Integer(const Json& j, const std::string& path) {
  if (!j.is_number_integer()) throw FormatError(path + ": expected an integer");
  const auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
    throw FormatError(path + ": " + std::to_string(v) + " does not fit the field");
  }
  return static_cast<T>(v);
}

// --- Bytes to JSON and back, walking the field tables -------------------------

template <typename T>
Json ToJson(const std::uint8_t* p) {
  if constexpr (std::is_integral_v<T>) {
    T v{};
    wire::Get(p, v);
    return static_cast<std::int64_t>(v);
  } else if constexpr (BytesOf<T>::value) {
    return Hex(p, BytesOf<T>::size);
  } else if constexpr (ShortOf<T>::value) {
    constexpr int cap = ShortOf<T>::cap;
    const int n = std::min<int>(p[0], cap);
    Json o = Json::object();
    o["length"] = p[0];
    o["text"] = Cp1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(n)));
    o["unused"] = Hex(p + 1 + n, static_cast<std::size_t>(cap - n));
    return o;
  } else if constexpr (TableOf<T>::value) {
    using E = typename TableOf<T>::Element;
    Json a = Json::array();
    for (int i = 0; i < TableOf<T>::size; ++i) {
      a.push_back(ToJson<E>(p + static_cast<std::size_t>(i) * wire::kSize<E>));
    }
    return a;
  } else {
    Json o = Json::object();
    const auto& names = FieldNames<T>();
    T shape{};
    std::size_t k = 0;
    wire::Fields(shape, [&](std::size_t offset, const auto& field) {
      o[names[k++]] = ToJson<std::remove_cvref_t<decltype(field)>>(p + offset);
    });
    return o;
  }
}

// Warnings (a name's length that disagrees with its text) go to `warnings`.
template <typename T>
void FromJson(const Json& j, std::uint8_t* out, const std::string& path, Warnings* warnings) {
  if constexpr (std::is_integral_v<T>) {
    wire::Put(out, Integer<T>(j, path));
  } else if constexpr (BytesOf<T>::value) {
    FromHex(j, out, BytesOf<T>::size, path);
  } else if constexpr (ShortOf<T>::value) {
    constexpr int cap = ShortOf<T>::cap;
    if (!j.is_object() || !j.contains("text") || !j["text"].is_string()) {
      throw FormatError(path + ": expected an object with a \"text\"");
    }
    std::string text;
    try {
      text = Utf8ToCp1252(j["text"].get<std::string>());
    } catch (const FormatError& e) {
      throw FormatError(path + ".text: " + e.what());
    }
    if (text.size() > static_cast<std::size_t>(cap)) {
      throw FormatError(path + ": the text has " + std::to_string(text.size()) +
                        " characters, the field holds " + std::to_string(cap));
    }
    // The text says how long the name is. A length byte beyond the field
    // (as show prints a damaged file's) is kept when the text fills the
    // field, so that such a file comes back byte for byte; any other length
    // that disagrees is an edit that forgot it, and the text wins.
    int length = static_cast<int>(text.size());
    if (j.contains("length")) {
      const int given = Integer<std::uint8_t>(j["length"], path + ".length");
      if (std::min(given, cap) == length) {
        length = given;
      } else if (warnings) {
        warnings->push_back(path + ": length " + std::to_string(given) +
                            " does not match the text's " + std::to_string(length) +
                            " characters; " + std::to_string(length) + " is written");
      }
    }
    const int n = static_cast<int>(text.size());
    out[0] = static_cast<std::uint8_t>(length);
    std::copy(text.begin(), text.end(), out + 1);
    const auto rest = static_cast<std::size_t>(cap - n);
    std::fill_n(out + 1 + n, rest, std::uint8_t{0});
    if (j.contains("unused")) {
      // The unused bytes are the field's last ones, after the text they were
      // shown with. A text edited to another length keeps those that are still
      // after it, in their places; those the longer text now covers are
      // dropped, which is said when one held anything.
      std::array<std::uint8_t, cap> unused{};
      const std::size_t given = FromHex(j["unused"], unused.data(), cap, path + ".unused", false);
      const std::size_t from = cap - given;  // where they begin in the field
      std::size_t dropped = 0;
      for (std::size_t k = 0; k < given; ++k) {
        if (from + k >= static_cast<std::size_t>(n)) {
          out[1 + from + k] = unused[k];
        } else if (unused[k] != 0) {
          ++dropped;
        }
      }
      if (dropped > 0 && warnings) {
        warnings->push_back(path + ".unused: " + std::to_string(dropped) +
                            " bytes under the longer text are dropped");
      }
    }
  } else if constexpr (TableOf<T>::value) {
    using E = typename TableOf<T>::Element;
    constexpr int n = TableOf<T>::size;
    if (!j.is_array() || j.size() != static_cast<std::size_t>(n)) {
      throw FormatError(path + ": expected an array of " + std::to_string(n));
    }
    for (int i = 0; i < n; ++i) {
      FromJson<E>(j[static_cast<std::size_t>(i)],
                  out + static_cast<std::size_t>(i) * wire::kSize<E>,
                  path + "[" + std::to_string(i) + "]", warnings);
    }
  } else {
    if (!j.is_object()) throw FormatError(path + ": expected an object");
    const auto& names = FieldNames<T>();
    T shape{};
    std::size_t k = 0;
    wire::Fields(shape, [&](std::size_t offset, const auto& field) {
      const char* name = names[k++];
      if (!j.contains(name)) throw FormatError(path + ": missing \"" + name + "\"");
      FromJson<std::remove_cvref_t<decltype(field)>>(j[name], out + offset, path + "." + name,
                                                     warnings);
    });
  }
}

template <typename T>
T Decoded(const std::uint8_t* p) {
  T r{};
  wire::Get(p, r);
  return r;
}

void RequireKindSize(ByteView bytes, FileKind kind) {
  if (bytes.size() < KindSize(kind)) {
    throw FormatError(std::string("a ") + KindName(kind) + " file has " +
                      std::to_string(KindSize(kind)) + " bytes, this one " +
                      std::to_string(bytes.size()));
  }
}

bool CowTableAt(ByteView bytes, std::size_t at) {
  if (bytes.size() < at + kCowTableSize) return false;
  for (int i = 1; i <= kCows; ++i) {
    if (bytes[at + static_cast<std::size_t>(i - 1) * 96 + 34] != i) return false;
  }
  return true;
}

// --- Checks --------------------------------------------------------------------

using Problems = std::vector<std::string>;

template <int Cap>
void CheckLength(const std::uint8_t* p, const std::string& what, Problems& out) {
  if (p[0] > Cap) {
    out.push_back(what + ": length " + std::to_string(p[0]) + " beyond its " + std::to_string(Cap) +
                  " characters");
  }
}

void CheckCows(const std::uint8_t* p, const std::string& where, Problems& out) {
  for (int i = 1; i <= kCows; ++i) {
    const std::uint8_t* raw = p + static_cast<std::size_t>(i - 1) * 96;
    const auto c = Decoded<TCowRecord>(raw);
    const std::string what = where + "cow " + std::to_string(i);
    if (c.number != i) out.push_back(what + ": number " + std::to_string(c.number));
    if (c.skill < 1 || c.skill > 6) {
      out.push_back(what + ": skill " + std::to_string(c.skill) + " outside 1..6");
    }
    if (c.look < 1 || c.look > 9) {
      out.push_back(what + ": look " + std::to_string(c.look) + " outside 1..9");
    }
    CheckLength<19>(raw + 36, what + " name", out);
    for (int k = 1; k <= 10; ++k) {
      if (c.recentPlaces[k] < 0 || c.recentPlaces[k] > kLanes) {
        out.push_back(what + ": recent place " + std::to_string(k) + " is " +
                      std::to_string(c.recentPlaces[k]) + ", outside 0..10");
      }
    }
    const std::int64_t placed = std::int64_t{c.firsts} + c.seconds + c.thirds + c.lasts;
    if (c.races < 0 || c.firsts < 0 || c.seconds < 0 || c.thirds < 0 || c.lasts < 0) {
      out.push_back(what + ": a negative race counter");
    } else if (placed > c.races) {
      out.push_back(what + ": " + std::to_string(placed) +
                    " firsts, seconds, thirds and lasts in " + std::to_string(c.races) + " races");
    }
  }
}

void CheckHighScores(const std::uint8_t* p, Problems& out) {
  for (int k = 1; k <= kHighScoreRows; ++k) {
    CheckLength<17>(p + static_cast<std::size_t>(k - 1) * 18,
                    "high score " + std::to_string(k) + " name", out);
  }
}

void CheckSlot(const std::uint8_t* p, const std::string& where, Problems& out) {
  const auto s = Decoded<TSaveGameRecord>(p);
  CheckLength<31>(p + 7692, where + "name", out);
  if (s.playerCount == 0) return;  // an empty slot: its other bytes mean nothing
  if (s.playerCount < 0 || s.playerCount > kPlayers) {
    out.push_back(where + "player count " + std::to_string(s.playerCount) + " outside 0..10");
    return;
  }
  if (s.heatCount < 1 || s.heatCount > kHeatsMax) {
    out.push_back(where + "heat count " + std::to_string(s.heatCount) + " outside 1..50");
  } else if (s.currentHeat < 0 || s.currentHeat >= s.heatCount) {
    out.push_back(where + "current heat " + std::to_string(s.currentHeat) + " outside 0.." +
                  std::to_string(s.heatCount - 1));
  }
  if (s.startedWithCow > 1) {
    out.push_back(where + "free-cow flag " + std::to_string(s.startedWithCow));
  }
  CheckCows(p + 1440, where, out);

  Table<int, kCows> holder{};
  bool human = false;
  for (int pl = 1; pl <= s.playerCount; ++pl) {
    const TPlayerRecord& r = s.players[pl];
    const std::string what = where + "player " + std::to_string(pl);
    human = human || r.isComputer == 0;
    if (r.number != pl) out.push_back(what + ": number " + std::to_string(r.number));
    if (r.isComputer > 1) out.push_back(what + ": computer flag " + std::to_string(r.isComputer));
    CheckLength<16>(p + static_cast<std::size_t>(pl - 1) * 144 + 25, what + " name", out);
    if (r.cowCount > kStableLimit) {
      out.push_back(what + ": " + std::to_string(r.cowCount) + " cows, more than " +
                    std::to_string(kStableLimit));
    }
    const int listed = std::min<int>(r.cowCount, kStableListSize);
    for (int j = 1; j <= listed; ++j) {
      const int cow = r.cows[j];
      if (!CowTable::valid(cow)) {
        out.push_back(what + ": stable entry " + std::to_string(j) + " names cow " +
                      std::to_string(cow));
      } else if (holder[cow] != 0) {
        out.push_back(what + ": cow " + std::to_string(cow) + " is also kept by player " +
                      std::to_string(holder[cow]));
      } else {
        holder[cow] = pl;
      }
    }
  }
  if (!human) out.push_back(where + "no human player in play");
  for (int c = 1; c <= kCows; ++c) {
    const TCowMarketRecord& m = s.market[c];
    const std::string what = where + "cow " + std::to_string(c);
    if (m.owner != holder[c]) {
      out.push_back(what + ": owner " + std::to_string(m.owner) + ", but " +
                    (holder[c] == 0 ? std::string("no stable holds it")
                                    : "player " + std::to_string(holder[c]) + " keeps it"));
    }
    const int skill = s.cows[c].skill;
    if (m.value != skill * kValuePerSkill) {
      out.push_back(what + ": value " + std::to_string(m.value) + ", skill " +
                    std::to_string(skill) + " makes it " + std::to_string(skill * kValuePerSkill));
    }
  }
}

std::string SlotWhere(int n) {
  return "slot " + std::to_string(n) + ": ";
}

Bytes RepairSlot(ByteView slot) {
  const TSaveGameRecord record = DecodeSaveRecord(slot);
  if (record.playerCount == 0) return Bytes(slot.begin(), slot.end());
  bool human = false;
  for (int p = 1; p <= std::clamp(record.playerCount, 0, kPlayers); ++p) {
    human = human || record.players[p].isComputer == 0;
  }
  if (record.playerCount < 0 || record.playerCount > kPlayers || !human) {
    TSaveGameRecord empty;
    empty.name.set(kEmptySlotName);
    return EncodeSaveRecord(empty);
  }
  // The game keeps the flag as a truth value and saves it as 0 or 1.
  TSaveGameRecord loaded = record;
  loaded.startedWithCow = record.startedWithCow != 0 ? 1 : 0;
  return EncodeSaveRecord(loaded);
}

}  // namespace

const char* KindName(FileKind kind) {
  switch (kind) {
    case FileKind::registry:
      return "registry";
    case FileKind::save:
      return "save";
    case FileKind::names:
      return "names";
    case FileKind::autosave:
      return "autosave";
  }
  return "?";
}

std::optional<FileKind> KindFromName(const std::string& name) {
  for (FileKind k : {FileKind::registry, FileKind::save, FileKind::names, FileKind::autosave}) {
    if (name == KindName(k)) return k;
  }
  return std::nullopt;
}

std::size_t KindSize(FileKind kind) {
  switch (kind) {
    case FileKind::registry:
      return kRegistryFileSize;
    case FileKind::save:
      return kSaveFileSize;
    case FileKind::names:
      return kNameFileSize;
    case FileKind::autosave:
      return kSaveSlotSize;
  }
  return 0;
}

FileKind DetectKind(ByteView bytes) {
  for (FileKind k : {FileKind::registry, FileKind::save, FileKind::names, FileKind::autosave}) {
    if (bytes.size() == KindSize(k)) return k;
  }
  if (CowTableAt(bytes, 0)) {
    return bytes.size() >= kRegistryFileSize ? FileKind::registry : FileKind::names;
  }
  if (CowTableAt(bytes, 1440)) {
    return bytes.size() >= kSaveFileSize ? FileKind::save : FileKind::autosave;
  }
  throw FormatError("cannot tell the kind of a file of " + std::to_string(bytes.size()) +
                    " bytes; give it with --kind");
}

Json Show(ByteView bytes, FileKind kind) {
  RequireKindSize(bytes, kind);
  const std::uint8_t* p = bytes.data();
  Json doc = Json::object();
  doc["kind"] = KindName(kind);
  switch (kind) {
    case FileKind::registry:
      doc["cows"] = ToJson<CowTable>(p);
      doc["highScores"] = ToJson<THighScoreBlock>(p + kCowTableSize);
      break;
    case FileKind::names:
      doc["cows"] = ToJson<CowTable>(p);
      break;
    case FileKind::save:
      doc["slots"] = Json::array();
      for (int n = 0; n < kSaveSlots; ++n) {
        doc["slots"].push_back(
            ToJson<TSaveGameRecord>(p + static_cast<std::size_t>(n) * kSaveSlotSize));
      }
      break;
    case FileKind::autosave:
      doc["slot"] = ToJson<TSaveGameRecord>(p);
      break;
  }
  if (bytes.size() > KindSize(kind)) {
    doc["trailing"] = Hex(p + KindSize(kind), bytes.size() - KindSize(kind));
  }
  return doc;
}

Bytes Build(const Json& doc, Warnings* warnings) {
  if (!doc.is_object() || !doc.contains("kind") || !doc["kind"].is_string()) {
    throw FormatError("expected an object with a \"kind\"");
  }
  const auto kind = KindFromName(doc["kind"].get<std::string>());
  if (!kind) throw FormatError("unknown kind \"" + doc["kind"].get<std::string>() + "\"");
  Bytes out(KindSize(*kind));
  const auto need = [&doc](const char* key) -> const Json& {
    if (!doc.contains(key)) throw FormatError(std::string("missing \"") + key + "\"");
    return doc[key];
  };
  switch (*kind) {
    case FileKind::registry:
      FromJson<CowTable>(need("cows"), out.data(), "cows", warnings);
      FromJson<THighScoreBlock>(need("highScores"), out.data() + kCowTableSize, "highScores",
                                warnings);
      break;
    case FileKind::names:
      FromJson<CowTable>(need("cows"), out.data(), "cows", warnings);
      break;
    case FileKind::save: {
      const Json& slots = need("slots");
      if (!slots.is_array() || slots.size() != kSaveSlots) {
        throw FormatError("slots: expected an array of 5");
      }
      for (std::size_t n = 0; n < kSaveSlots; ++n) {
        FromJson<TSaveGameRecord>(slots[n], out.data() + n * kSaveSlotSize,
                                  "slots[" + std::to_string(n) + "]", warnings);
      }
      break;
    }
    case FileKind::autosave:
      FromJson<TSaveGameRecord>(need("slot"), out.data(), "slot", warnings);
      break;
  }
  if (doc.contains("trailing")) {
    const Json& t = doc["trailing"];
    if (!t.is_string() || t.get_ref<const std::string&>().size() % 2 != 0) {
      throw FormatError("trailing: expected a hex string");
    }
    Bytes extra(t.get_ref<const std::string&>().size() / 2);
    FromHex(t, extra.data(), extra.size(), "trailing");
    out.insert(out.end(), extra.begin(), extra.end());
  }
  return out;
}

std::vector<std::string> Check(ByteView bytes, FileKind kind) {
  RequireKindSize(bytes, kind);
  Problems out;
  if (bytes.size() > kMaxRecordFileSize) {
    out.push_back("the file is " + std::to_string(bytes.size()) + " bytes, more than the " +
                  std::to_string(kMaxRecordFileSize) + " bytes the game reads");
  }
  const std::uint8_t* p = bytes.data();
  switch (kind) {
    case FileKind::registry:
      CheckCows(p, "", out);
      CheckHighScores(p + kCowTableSize, out);
      break;
    case FileKind::names:
      CheckCows(p, "", out);
      break;
    case FileKind::save:
      for (int n = 1; n <= kSaveSlots; ++n) {
        CheckSlot(p + static_cast<std::size_t>(n - 1) * kSaveSlotSize, SlotWhere(n), out);
      }
      break;
    case FileKind::autosave:
      CheckSlot(p, "", out);
      break;
  }
  return out;
}

Bytes Repair(ByteView bytes, FileKind kind) {
  RequireKindSize(bytes, kind);
  switch (kind) {
    case FileKind::registry: {
      Bytes out = EncodeCowTable(DecodeCowTable(bytes));
      const Bytes scores = EncodeHighScores(DecodeHighScores(bytes.subspan(kCowTableSize)));
      out.insert(out.end(), scores.begin(), scores.end());
      return out;
    }
    case FileKind::names:
      return EncodeCowTable(DecodeCowTable(bytes));
    case FileKind::save: {
      Bytes out;
      for (std::size_t n = 0; n < kSaveSlots; ++n) {
        const Bytes slot = RepairSlot(bytes.subspan(n * kSaveSlotSize, kSaveSlotSize));
        out.insert(out.end(), slot.begin(), slot.end());
      }
      return out;
    }
    case FileKind::autosave:
      return RepairSlot(bytes.first(kSaveSlotSize));
  }
  return {};
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  return pastura::Cp1252ToUtf8(bytes);
}

std::string Utf8ToCp1252(std::string_view text) {
  const Cp1252FromUtf8 converted = pastura::Utf8ToCp1252(text);
  if (!converted.wellFormed) throw FormatError("the text is not UTF-8");
  if (converted.firstMissing) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*converted.firstMissing));
    throw FormatError(std::string("the character ") + code + " has no Windows-1252 byte");
  }
  return converted.bytes;
}

}  // namespace pastura::files
