// The charts the pages draw, as plain data: lines of points, each in its own
// colour and marker shape (so lines stay apart for colour-blind players
// too), and the axes with their ticks. The views only paint what this says.
//
//   MoneyChart      each player's fortune after each heat of the night record
//   CowPlacesChart  a cow's places over its last ten races, oldest first
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meeting/night_record.h"

namespace pastura {

enum class MarkerShape : std::uint8_t {
  Circle,
  Square,
  TriangleUp,
  Diamond,
  TriangleDown,
  Cross,
  Plus,
  Star,
  Ring,
  Box,  // an open square
};

struct ChartPoint {
  int x = 0;
  double y = 0;
  bool operator==(const ChartPoint&) const = default;
};

struct ChartLine {
  std::string label;  // a name as the game keeps it (one byte a character)
  std::uint32_t rgb = 0xffffff;
  MarkerShape marker = MarkerShape::Circle;
  std::vector<ChartPoint> points;
};

struct LineChart {
  std::string title;
  std::string xTitle;
  int xMin = 0, xMax = 1;
  double yMin = 0, yMax = 1;
  bool yDownward = false;  // yMin at the top (places: 1st on top)
  // Heights by the power of ten rather than the sum (0, 1k, 10k, 100k...),
  // so that one player far ahead leaves the others apart.
  bool yLog = false;
  std::vector<int> xTicks;
  std::vector<double> yTicks;
  std::vector<ChartLine> lines;
  std::string empty;  // said in place of the chart when there are no lines
};

// The colour and marker of player p (1..10), the same on every chart.
std::uint32_t PlayerColour(int player);
MarkerShape PlayerMarker(int player);

// Round tick values covering lo..hi, at most `most` of them (at least two).
std::vector<double> NiceTicks(double lo, double hi, int most);
std::vector<int> HeatTicks(int first, int last, int most);

// Where `y` stands on the chart's vertical scale: y itself, or on a log scale
// sign(y) x log10(1 + |y|), which goes through 0 for a player in debt.
double ScaledY(const LineChart& chart, double y);
// 0 and the powers of ten from 1000 on, each way as far as lo..hi reaches.
std::vector<double> PowerTicks(double lo, double hi);

// Each player's fortune (cash and cows, as the standings rank): the record's
// start, then one point per heat settled. The scale is logarithmic when the
// leader's best is more than five times anyone else's.
LineChart MoneyChart(const NightRecord& record);
// The cow's last ten places, oldest on the left; no point for no race.
LineChart CowPlacesChart(int cow);

}  // namespace pastura
