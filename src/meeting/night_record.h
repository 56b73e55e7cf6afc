// What a game's night looked like, heat by heat, kept beside the game's own
// files: each player's money after each heat's settlement, the bets placed
// and what each one paid. The money chart and the awards at the end are
// drawn from it; nothing of the game's rules reads it.
//
//   new game               -> the record starts at heat 0 with the purses
//   heat settled           -> one HeatNight appended (the engine does this)
//   autosave / save slot   -> the record written beside it (pastura.auto.night,
//                             pastura.sav.<slot>.night)
//   continue / load        -> the record read back when it belongs to the
//                             very game loaded; otherwise it starts afresh at
//                             the heat loaded
//
// The side file is untrusted: anything it holds that does not fit the game
// (another game's, damaged, cut short, out of range) makes the whole file
// count as absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pastura {

inline constexpr const char* kAutosaveNightFile = "pastura.auto.night";

// Kinds of money a heat paid: the three bets and an owner's prize.
enum class PaidKind : std::uint8_t { Place = 1, Win = 2, OneTwo = 3, Prize = 4 };

struct BetPlaced {
  int player = 0;
  PaidKind kind = PaidKind::Place;  // Place, Win or OneTwo
  int cow = 0;
  int secondCow = 0;  // 1-2 bets only
  double stake = 0;
  double odds = 0;  // the cow's odds in the heat (the first cow's for a 1-2)
  bool operator==(const BetPlaced&) const = default;
};

struct Payout {
  int player = 0;
  PaidKind kind = PaidKind::Place;
  int cow = 0;      // the cow that paid (the winner of a 1-2)
  double odds = 0;  // that cow's odds in the heat
  std::int32_t amount = 0;
  bool operator==(const Payout&) const = default;
};

struct HeatNight {
  int heat = 0;
  std::vector<std::int32_t> moneyBefore;   // per player (index p - 1) when the heat started
  std::vector<std::int32_t> moneyAfter;    // after the settlement and any help
  std::vector<std::int32_t> fortuneAfter;  // cash and cows then, as the standings rank
  std::vector<BetPlaced> bets;
  std::vector<Payout> paid;
  bool operator==(const HeatNight&) const = default;
};

struct NightRecord {
  bool active = false;
  int firstHeat = 0;                       // the heat the record starts after
  std::vector<std::int32_t> startMoney;    // per player at firstHeat
  std::vector<std::int32_t> startFortune;  // the same, with the cows' value
  std::vector<HeatNight> heats;
  // The heat being played: its number and the purses at its start.
  std::optional<HeatNight> open;
  bool operator==(const NightRecord&) const = default;
};

// The record starts now, at the heat the game stands at, with every purse.
NightRecord StartNightRecord();
// "Start new race": the purses as the heat begins.
void OpenHeatInRecord(NightRecord& record);
// The heat's bets as booked, taken before they are settled.
std::vector<BetPlaced> BetsOfHeat();
// The heat is settled: its payouts and the purses now.
void CloseHeatInRecord(NightRecord& record, std::vector<BetPlaced> bets, std::vector<Payout> paid);

// The side file of save slot `slot`.
std::string SlotNightFile(int slot);
// The record as the side file's text (JSON), tied to the game as it stands.
std::string NightRecordText(const NightRecord& record);
// Reads a side file's text; nothing unless it is sound and belongs to the
// game as it stands (the same game, players and heats). With `anyGame` the
// record's tie to one game is not asked for, only that it fits the players
// and heats in play (checks of the format alone).
std::optional<NightRecord> ParseNightRecord(const std::string& text, bool anyGame = false);

// Writes the record beside a game file; a failure is reported and play goes on.
void WriteNightFile(const std::string& file, const NightRecord& record);
// The record kept in `file` for the game just loaded, or a fresh one from
// the heat it stands at when the file is missing, unreadable or not its own.
NightRecord ReadNightFile(const std::string& file);
void RemoveNightFile(const std::string& file);

}  // namespace pastura
