/*
 * Records a night of play heat by heat and keeps it in a JSON side file: each player's cash before
 * and after, fortunes, the bets placed and the payouts. StartNightRecord opens the record at the
 * current heat. OpenHeatInRecord notes the cash at a heat's start, and CloseHeatInRecord completes
 * that heat after settlement. NightRecordText stamps the file with a tag, a format number and a
 * fingerprint of the current game. ParseNightRecord refuses a file whose stamps differ or whose
 * values fall outside the current game's players, heats and cows, and ReadNightFile then falls
 * back to a fresh record.
 */
#include "meeting/night_record.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "game/file_error.h"
#include "game/file_io.h"
#include "game/json_limits.h"
#include "game/problem_report.h"
#include "game/save_file.h"
#include "game/state.h"

namespace pastura {

namespace {

using Json = nlohmann::json;

constexpr const char* kNightTag = "pastura3 night";
constexpr int kNightFormat = 1;
// A night is at most 50 heats of 10 players' bets: a file far beyond that is
// no record of ours.
constexpr std::size_t kMaxNightFileSize = 2 * 1024 * 1024;

// The player count is clamped to 0..kPlayers, so a corrupt playerCount never lets the loops below
// run past the player table; players are numbered from 1.
int Players() {
  return std::clamp(game.playerCount, 0, kPlayers);
}

// Each player's cash in player order, so vector index 0 is player 1; every money list in the file
// keeps this order.
std::vector<std::int32_t> Purses() {
  std::vector<std::int32_t> money;
  for (int p = 1; p <= Players(); ++p) money.push_back(game.players[p].money);
  return money;
}

// Uses the same order as Purses, with FortuneOf's value for each player.
std::vector<std::int32_t> Fortunes() {
  std::vector<std::int32_t> fortunes;
  for (int p = 1; p <= Players(); ++p) fortunes.push_back(FortuneOf(p));
  return fortunes;
}

// Gives the odds of the lane the cow runs in, or 0 when the cow is 0 or not in the line-up, so a
// bet on an absent cow is recorded at odds 0.
double OddsOf(int cow) {
  for (int lane = 1; lane <= kLanes; ++lane) {
    if (cow != 0 && game.lineup[lane] == cow) return game.laneOdds[lane];
  }
  return 0;
}

// FNV-1a of the game as one save slot: the record belongs to this game only.
std::string GameFingerprint() {
  // Hashes the encoded save record of the current game, so any change to the saved state gives
  // another fingerprint and an older night file stops matching.
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : EncodeSaveRecord(CurrentGameRecord(std::string())))
    h = (h ^ b) * 1099511628211ull;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Writes h as 16 lowercase hex digits with the lowest nibble last: for h = 0x2a the text is
  // fourteen zeros followed by "2a".
  for (int i = 15; i >= 0; --i, h >>= 4) text[static_cast<std::size_t>(i)] = kDigits[h & 15];
  return text;
}

Json MoneyJson(const std::vector<std::int32_t>& money) {
  return Json(money);
}

// Accepts only an array of exactly `players` integers that each fit int32, so a count that differs
// from the current game's refuses the record; out may be left partly filled on failure.
bool ReadMoney(const Json& j, std::size_t players, std::vector<std::int32_t>& out) {
  if (!j.is_array() || j.size() != players) return false;
  out.clear();
  for (const Json& v : j) {
    if (!v.is_number_integer()) return false;
    const auto value = v.get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out.push_back(static_cast<std::int32_t>(value));
  }
  return true;
}

// The range is inclusive; a missing key, a value out of range or a non-integer (a float such as
// 3.0 included) fails and leaves out unchanged.
bool ReadInt(const Json& j, const char* key, int lo, int hi, int& out) {
  if (!j.contains(key) || !j[key].is_number_integer()) return false;
  const auto value = j[key].get<std::int64_t>();
  if (value < lo || value > hi) return false;
  out = static_cast<int>(value);
  return true;
}

// Integers pass as numbers here, so a stake written as 100 reads as 100.0; NaN and infinities are
// refused.
bool ReadReal(const Json& j, const char* key, double lo, double hi, double& out) {
  if (!j.contains(key) || !j[key].is_number()) return false;
  const double value = j[key].get<double>();
  if (!std::isfinite(value) || value < lo || value > hi) return false;
  out = value;
  return true;
}

// A record written before fortunes were kept holds only the cash: the
// fortunes are then read as that cash. Fortunes that are there must fit.
bool ReadFortunes(const Json& j, const char* key, std::size_t players,
                  const std::vector<std::int32_t>& money, std::vector<std::int32_t>& out) {
  if (!j.contains(key)) {
    out = money;
    return true;
  }
  return ReadMoney(j[key], players, out);
}

}  // namespace

// The record begins at the current heat with the start cash and fortunes; its heats list stays
// empty until CloseHeatInRecord appends one.
NightRecord StartNightRecord() {
  NightRecord record;
  record.active = true;
  record.firstHeat = game.currentHeat;
  record.startMoney = Purses();
  record.startFortune = Fortunes();
  return record;
}

void OpenHeatInRecord(NightRecord& record) {
  // A record that is not active takes no heats.
  if (!record.active) return;
  HeatNight heat;
  heat.heat = game.currentHeat;
  heat.moneyBefore = Purses();
  // Replaces any heat left open, so only the heat opened last can be closed.
  record.open = std::move(heat);
}

// Takes from the game's bet tables only bets with both a cow and a positive stake, in the order
// place, win, one-two for each player; a one-two carries the odds of its first cow.
std::vector<BetPlaced> BetsOfHeat() {
  std::vector<BetPlaced> bets;
  for (int p = 1; p <= Players(); ++p) {
    if (game.placeBetCow[p] != 0 && game.placeBetAmount[p] > 0) {
      bets.push_back({p, PaidKind::Place, game.placeBetCow[p], 0, game.placeBetAmount[p],
                      OddsOf(game.placeBetCow[p])});
    }
    if (game.winBetCow[p] != 0 && game.winBetAmount[p] > 0) {
      bets.push_back({p, PaidKind::Win, game.winBetCow[p], 0, game.winBetAmount[p],
                      OddsOf(game.winBetCow[p])});
    }
    if (game.oneTwoFirstCow[p] != 0 && game.oneTwoAmount[p] > 0) {
      bets.push_back({p, PaidKind::OneTwo, game.oneTwoFirstCow[p], game.oneTwoSecondCow[p],
                      game.oneTwoAmount[p], OddsOf(game.oneTwoFirstCow[p])});
    }
  }
  return bets;
}

void CloseHeatInRecord(NightRecord& record, std::vector<BetPlaced> bets, std::vector<Payout> paid) {
  if (!record.active) return;
  HeatNight heat;
  // The open heat is used only when its number matches the current heat; a stale open heat is
  // dropped by the reset below.
  if (record.open && record.open->heat == game.currentHeat) {
    heat = std::move(*record.open);
  } else {
    // No start was seen (cannot happen in a played heat): the heat starts
    // where the last one ended.
    heat.heat = game.currentHeat;
    // Example: closing heat 4 with no open heat while heats 2 and 3 are recorded takes heat 3's
    // after-cash as heat 4's before-cash.
    heat.moneyBefore = record.heats.empty() ? record.startMoney : record.heats.back().moneyAfter;
  }
  record.open.reset();
  heat.moneyAfter = Purses();
  heat.fortuneAfter = Fortunes();
  // Pads or cuts the before-cash to the length of the after-cash, so both lists hold one entry per
  // current player.
  heat.moneyBefore.resize(heat.moneyAfter.size());
  heat.bets = std::move(bets);
  heat.paid = std::move(paid);
  record.heats.push_back(std::move(heat));
}

// Example: slot 2 gives the save file's name followed by ".2.night".
std::string SlotNightFile(int slot) {
  return std::string(kSaveFileName) + "." + std::to_string(slot) + ".night";
}

std::string NightRecordText(const NightRecord& record) {
  Json j = Json::object();
  j["night"] = kNightTag;
  j["format"] = kNightFormat;
  // The fingerprint is compared with the game at read time, so the record only matches a game
  // whose encoded save record is then byte for byte the same.
  j["game"] = GameFingerprint();
  j["firstHeat"] = record.firstHeat;
  j["startMoney"] = MoneyJson(record.startMoney);
  j["startFortune"] = MoneyJson(record.startFortune);
  Json heats = Json::array();
  for (const HeatNight& h : record.heats) {
    Json bets = Json::array();
    for (const BetPlaced& b : h.bets) {
      bets.push_back({{"player", b.player},
                      {"kind", static_cast<int>(b.kind)},
                      {"cow", b.cow},
                      {"second", b.secondCow},
                      {"stake", b.stake},
                      {"odds", b.odds}});
    }
    Json paid = Json::array();
    for (const Payout& p : h.paid) {
      paid.push_back({{"player", p.player},
                      {"kind", static_cast<int>(p.kind)},
                      {"cow", p.cow},
                      {"odds", p.odds},
                      {"amount", p.amount}});
    }
    heats.push_back({{"heat", h.heat},
                     {"before", MoneyJson(h.moneyBefore)},
                     {"after", MoneyJson(h.moneyAfter)},
                     {"fortune", MoneyJson(h.fortuneAfter)},
                     {"bets", std::move(bets)},
                     {"paid", std::move(paid)}});
  }
  j["heats"] = std::move(heats);
  // The whole record is one line of compact JSON ending in a newline.
  return j.dump() + "\n";
}

std::optional<NightRecord> ParseNightRecord(const std::string& text, bool anyGame) {
  // A bet in the list of a heat's bets is the deepest: four levels.
  Json j;
  // Text that is too large, too deeply nested, not JSON or not an object at its top gives no
  // record.
  if (ParseJsonWithin(text, {.maxBytes = kMaxNightFileSize, .maxDepth = 8}, j) !=
          JsonRefusal::none ||
      !j.is_object())
    return std::nullopt;
  // A missing key yields a null default here, which compares unequal, so a file without the tag or
  // format is refused.
  if (j.value("night", Json()) != kNightTag || j.value("format", Json()) != kNightFormat)
    return std::nullopt;
  // anyGame skips only the fingerprint check; the player count and the heat bounds below still
  // come from the current game.
  if (!anyGame && j.value("game", Json()) != GameFingerprint()) return std::nullopt;
  const int players = Players();
  const auto count = static_cast<std::size_t>(players);
  // Every heat number must lie in 0..the current heat, capped at kHeatsMax, so a record reaching
  // past the game's heat is refused.
  const int lastHeat = std::clamp<int>(game.currentHeat, 0, kHeatsMax);
  NightRecord record;
  record.active = true;
  if (!ReadInt(j, "firstHeat", 0, lastHeat, record.firstHeat)) return std::nullopt;
  if (!j.contains("startMoney") || !ReadMoney(j["startMoney"], count, record.startMoney))
    return std::nullopt;
  if (!ReadFortunes(j, "startFortune", count, record.startMoney, record.startFortune))
    return std::nullopt;
  if (!j.contains("heats") || !j["heats"].is_array()) return std::nullopt;
  // Heat numbers must rise strictly from firstHeat: with firstHeat 3, heats 4, 6, 7 pass, while a
  // heat 3 or a repeated 4 fails.
  int previous = record.firstHeat;
  for (const Json& h : j["heats"]) {
    if (!h.is_object()) return std::nullopt;
    HeatNight heat;
    // Heats follow one another, each after the last, up to the game's own.
    if (!ReadInt(h, "heat", previous + 1, lastHeat, heat.heat)) return std::nullopt;
    previous = heat.heat;
    if (!h.contains("before") || !ReadMoney(h["before"], count, heat.moneyBefore))
      return std::nullopt;
    if (!h.contains("after") || !ReadMoney(h["after"], count, heat.moneyAfter)) return std::nullopt;
    if (!ReadFortunes(h, "fortune", count, heat.moneyAfter, heat.fortuneAfter)) return std::nullopt;
    if (!h.contains("bets") || !h["bets"].is_array() || !h.contains("paid") ||
        !h["paid"].is_array())
      return std::nullopt;
    for (const Json& b : h["bets"]) {
      if (!b.is_object()) return std::nullopt;
      BetPlaced bet;
      int kind = 0;
      // secondCow may be 0 for no second cow; stakes and odds are checked as reals within fixed
      // bounds.
      if (!ReadInt(b, "player", 1, players, bet.player) || !ReadInt(b, "kind", 1, 3, kind) ||
          !ReadInt(b, "cow", 1, kCows, bet.cow) || !ReadInt(b, "second", 0, kCows, bet.secondCow) ||
          !ReadReal(b, "stake", 0, 1e12, bet.stake) || !ReadReal(b, "odds", 0, 1e6, bet.odds))
        return std::nullopt;
      // kind was checked to lie in 1..3 before this cast.
      bet.kind = static_cast<PaidKind>(kind);
      heat.bets.push_back(bet);
    }
    for (const Json& p : h["paid"]) {
      if (!p.is_object()) return std::nullopt;
      Payout payout;
      int kind = 0;
      int amount = 0;
      // Payout kinds allow 1..4, one more than bets; amount must be a non-negative integer that
      // fits int32.
      if (!ReadInt(p, "player", 1, players, payout.player) || !ReadInt(p, "kind", 1, 4, kind) ||
          !ReadInt(p, "cow", 1, kCows, payout.cow) || !ReadReal(p, "odds", 0, 1e6, payout.odds) ||
          !ReadInt(p, "amount", 0, INT32_MAX, amount))
        return std::nullopt;
      payout.kind = static_cast<PaidKind>(kind);
      payout.amount = amount;
      heat.paid.push_back(payout);
    }
    record.heats.push_back(std::move(heat));
  }
  // Any single bad field refuses the whole file: there is no partial record.
  return record;
}

void WriteNightFile(const std::string& file, const NightRecord& record) {
  // A record that is not active is never written.
  if (!record.active) return;
  try {
    const std::string text = NightRecordText(record);
    // A FileError is reported and swallowed rather than thrown on; any other exception still
    // propagates.
    WriteFileAtomically(file,
                        ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } catch (const FileError& error) {
    ReportProblem(error.what());
  }
}

NightRecord ReadNightFile(const std::string& file) {
  if (FileExists(file)) {
    try {
      const Bytes bytes = ReadWholeFile(file, 0, kMaxNightFileSize);
      // A file that reads but does not parse falls through to a fresh record.
      if (auto record = ParseNightRecord(std::string(bytes.begin(), bytes.end()))) return *record;
    } catch (const FileError&) {
      // Unreadable: the chart starts at the load, as with no file at all.
    }
  }
  // The file is missing, unreadable or refused: a new record starts at the current heat and cash,
  // so the chart begins at the load.
  return StartNightRecord();
}

void RemoveNightFile(const std::string& file) {
  // The error_code overload does not throw, so any failure, including a missing file, is ignored.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace pastura
