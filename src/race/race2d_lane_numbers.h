// The lane number drawn onto a custom cow picture, as a tiny line font: the
// pixels to set, in picture coordinates.
#pragma once

#include <span>

namespace pastura {

struct Pixel {
  int x;
  int y;
  bool operator==(const Pixel&) const = default;
};

// The pixels of lane `lane` (1..10); empty for any other number. A stroke
// from a to b covers a but not b, as the drawing surface draws lines.
std::span<const Pixel> LaneNumberPixels(int lane);

}  // namespace pastura
