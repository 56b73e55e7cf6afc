/*
 * Builds the chart data the pages draw: each player's fixed colour and marker, tick picking for
 * linear, heat and power-of-ten axes, and two charts assembled from game state. MoneyChart gathers
 * each player's fortune per heat from a NightRecord, tracks the overall range and each player's
 * best, then chooses a log or linear vertical scale and takes the axis ends from the chosen ticks.
 * CowPlacesChart reads one cow's last ten places from the registry into a fixed 1..kLanes scale.
 * Each chart sets its `empty` text and axes before any early return, so a view can still draw an
 * empty chart.
 */
#include "meeting/charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "game/state.h"

namespace pastura {

namespace {
// Bright enough on the pages' dark teal, and apart in hue and lightness.
constexpr std::array<std::uint32_t, kPlayers> kPlayerColours = {
    0xffb000, 0x56b4e9, 0x00d08a, 0xf0e442, 0xff6e54,
    0xe58fc4, 0xffffff, 0xa0a0ff, 0xc8ff64, 0xff9e2c};
constexpr std::array<MarkerShape, kPlayers> kPlayerMarkers = {
    MarkerShape::Circle, MarkerShape::Square,       MarkerShape::TriangleUp, MarkerShape::Diamond,
    MarkerShape::Cross,  MarkerShape::TriangleDown, MarkerShape::Plus,       MarkerShape::Star,
    MarkerShape::Ring,   MarkerShape::Box};
}  // namespace

std::uint32_t PlayerColour(int player) {
  // Player numbers are 1-based; anything out of range is clamped, so 0 takes player 1's colour and
  // 11 takes player 10's.
  const int i = std::clamp(player, 1, kPlayers) - 1;
  return kPlayerColours[static_cast<std::size_t>(i)];
}

MarkerShape PlayerMarker(int player) {
  const int i = std::clamp(player, 1, kPlayers) - 1;
  return kPlayerMarkers[static_cast<std::size_t>(i)];
}

std::vector<double> NiceTicks(double lo, double hi, int most) {
  most = std::max(most, 2);
  // The negated test also catches NaN; a flat range such as 0..0 becomes -1..1.
  if (!(hi > lo)) {
    // One value: a band around it.
    const double pad = std::max(1.0, std::abs(lo) * 0.1);
    lo -= pad;
    hi += pad;
  }
  const double rough = (hi - lo) / (most - 1);
  // Example: lo 0, hi 95, most 6 gives rough 19 and power 10. Multiplier 1 would need 11 ticks; 2
  // gives step 20 and 6 ticks, 0 to 100.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // If no multiplier fits, the step stays at ten times the power, the same as the last multiplier.
  double step = power * 10;
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    const double s = power * m;
    if (std::ceil(hi / s) - std::floor(lo / s) + 1 <= most) {
      step = s;
      break;
    }
  }
  // From the step at or below lo to the first at or above hi.
  std::vector<double> ticks;
  const double first = std::floor(lo / step);
  for (int i = 0; i <= most + 1; ++i) {
    const double v = (first + i) * step;
    // A value within a billionth of a step of zero is snapped to exactly 0, which avoids printing
    // -0 or rounding residue.
    ticks.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    if (v >= hi - step * 1e-9) break;
  }
  return ticks;
}

std::vector<int> HeatTicks(int first, int last, int most) {
  most = std::max(most, 2);
  std::vector<int> ticks;
  // A single heat or a reversed range gets one tick.
  if (last <= first) return {first};
  int step = 1;
  for (int s : {1, 2, 5, 10, 20, 25, 50}) {
    step = s;
    // Example: heats 1..30 with most 8: steps 1 and 2 give 30 and 15 ticks, step 5 gives 6: 1, 6,
    // 11, 16, 21, 26. The last tick need not equal `last`. If nothing fits, step ends at 50.
    if ((last - first) / s + 1 <= most) break;
  }
  for (int h = first; h <= last; h += step) ticks.push_back(h);
  return ticks;
}

double ScaledY(const LineChart& chart, double y) {
  if (!chart.yLog) return y;
  // Example: -999 maps to -3 and 0 maps to 0, so debts fall below the axis symmetrically.
  return std::copysign(std::log10(1.0 + std::abs(y)), y);
}

std::vector<double> PowerTicks(double lo, double hi) {
  // The first power of ten from 1000 at or beyond `v`.
  const auto reach = [](double v) {
    // Starts at 1000 and stops at 10^10, so a small debt such as -1 still gets a -1000 tick.
    int k = 3;
    while (std::pow(10.0, k) < v && k < 10) ++k;
    return k;
  };
  std::vector<double> ticks;
  if (lo < 0) {
    // Example: lo -2500 and hi 45000 give -10000, -1000, 0, 1000, 10000, 100000.
    for (int k = reach(-lo); k >= 3; --k) ticks.push_back(-std::pow(10.0, k));
  }
  ticks.push_back(0.0);
  if (hi > 0) {
    for (int k = 3; k <= reach(hi); ++k) ticks.push_back(std::pow(10.0, k));
  }
  return ticks;
}

LineChart MoneyChart(const NightRecord& record) {
  LineChart chart;
  chart.title = "Fortune after each heat";
  chart.xTitle = "Heat";
  chart.empty = "No game in progress.";
  if (!record.active || record.startMoney.empty()) return chart;
  const int players = static_cast<int>(record.startMoney.size());
  // A record made before fortunes were kept plots its cash.
  const auto fortunes = [](const std::vector<std::int32_t>& fortune,
                           const std::vector<std::int32_t>& money) -> const auto& {
    // The lambda returns a reference to whichever vector is used; the fortune vector is used only
    // when its size matches the cash vector.
    return fortune.size() == money.size() ? fortune : money;
  };
  const std::vector<std::int32_t>& start = fortunes(record.startFortune, record.startMoney);
  // The range starts from player 1's starting value and widens with every plotted point.
  double lo = start.front();
  double hi = lo;
  std::vector<double> best;  // each player's highest point
  // The player count is also capped at kPlayers, so a longer record never indexes past
  // game.players.
  for (int p = 1; p <= players && p <= kPlayers; ++p) {
    ChartLine line;
    line.label = game.players[p].name.str();
    line.rgb = PlayerColour(p);
    line.marker = PlayerMarker(p);
    const auto i = static_cast<std::size_t>(p - 1);
    line.points.push_back({record.firstHeat, double(start[i])});
    for (const HeatNight& h : record.heats) {
      const std::vector<std::int32_t>& after = fortunes(h.fortuneAfter, h.moneyAfter);
      // A heat whose vector is too short for this player is skipped rather than plotted as zero.
      if (i < after.size()) line.points.push_back({h.heat, double(after[i])});
    }
    best.push_back(line.points.front().y);
    for (const ChartPoint& pt : line.points) {
      lo = std::min(lo, pt.y);
      hi = std::max(hi, pt.y);
      best.back() = std::max(best.back(), pt.y);
    }
    chart.lines.push_back(std::move(line));
  }
  std::sort(best.begin(), best.end(), std::greater<>());
  // Example: bests of 60000 and 10000 exceed 5 × 10000, so the scale is log. If the runner-up's
  // best is below 1000, the threshold is 5000. A lone player never gets a log scale.
  chart.yLog = best.size() >= 2 && best[0] > 5.0 * std::max(best[1], 1000.0);
  chart.xMin = record.firstHeat;
  chart.xMax = record.heats.empty() ? record.firstHeat + 1 : record.heats.back().heat;
  // A record with no heats, or ending on its first heat, still gets a one-heat-wide x axis.
  chart.xMax = std::max(chart.xMax, chart.xMin + 1);
  // The linear scale always includes 0. The axis ends are the outer ticks, so every tick lies
  // inside the chart.
  chart.yTicks = chart.yLog ? PowerTicks(lo, hi) : NiceTicks(std::min(lo, 0.0), hi, 6);
  chart.yMin = chart.yTicks.front();
  chart.yMax = chart.yTicks.back();
  chart.xTicks = HeatTicks(chart.xMin, chart.xMax, 8);
  return chart;
}

LineChart CowPlacesChart(int cow) {
  LineChart chart;
  chart.title = "Places in the last ten races";
  chart.xTitle = "Races ago";
  chart.empty = "No races yet.";
  chart.yDownward = true;
  chart.yMin = 1;
  chart.yMax = kLanes;
  chart.yTicks = {1, 3, 5, 7, 10};
  chart.xMin = -10;
  chart.xMax = -1;
  chart.xTicks = {-10, -8, -6, -4, -2, -1};
  if (!Table<TCowRecord, kCows>::valid(cow)) return chart;
  const TCowRecord& c = game.registry[cow];
  ChartLine line;
  line.label = c.name.str();
  line.rgb = PlayerColour(1);
  line.marker = MarkerShape::Circle;
  // recentPlaces[1] is the newest: -1 race ago; the oldest on the left.
  for (int i = 10; i >= 1; --i) {
    const int place = c.recentPlaces[i];
    // Places outside 1..kLanes, such as 0, are left out. The line then has a gap rather than a
    // bogus point.
    if (place >= 1 && place <= kLanes) line.points.push_back({-i, double(place)});
  }
  // A cow with no places adds no line, so the view shows the `empty` text.
  if (!line.points.empty()) chart.lines.push_back(std::move(line));
  return chart;
}

}  // namespace pastura
