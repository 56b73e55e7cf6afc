// Bilinear scaling of 32-bit pixels (four 8-bit channels, such as Qt's RGB32
// and ARGB32), fast enough to upscale a 640 x 480 picture to a full screen
// sixty times a second on one core. Plain C++: the pixels are the caller's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pastura {

// A picture's pixels: `stride` is the distance between rows, in pixels.
struct PixelsView {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  std::ptrdiff_t stride = 0;
};
struct PixelsSpan {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  std::ptrdiff_t stride = 0;
};

// Fills `to` with `from` scaled to its size. Each target pixel's centre is
// mapped into the source and the four nearest source pixels are mixed by
// distance (each channel on its own, rounded), edges repeated; a picture
// of one colour stays that colour exactly. Empty pictures leave `to` as it
// is.
void ScaleBilinear(PixelsView from, PixelsSpan to);

// Fills `to` with part of `from` scaled to `width` x `height`: the pixels
// ScaleBilinear would put at (`left`, `top`) and beyond, as many as `to`
// holds and the scaled picture has there.
void ScaleBilinearPart(PixelsView from, int width, int height, int left, int top, PixelsSpan to);

// ScaleBilinear for a big picture that must be ready soon, such as a frame
// scaled to the screen: the lower half is scaled on a helper thread of its
// own while the caller scales the upper half, when the machine has more
// than one core. Same pixels. The helper is started once and waits between
// pictures: one wake-up a picture, not one a strip.
void ScaleBilinearBeside(PixelsView from, PixelsSpan to);

}  // namespace pastura
