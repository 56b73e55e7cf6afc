#include "platform/picture_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace pastura {
namespace {

struct Picture {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Picture(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  PixelsView view() const { return {pixels.data(), width, height, width}; }
  PixelsSpan span() { return {pixels.data(), width, height, width}; }
};

// A picture of every colour and alpha, different for each seed.
Picture Noise(int w, int h, std::uint32_t seed) {
  Picture picture(w, h);
  for (std::uint32_t& p : picture.pixels) {
    seed = seed * 1664525u + 1013904223u;
    p = seed;
  }
  return picture;
}

// Channel `c` (0 = lowest byte) of pixel (x, y) of `from` scaled to `w` x
// `h`, in floating point: centres mapped, four neighbours, edges repeated.
double Reference(const Picture& from, int w, int h, int x, int y, int c) {
  const auto coordinate = [](int i, int source, int target) {
    const double at = (i + 0.5) * source / target - 0.5;
    return std::clamp(at, 0.0, static_cast<double>(source - 1));
  };
  const double sx = coordinate(x, from.width, w), sy = coordinate(y, from.height, h);
  const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
  const int x1 = std::min(x0 + 1, from.width - 1), y1 = std::min(y0 + 1, from.height - 1);
  const double fx = sx - x0, fy = sy - y0;
  const auto ch = [&](int px, int py) { return (from.at(px, py) >> (8 * c)) & 0xff; };
  return (ch(x0, y0) * (1 - fx) + ch(x1, y0) * fx) * (1 - fy) +
         (ch(x0, y1) * (1 - fx) + ch(x1, y1) * fx) * fy;
}

// Upscaled as the 3D scenes are to full screens, downscaled, stretched one
// way, odd sizes the vector loop does not divide, one pixel wide: every
// channel of every pixel within rounding of the exact mix.
TEST(PictureScale, MatchesTheExactMixWithinRounding) {
  const struct {
    int fromW, fromH, toW, toH;
  } cases[] = {{64, 48, 144, 108}, {64, 48, 128, 96}, {50, 40, 23, 17}, {7, 5, 31, 5},
               {1, 1, 9, 3},       {1, 6, 5, 13},     {13, 11, 13, 11}, {5, 9, 2, 1}};
  for (const auto& c : cases) {
    const Picture from = Noise(c.fromW, c.fromH, 12345);
    Picture to(c.toW, c.toH);
    ScaleBilinear(from.view(), to.span());
    double worst = 0, bias = 0;
    for (int y = 0; y < c.toH; ++y) {
      for (int x = 0; x < c.toW; ++x) {
        for (int ch = 0; ch < 4; ++ch) {
          const double got = (to.at(x, y) >> (8 * ch)) & 0xff;
          const double error = got - Reference(from, c.toW, c.toH, x, y, ch);
          worst = std::max(worst, std::abs(error));
          bias += error / (4.0 * c.toW * c.toH);
        }
      }
    }
    // Rounding, not truncation: on average the picture is neither darker
    // nor lighter.
    EXPECT_LT(std::abs(bias), 0.2) << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH;
    // Positions are kept in 256ths of a pixel, and each axis rounds once:
    // a wrong neighbour or a carry between channels is off by far more.
    EXPECT_LE(worst, 2.0) << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH;
  }
}

// A picture of one colour stays exactly that colour, alpha included, and
// same-size scaling copies; the target's rows may be wider than it.
TEST(PictureScale, KeepsFlatColourAndCopiesAtTheSameSize) {
  for (std::uint32_t colour : {0xff000000u, 0xffffffffu, 0xff7f3a01u, 0x80ff00c0u}) {
    Picture from(640, 480, colour);
    std::vector<std::uint32_t> wide(1441 * 1080, 0x12345678u);
    ScaleBilinear(from.view(), {wide.data(), 1440, 1080, 1441});
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1440; ++x)
        ASSERT_EQ(wide[static_cast<std::size_t>(y * 1441 + x)], colour);
      ASSERT_EQ(wide[static_cast<std::size_t>(y * 1441 + 1440)], 0x12345678u) << "past the row";
    }
  }
  Picture from(9, 7);
  for (std::size_t i = 0; i < from.pixels.size(); ++i) from.pixels[i] = 0x01020304u * (i + 1);
  Picture to(9, 7);
  ScaleBilinear(from.view(), to.span());
  EXPECT_EQ(to.pixels, from.pixels);
  Picture empty(0, 0);
  ScaleBilinear(empty.view(), to.span());
  EXPECT_EQ(to.pixels, from.pixels) << "an empty source leaves the target";
}

// Scaled in two halves on two threads: the same pixels, whatever the height.
TEST(PictureScale, ScaledBesideAHelperGivesTheSamePixels) {
  const Picture from = Noise(64, 48, 5);
  for (const auto& [w, h] :
       {std::pair{144, 108}, std::pair{31, 1}, std::pair{50, 2}, std::pair{7, 77}}) {
    Picture alone(w, h), beside(w, h);
    ScaleBilinear(from.view(), alone.span());
    for (int round = 0; round < 3; ++round) {  // the helper serves one picture after another
      ScaleBilinearBeside(from.view(), beside.span());
      EXPECT_EQ(beside.pixels, alone.pixels) << w << "x" << h << " round " << round;
    }
  }
}

// A part scaled on its own is exactly that part of the whole, at the edges
// and corners too; a part reaching past the scaled picture is cut short.
TEST(PictureScale, PartsAreThePartsOfTheWhole) {
  const Picture from = Noise(40, 30, 99);
  Picture whole(90, 67);
  ScaleBilinear(from.view(), whole.span());
  const struct {
    int left, top, width, height;
  } parts[] = {{0, 0, 90, 67}, {0, 0, 5, 3}, {85, 60, 5, 7}, {13, 20, 33, 9}, {89, 0, 1, 67}};
  for (const auto& p : parts) {
    Picture part(p.width, p.height, 0x5a5a5a5au);
    ScaleBilinearPart(from.view(), 90, 67, p.left, p.top, part.span());
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        ASSERT_EQ(part.at(x, y), whole.at(p.left + x, p.top + y))
            << p.left << "," << p.top << " at " << x << "," << y;
      }
    }
  }
  Picture past(10, 10, 0x5a5a5a5au);
  ScaleBilinearPart(from.view(), 90, 67, 85, 62, past.span());
  EXPECT_EQ(past.at(4, 4), whole.at(89, 66));
  EXPECT_EQ(past.at(5, 0), 0x5a5a5a5au) << "past the scaled picture's right edge";
  EXPECT_EQ(past.at(0, 5), 0x5a5a5a5au) << "below its bottom edge";
}

}  // namespace
}  // namespace pastura
