#include "race/race2d_lane_numbers.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "game/state.h"

namespace pastura {

namespace {

struct Stroke {
  Pixel from;
  Pixel to;  // not covered; a dot has to == from
};

constexpr Stroke Dot(int x, int y) {
  return {{x, y}, {x, y}};
}
constexpr Stroke Line(int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}};
}

// Every stroke is horizontal or vertical.
std::vector<Pixel> Rasterise(std::initializer_list<Stroke> strokes) {
  std::vector<Pixel> pixels;
  for (const Stroke& s : strokes) {
    if (s.from == s.to) {
      pixels.push_back(s.from);
      continue;
    }
    const int dx = (s.to.x > s.from.x) - (s.to.x < s.from.x);
    const int dy = (s.to.y > s.from.y) - (s.to.y < s.from.y);
    for (Pixel p = s.from; p != s.to; p = {p.x + dx, p.y + dy}) pixels.push_back(p);
  }
  return pixels;
}

const std::array<std::vector<Pixel>, kLanes>& Font() {
  static const std::array<std::vector<Pixel>, kLanes> font = {
      Rasterise({Line(15, 8, 15, 13), Dot(14, 8)}),
      Rasterise({Line(14, 8, 17, 8), Line(14, 10, 17, 10), Line(14, 12, 17, 12), Dot(16, 9),
                 Dot(14, 11)}),
      Rasterise(
          {Line(14, 8, 17, 8), Line(15, 10, 17, 10), Line(14, 12, 17, 12), Line(16, 8, 16, 12)}),
      Rasterise({Line(14, 8, 14, 10), Line(14, 10, 16, 10), Line(16, 8, 16, 13)}),
      Rasterise({Line(14, 8, 17, 8), Line(14, 10, 17, 10), Line(14, 12, 16, 12), Dot(14, 9),
                 Dot(16, 11)}),
      Rasterise({Line(14, 8, 14, 13), Line(14, 10, 17, 10), Line(14, 12, 17, 12), Dot(16, 11)}),
      Rasterise({Line(14, 8, 17, 8), Line(16, 8, 16, 13)}),
      Rasterise({Line(14, 8, 14, 13), Line(16, 8, 16, 13), Dot(15, 8), Dot(15, 10), Dot(15, 12)}),
      Rasterise({Line(14, 8, 17, 8), Line(14, 10, 17, 10), Line(16, 8, 16, 13), Dot(14, 9)}),
      Rasterise(
          {Line(13, 8, 13, 13), Line(15, 8, 15, 13), Line(17, 8, 17, 13), Dot(16, 8), Dot(16, 12)}),
  };
  return font;
}

}  // namespace

std::span<const Pixel> LaneNumberPixels(int lane) {
  if (!Table<int, kLanes>::valid(lane)) return {};
  return Font()[static_cast<std::size_t>(lane - 1)];
}

}  // namespace pastura
