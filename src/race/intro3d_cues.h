// What the 3D window's intro and credits show, frame by frame, as plain
// numbers: where the sliding "cowsus" logo stands and which sounds go with
// it, which banner shows at a given play position of the intro music, the
// credits scroller's line, drop and fade, its sprites and swinging logo, and
// the small cow's flights. The window draws what these report.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "race/race3d_run.h"

namespace pastura {

// The intro music is 44,100 samples a second, 16 bits, 2 channels.
inline constexpr std::int64_t kIntroBytesPerSecond = 176400;
// Banners start once the music has played this far; before that (after the
// logo) nothing new is drawn.
inline constexpr std::int64_t kIntroBannersFrom = 2010000;

// A banner coordinate grows by half (halves rounded to even) while below
// `limit`.
std::int32_t GrowBanner(std::int32_t value, std::int32_t limit);

struct LogoFrame {
  bool drawn = false;
  int x = 0, y = 200;
  // Waves started this frame, in order; empty names are none.
  std::array<std::string_view, 2> sounds{};
  // The logo has left: the big cow comes close and the music is asked for.
  bool exited = false;
};

struct Banner {
  std::string_view text;
  int fontSize = 0;
  int x = 0, y = 0;
};

struct BannerFrame {
  int grey = 0;  // the banner's colour is (grey, grey, grey)
  std::optional<Banner> banner;
  bool moveSmallCow = false;
  bool bigCowDeparts = false;
};

class IntroCues {
 public:
  // One frame of the logo sliding in, stopping, and leaving to the right.
  LogoFrame Logo();
  bool musicRequested() const { return musicRequested_; }
  // One frame of the banner phase at music position `p` in bytes (call only
  // once p exceeds kIntroBannersFrom).
  BannerFrame Banners(std::int64_t p);

  int logoX() const { return x_; }

 private:
  std::int32_t x_ = -4270;
  double speed_ = 1.0;
  bool susPlayed_ = false;
  bool bigbullPlayed_ = false;
  bool logoStopped_ = false;
  bool logoExited_ = false;
  bool musicRequested_ = false;
  bool departed_ = false;
  std::int32_t bx_ = 1, by_ = 1;
  int grey_ = 0;
  bool greyRising_ = true;
  int fontSize_ = 40;
  std::int64_t nextMove_ = 3000000;
};

struct CreditSprite {
  int x = 0, y = 0, s = 0;
  bool growing = false;
};

struct PictureRect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct CreditsFrame {
  int line = 0;    // index into CreditLines()
  int offset = 0;  // the line is drawn at y = offset + 171, its shadow one up and left
  int shadowGrey = 0x99;
  int textGrey = 0xFF;
  std::array<std::optional<PictureRect>, 5> sprites{};
  std::optional<PictureRect> logo;
  bool startMusic = false;
  bool moveSmallCow = false;
};

inline constexpr int kCreditLineCount = 43;
// The scroller's lines; line 0 is shown once, after the last comes line 1.
const std::array<std::string_view, kCreditLineCount>& CreditLines();

class CreditsCues {
 public:
  // Places the five sprites at random (y, x, size, growing for each).
  CreditsCues();
  CreditsFrame Next();

  int line() const { return line_; }
  const std::array<CreditSprite, 5>& sprites() const { return sprites_; }

 private:
  int line_ = 0;
  std::int32_t offset_ = 1;
  double dropSpeed_ = 1.0;
  int hold_ = 0;
  int fade_ = 0;
  int moveCounter_ = 600;
  std::int32_t g_ = 0;
  bool swingUp_ = true;
  std::array<CreditSprite, 5> sprites_{};
};

struct SceneColour {
  double r = 0, g = 0, b = 0;
};

// The six colours of the small cow.
inline constexpr std::array<SceneColour, 6> kSmallCowColours{
    {{0, 0.7, 0.7}, {0.7, 0.4, 0.4}, {0.7, 0, 0.7}, {0, 0.7, 0}, {0.7, 0, 0}, {0, 0, 0.7}}};

// One flight of the small cow across the top of the view.
struct SmallCowFlight {
  int colour = 0;
  ScenePoint position, direction, up, axis, velocity;
  double rate = 0.15;  // radians per time unit about `axis`
};

// Draws colour, kind (0..7) and height (0..99), in that order.
SmallCowFlight DrawSmallCowFlight();

}  // namespace pastura
