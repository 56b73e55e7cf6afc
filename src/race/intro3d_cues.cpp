#include "race/intro3d_cues.h"

#include <algorithm>

#include "game/numeric.h"
#include "game/random.h"

namespace pastura {

std::int32_t GrowBanner(std::int32_t value, std::int32_t limit) {
  return value < limit ? RoundMoney(value * 1.5) : value;
}

// --- Intro -----------------------------------------------------------------

LogoFrame IntroCues::Logo() {
  LogoFrame frame;
  std::size_t sounds = 0;
  auto play = [&](std::string_view name) {
    if (sounds < frame.sounds.size()) frame.sounds[sounds++] = name;
  };
  if (!susPlayed_ && x_ >= -339) {
    susPlayed_ = true;
    play("sus");
  }
  speed_ += 0.1;
  x_ = RoundMoney(x_ + speed_);
  if (!logoStopped_) {
    if (x_ <= 204) {
      frame.drawn = true;
      frame.x = x_;
    } else if (x_ <= 9999) {
      // The logo waits in the middle while x runs on as its timer.
      frame.drawn = true;
      frame.x = 205;
      if (!bigbullPlayed_ && x_ > 2000) {
        bigbullPlayed_ = true;
        play("bigbull");
      }
    } else {
      logoStopped_ = true;
      x_ = 205;
      play("sus");
    }
  }
  if (logoStopped_ && !logoExited_) {
    frame.drawn = true;
    frame.x = x_;
    if (x_ > 700) logoExited_ = true;
  }
  if (logoExited_ && !musicRequested_) {
    musicRequested_ = true;
    frame.exited = true;
  }
  return frame;
}

BannerFrame IntroCues::Banners(std::int64_t p) {
  BannerFrame frame;
  if (p > nextMove_) {
    nextMove_ = p + 2500000;
    frame.moveSmallCow = true;
  }
  grey_ += greyRising_ ? 2 : -2;
  if (grey_ >= 254) greyRising_ = false;
  if (grey_ <= 2) greyRising_ = true;
  frame.grey = grey_;

  auto in = [p](std::int64_t from, std::int64_t to) { return p > from && p <= to; };
  auto show = [&](std::string_view text, int x, int y) {
    frame.banner = Banner{text, fontSize_, x, y};
  };
  if (in(2500000, 4000000)) {
    fontSize_ = 40;
    bx_ = GrowBanner(bx_, 350);
    show("Pastura 3", bx_, by_);
  } else if (in(4000000, 4200000)) {
    by_ = GrowBanner(by_, 440);
    show("Pastura 3", bx_, by_);
  } else if (in(5100000, 5700000)) {
    fontSize_ = 20;
    by_ = 1;
    show("A Brindlewick production", 6, 440);
  } else if (in(5700000, 5900000)) {
    by_ = GrowBanner(by_, 440);
    show("A Brindlewick production", 6, 440 - by_);
  } else if (in(6300000, 7100000)) {
    fontSize_ = 16;
    bx_ = by_ = 1;
    show("Now using RododeDid technology (tm)", 260, 1);
  } else if (in(7100000, 7300000)) {
    bx_ = GrowBanner(bx_, 350);
    by_ = GrowBanner(by_, 440);
    show("Now using RododeDid technology (tm)", 262 - bx_, by_);
  } else if (in(7700000, 8200000)) {
    fontSize_ = 20;
    bx_ = by_ = 1;
    show("Always remember ....", 10, 1);
  } else if (in(8200000, 8400000)) {
    by_ = GrowBanner(by_, 440);
    show("Always remember ....", 10, by_ + 1);
  } else if (in(8600000, 9600000)) {
    fontSize_ = 20;
    bx_ = 10;
    by_ = 1;
    show("Better late than never!", 10, 440);
  } else if (in(9600000, 9900000)) {
    bx_ = GrowBanner(bx_, 900);
    show("Better late than never!", bx_ + 10, 440);
  }

  if (!departed_ && p > 10030000) {
    departed_ = true;
    frame.bigCowDeparts = true;
  }
  return frame;
}

// --- Credits ---------------------------------------------------------------

const std::array<std::string_view, kCreditLineCount>& CreditLines() {
  static const std::array<std::string_view, kCreditLineCount> lines{
      " ",
      "We would like to thank",
      "The following people",
      "Everyone who played the test heats",
      "The cows who posed for the models",
      "Our families for their patience",
      "The herd of bug hunters",
      "Whoever made the coffee",
      "The Qt developers",
      "The SDL developers",
      "The mpg123 developers",
      "The assimp developers",
      "The Mesa developers",
      "The GoogleTest developers",
      "The CMake and Ninja developers",
      "The Debian developers",
      "The GCC and Clang developers",
      "The espeak-ng developers",
      "The LAME developers",
      "The Liberation font designers",
      "Our testers on slow machines",
      "Our testers on fast machines",
      "Everyone who lost money on cow 7",
      "Everyone who won money on cow 7",
      "The farmer next door",
      "The milkman",
      "The vet, just in case",
      "You, for watching this",
      "And for reading this far",
      "And all we have forgotten",
      "Text will now restart",
      "We would like to thank",
      "Hah fooled you! no text restart",
      "Pastura 3",
      "Made by the Pastura 3 team",
      "Released in 2026",
      "Before this one came",
      "Pastura, with cows in two colours",
      "And Pastura 2, with cows in ten",
      "Both raced on flat green fields",
      "This one has a third dimension",
      "This time the text WILL restart",
      "ZAaaAAap!",
  };
  return lines;
}

CreditsCues::CreditsCues() {
  for (CreditSprite& sprite : sprites_) {
    sprite.y = Uniform(0, 479);
    sprite.x = Uniform(0, 639);
    sprite.s = Uniform(0, 49) - 49;
    sprite.growing = Uniform(0, 1) == 1;
  }
}

CreditsFrame CreditsCues::Next() {
  CreditsFrame frame;
  if (offset_ > 700) {
    offset_ = 1;
    dropSpeed_ = 1.0;
    hold_ = 1;
    line_ = line_ >= kCreditLineCount - 1 ? 1 : line_ + 1;
    fade_ = 0;
  }

  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    CreditSprite& sprite = sprites_[i];
    if (sprite.growing) {
      ++sprite.s;
      if (sprite.s > 0) sprite.growing = false;
    } else {
      --sprite.s;
      if (sprite.s < -50) {
        sprite.y = Uniform(0, 479);
        sprite.x = Uniform(0, 639);
        sprite.growing = true;
      }
    }
    const int side = sprite.s + 50;
    if (side > 0)
      frame.sprites[i] = PictureRect{sprite.x - sprite.s / 2, sprite.y - sprite.s / 2, side, side};
  }

  g_ += swingUp_ ? 2 : -2;
  if (g_ > 50) swingUp_ = false;
  if (g_ < -50) swingUp_ = true;
  if (g_ + 43 > 0) frame.logo = PictureRect{169 - g_, 40 - g_ / 2, 2 * g_ + 299, g_ + 43};

  if (++moveCounter_ > 800) {
    moveCounter_ = 0;
    frame.moveSmallCow = true;
  }
  frame.startMusic = hold_ == 0;
  if (++hold_ > 40) {
    dropSpeed_ *= 1.1;
    offset_ = RoundMoney(dropSpeed_);
    ++fade_;
  }
  frame.line = line_;
  frame.offset = offset_;
  frame.shadowGrey = std::max(0x99 - 3 * fade_, 0);
  frame.textGrey = std::max(0xFF - 4 * fade_, 0);
  return frame;
}

// --- The small cow ---------------------------------------------------------

SmallCowFlight DrawSmallCowFlight() {
  SmallCowFlight flight;
  flight.colour = Uniform(0, 5);
  const int d = Uniform(0, 7);
  const int c = Uniform(0, 99);
  const double height = 8.5 + (c + 1) * 0.01;
  if (d <= 3) {
    flight.position = {-5.5, height, 1.3};
    flight.direction = {0, 0, 1};
    flight.up = {0, 1, 0};
    flight.velocity = {0.003, 0, 0};
    switch (d) {
      case 0:
        flight.axis = {0, -1, -1};
        break;
      case 1:
        flight.axis = {1, 0, 0};
        break;
      case 2:
        flight.axis = {0, 0, -1};
        break;
      default:
        flight.direction = {0, 0.14, 1};
        flight.axis = {1, 0, -0.4};
        break;
    }
  } else {
    flight.position = {-3.5, height, 1.3};
    flight.direction = {0, 0, -1};
    flight.up = {0, -1, 0};
    flight.velocity = {-0.003, 0, 0};
    switch (d) {
      case 4:
        flight.direction = {0, 1, 0};
        flight.up = {0, 0, 1};
        flight.axis = {0, 0, 1};
        break;
      case 5:
        flight.direction = {1, 0, 0};
        flight.up = {0, 1, 0};
        flight.axis = {0, 0, 1};
        break;
      case 6:
        flight.axis = {0, 1, 1};
        break;
      default:
        flight.axis = {-1, 0, 0};
        break;
    }
  }
  return flight;
}

}  // namespace pastura
