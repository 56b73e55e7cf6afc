// What a finished heat means: cow statistics, bet payouts, owner prizes, help
// for broke players, and the runners' recent places.
#pragma once

#include <cstdint>

#include "events/news.h"
#include "meeting/meeting_state.h"
#include "meeting/night_record.h"

namespace pastura {

constexpr std::int32_t kBrokeHelp = 2500;

// Races and places of the ten runners.
void CountHeatResults();
// Pays every player's bets and owner prizes, and helps broke players while
// heats remain. Returns the who-won grid: "Player", "Won" and one row per player.
// Each bet and prize paid is noted in `paid` when one is given.
GridText SettleHeat(std::vector<Payout>* paid = nullptr);
// Every runner's place becomes the newest of its recent places.
void RecordRecentPlaces();

// What a winning bet pays for each unit staked, as an exact fraction: the
// settlement pays by it and the bet panel previews by it, so the two agree.
struct PayRatio {
  std::int64_t num = 0;
  std::int64_t den = 1;
};
PayRatio WinRatio(double odds);
PayRatio PlaceRatio(double odds);
PayRatio OneTwoRatio(double firstOdds, double secondOdds);
// A winning stake's payout: stake x ratio, rounded half to even.
std::int32_t Pays(double stake, PayRatio ratio);

// Prize of an owner for a cow finishing in `place` (0 outside 1..3).
std::int32_t OwnerPrize(int place, bool doubleUp);
// money + amount, kept within int32.
std::int32_t AddMoney(std::int32_t money, std::int64_t amount);

struct ResultsPageData {
  // False in autoruns: nothing is settled, and meeting.whoWonRows keeps what it holds.
  bool whoWonFilled = false;
  GridText whoWon;
  std::vector<Payout> paid;  // every bet and prize the settlement paid
};
// Entering page 12: statistics, settlement, recent places, skill drift.
ResultsPageData EnterResultsPage();

struct LeaveResultsData {
  Page next = Page::InGameMenu;
  std::vector<NewsItem> news;           // the news items drawn, in order
  std::vector<std::string> marketNews;  // shown on Panel11 before the menu
};
// "OK" on the who-won panel: news and market while heats remain, else the end.
LeaveResultsData LeaveResults();

}  // namespace pastura
