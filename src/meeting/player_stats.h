// What the player view shows, as data: the players to choose from, and one
// player's money, cows and position curve.
#pragma once

#include <string>
#include <vector>

#include "meeting/meeting_state.h"

namespace pastura {

// The player list lines "1. Name".
std::vector<std::string> PlayerListLines();

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};
struct Line {
  Point from;
  Point to;
  bool operator==(const Line&) const = default;
};
// The position curve, on a black 257 x 97 picture: green grid lines and the
// cyan curve through one point per heat (no curve before the second heat).
// The heats of the night span the picture's width, one grid line a heat.
struct PositionCurve {
  static constexpr int kWidth = 257;
  static constexpr int kHeight = 97;
  std::vector<Line> grid;
  std::vector<Point> points;
  std::vector<Line> curve;  // consecutive points joined
  // What the axes are labelled with: heats at their x, positions at their y.
  struct Mark {
    int value = 0;
    int at = 0;
    bool operator==(const Mark&) const = default;
  };
  std::vector<Mark> heatMarks;
  std::vector<Mark> positionMarks;  // 1st at the top, the last below
};
PositionCurve PositionCurveOf(int player);

struct PlayerView {
  std::string name;
  std::string cash;
  GridText cows;  // "Cow", "Races", "1st", "2nd", "3rd", "10th", "Value"; ten rows
  std::string totalCowValue;
  std::string total;
  bool showCurve = false;  // only with more than one player
  PositionCurve curve;
};
PlayerView PlayerViewOf(int player);

}  // namespace pastura
