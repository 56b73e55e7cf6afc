/*
 * Builds what a screen reader hears during a race. Start clears the quarters said and the places;
 * AfterTick announces a quarter the first time the leader passes its mark; Finished files each
 * arrival in a table indexed by place; FinishingOrder reads that table back in place order.
 * RunningOrder combines the table with the lane positions, so cows already home keep their places
 * ahead of those still running.
 */
#include "race/race_commentary.h"

#include <algorithm>

#include "race/race_model.h"

namespace pastura {

namespace {

constexpr std::array<const char*, 3> kQuarterNames = {"First quarter", "Half way",
                                                      "Three quarters"};

// The position the front cow passes at the end of quarter `quarter` (1..3).
constexpr int QuarterMark(int quarter) {
  return kStartPosition + quarter * (kFinishLine - kStartPosition) / 4;
}

std::string Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = "th";
  // Endings 11 to 13 always take "th", so 12 gives "12th" and 112 gives "112th", while 22 gives
  // "22nd" and 101 gives "101st".
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

}  // namespace

RaceCommentary::RaceCommentary(LaneName name) : name_(std::move(name)) {}

std::string RaceCommentary::Name(int lane) const {
  std::string name = name_ ? name_(lane) : std::string();
  // A missing or empty name falls back to "lane N", so the announcement is never blank.
  return name.empty() ? "lane " + std::to_string(lane) : name;
}

std::string RaceCommentary::Start() {
  quartersSaid_ = 0;
  home_ = 0;
  laneAt_.fill(0);
  return "They're off!";
}

std::string RaceCommentary::AfterTick(const RaceState& race) {
  if (quartersSaid_ >= static_cast<int>(kQuarterNames.size())) return {};
  const std::array<int, kLanes> lanes = RunningOrder(race);
  int quarter = quartersSaid_;
  // The loop moves past every mark the leader has already reached. A tick that passes two marks
  // therefore announces only the later one.
  while (quarter < static_cast<int>(kQuarterNames.size()) &&
         race.lanePosition[lanes[0]] >= QuarterMark(quarter + 1)) {
    ++quarter;
  }
  if (quarter == quartersSaid_) return {};
  quartersSaid_ = quarter;
  return std::string(kQuarterNames[static_cast<std::size_t>(quarter - 1)]) + ": " + Name(lanes[0]) +
         " leads, then " + Name(lanes[1]) + ", then " + Name(lanes[2]) + ".";
}

std::array<int, kLanes> RaceCommentary::RunningOrder(const RaceState& race) const {
  std::array<int, kLanes> lanes{};
  for (int lane = 1; lane <= kLanes; ++lane) lanes[static_cast<std::size_t>(lane - 1)] = lane;
  const auto placeOf = [this](int lane) {
    const auto at = std::find(laneAt_.begin(), laneAt_.end(), lane);
    // A lane with no place scores kLanes + 1, which sorts it behind every cow already home.
    return at == laneAt_.end() ? kLanes + 1 : static_cast<int>(at - laneAt_.begin()) + 1;
  };
  // Furthest first; level cows by their lane, as the line-up lists them.
  std::stable_sort(lanes.begin(), lanes.end(), [&](int a, int b) {
    const int placeA = placeOf(a);
    const int placeB = placeOf(b);
    if (placeA != placeB) return placeA < placeB;
    // Cows at the same place score are ordered by position. Because the sort is stable, level cows
    // keep the lane order they started in.
    return race.lanePosition[a] > race.lanePosition[b];
  });
  return lanes;
}

void RaceCommentary::Finished(int lane, int place) {
  // An unknown lane or a place outside 1..kLanes is ignored.
  if (!Table<int, kLanes>::valid(lane) || place < 1 || place > kLanes) return;
  int& at = laneAt_[static_cast<std::size_t>(place - 1)];
  // home_ grows only when the place is first filled. Reporting the same place again replaces its
  // lane without counting another cow home.
  if (at == 0) ++home_;
  at = lane;
}

std::string RaceCommentary::FinishingOrder() const {
  std::string said;
  for (int place = 1; place <= kLanes; ++place) {
    const int lane = laneAt_[static_cast<std::size_t>(place - 1)];
    if (lane == 0) continue;
    said += (said.empty() ? "Finishing order:\n" : "\n") + Ordinal(place) + " " + Name(lane);
  }
  return said;
}

}  // namespace pastura
