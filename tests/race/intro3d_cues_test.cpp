// The intro's logo, banners and small-cow cues, and the credits scroller, as
// numbers: what shows at which music position or frame.
#include "race/intro3d_cues.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/recorders.h"

namespace pastura {
namespace {

TEST(IntroBanner, GrowsByHalfRoundingToEvenUntilTheLimit) {
  const std::vector<std::int32_t> expected{2,  3,  4,   6,   9,   14,  21, 32,
                                           48, 72, 108, 162, 243, 364, 364};
  std::vector<std::int32_t> seen;
  std::int32_t bx = 1;
  for (std::size_t i = 0; i < expected.size(); ++i) seen.push_back(bx = GrowBanner(bx, 350));
  EXPECT_EQ(seen, expected);
}

// The music advances 10,000 bytes a frame from just after the banners begin;
// every frame's banner is kept by position.
class IntroBanners : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::int64_t p = 2020000; p <= 10100000; p += 10000) frames[p] = cues.Banners(p);
  }
  IntroCues cues;
  std::map<std::int64_t, BannerFrame> frames;
};

TEST_F(IntroBanners, ShowTheirTextWhereTheMusicHasGot) {
  struct Case {
    std::int64_t p;
    const char* text;  // nullptr: no banner
    int fontSize, x, y;
  };
  const Case cases[] = {
      {2500000, nullptr, 0, 0, 0},  // rows start above their first position
      {2510000, "Pastura 3", 40, 2, 1},
      {2640000, "Pastura 3", 40, 364, 1},  // 14th frame: bx has stopped
      {4000000, "Pastura 3", 40, 364, 1},  // and end at their last
      {4010000, "Pastura 3", 40, 364, 2},
      {4200000, "Pastura 3", 40, 364, 546},  // by passes the limit once
      {4210000, nullptr, 0, 0, 0},
      {5110000, "A Brindlewick production", 20, 6, 440},
      {5710000, "A Brindlewick production", 20, 6, 438},
      {5900000, "A Brindlewick production", 20, 6, -106},  // gone off the top
      {6310000, "Now using RododeDid technology (tm)", 16, 260, 1},
      {7110000, "Now using RododeDid technology (tm)", 16, 260, 2},
      {7300000, "Now using RododeDid technology (tm)", 16, -102, 546},
      {7710000, "Always remember ....", 20, 10, 1},
      {8210000, "Always remember ....", 20, 10, 3},
      {8610000, "Better late than never!", 20, 10, 440},
      {9610000, "Better late than never!", 20, 25, 440},
      {9900000, "Better late than never!", 20, 1285, 440},  // 1275 is past 900
      {9910000, nullptr, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    const BannerFrame& frame = frames.at(c.p);
    if (!c.text) {
      EXPECT_FALSE(frame.banner.has_value());
      continue;
    }
    ASSERT_TRUE(frame.banner.has_value());
    EXPECT_EQ(frame.banner->text, c.text);
    EXPECT_EQ(frame.banner->fontSize, c.fontSize);
    EXPECT_EQ(frame.banner->x, c.x);
    EXPECT_EQ(frame.banner->y, c.y);
  }
}

TEST_F(IntroBanners, SmallCowMovesEveryTwoAndAHalfMillionBytesAndTheBigCowLeavesOnce) {
  std::vector<std::int64_t> moves, departures;
  for (const auto& [p, frame] : frames) {
    if (frame.moveSmallCow) moves.push_back(p);
    if (frame.bigCowDeparts) departures.push_back(p);
  }
  EXPECT_EQ(moves, (std::vector<std::int64_t>{3010000, 5520000, 8030000}));
  EXPECT_EQ(departures, (std::vector<std::int64_t>{10040000}));
}

TEST_F(IntroBanners, GreyPulsesBetweenTwoAnd254) {
  std::vector<int> greys;
  for (const auto& [p, frame] : frames) greys.push_back(frame.grey);
  ASSERT_GT(greys.size(), 260u);
  EXPECT_EQ(greys[0], 2);
  EXPECT_EQ(greys[126], 254);
  EXPECT_EQ(greys[127], 252);
  EXPECT_EQ(greys[252], 2);
  EXPECT_EQ(greys[253], 4);
}

TEST(IntroLogo, SlidesInWaitsAndLeavesBeforeTheMusicIsAskedFor) {
  IntroCues cues;
  std::vector<std::string> sounds;
  std::vector<LogoFrame> frames;
  int susBeforeX = 0;
  while (!cues.musicRequested()) {
    ASSERT_LT(frames.size(), 5000u);
    const int before = cues.logoX();
    frames.push_back(cues.Logo());
    for (std::string_view s : frames.back().sounds) {
      if (s.empty()) continue;
      if (sounds.empty()) susBeforeX = before;
      sounds.emplace_back(s);
    }
  }
  EXPECT_EQ(sounds, (std::vector<std::string>{"sus", "bigbull", "sus"}));
  EXPECT_GE(susBeforeX, -339);
  // Only the last frame reports the exit, after the logo has passed x 700.
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_FALSE(frames[i].exited) << i;
  EXPECT_TRUE(frames.back().exited);
  EXPECT_GT(frames.back().x, 700);
  // Drawn positions never go back; the logo waits at 205 and leaves from there.
  int last = -100000, at205 = 0;
  for (const LogoFrame& frame : frames) {
    if (!frame.drawn) continue;
    EXPECT_GE(frame.x, last);
    EXPECT_EQ(frame.y, 200);
    last = frame.x;
    if (frame.x == 205) ++at205;
  }
  EXPECT_GT(at205, 100);
  EXPECT_TRUE(frames.front().drawn);
  EXPECT_LT(frames.front().x, -4000);
}

// The scroller over a long run: line order, the single line 0, colours.
TEST(Credits, ShowLineZeroOnceAndRestartAfterTheLastLine) {
  testing::World world;
  world.UseSeed(7);
  CreditsCues credits;
  std::vector<int> order;
  int musicStarts = 0;
  CreditsFrame previous;
  for (int i = 0; i < 45 * 120; ++i) {
    const CreditsFrame frame = credits.Next();
    if (frame.startMusic) ++musicStarts;
    if (order.empty() || order.back() != frame.line) {
      // The line before dropped off fully faded.
      if (!order.empty()) {
        EXPECT_EQ(previous.shadowGrey, 0);
      }
      order.push_back(frame.line);
    }
    ASSERT_GE(frame.shadowGrey, 0);
    ASSERT_GE(frame.textGrey, 0);
    ASSERT_LE(frame.offset, 800);
    previous = frame;
  }
  ASSERT_GE(order.size(), 46u);
  for (int i = 0; i < 43; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(order[43], 1);
  EXPECT_EQ(order[44], 2);
  EXPECT_EQ(std::count(order.begin(), order.end(), 0), 1);
  EXPECT_EQ(musicStarts, 1);
  EXPECT_EQ(CreditLines()[42], "ZAaaAAap!");
  EXPECT_EQ(CreditLines()[1], "We would like to thank");
}

TEST(Credits, LineHoldsFortyFramesThenDropsFasterWhileFading) {
  testing::World world;
  world.UseSeed(3);
  CreditsCues credits;
  std::vector<CreditsFrame> frames;
  while (frames.empty() || frames.back().line == 0) frames.push_back(credits.Next());
  frames.pop_back();  // the first frame of line 1
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(frames[static_cast<std::size_t>(i)].offset, 1) << i;
    EXPECT_EQ(frames[static_cast<std::size_t>(i)].textGrey, 0xFF) << i;
  }
  for (std::size_t i = 41; i < frames.size(); ++i) {
    EXPECT_GE(frames[i].offset, frames[i - 1].offset) << i;
    EXPECT_LT(frames[i].textGrey, frames[i - 1].textGrey + (frames[i - 1].textGrey == 0 ? 1 : 0));
  }
  EXPECT_GT(frames.back().offset, 700);
  EXPECT_NEAR(static_cast<double>(frames.size()), 40 + 69, 2);
}

TEST(Credits, LogoSwingsUpTo403PixelsWideAndVanishesWhenFlat) {
  testing::World world;
  world.UseSeed(5);
  CreditsCues credits;
  int narrowest = 10000, widest = 0, hidden = 0;
  for (int i = 0; i < 300; ++i) {
    const CreditsFrame frame = credits.Next();
    if (!frame.logo) {
      ++hidden;
      continue;
    }
    EXPECT_GT(frame.logo->height, 0);
    EXPECT_EQ(frame.logo->width, 2 * frame.logo->height + 213);  // one swing moves both
    narrowest = std::min(narrowest, frame.logo->width);
    widest = std::max(widest, frame.logo->width);
  }
  // The swing reaches 195 wide, but below 215 the logo has no height left.
  EXPECT_EQ(narrowest, 215);
  EXPECT_EQ(widest, 403);
  EXPECT_GT(hidden, 0);
}

TEST(Credits, SpritesGrowShrinkAndMoveOn) {
  testing::World world;
  // Five sprites: y, x, size draw (s = draw - 49), growing draw.
  world.random->PushAll(std::vector<int>{100, 200, 0,  0,  // s -49, shrinking
                                         50,  60,  49, 1,  // s 0, growing
                                         300, 400, 9,  1,  // s -40, growing
                                         10,  10,  20, 0,  //
                                         20,  20,  20, 0});
  CreditsCues credits;
  const CreditsFrame first = credits.Next();
  EXPECT_FALSE(first.sprites[0].has_value());  // s -50: a side of 0 draws nothing
  ASSERT_TRUE(first.sprites[1].has_value());   // s 1, stops growing
  EXPECT_EQ(first.sprites[1]->width, 51);
  EXPECT_EQ(first.sprites[1]->left, 60);
  ASSERT_TRUE(first.sprites[2].has_value());  // s -39: -39 div 2 is -19
  EXPECT_EQ(first.sprites[2]->left, 419);
  EXPECT_EQ(first.sprites[2]->top, 319);
  EXPECT_EQ(first.sprites[2]->width, 11);

  world.random->PushAll(std::vector<int>{33, 44});  // sprite 0 falls below -50 and moves
  const CreditsFrame second = credits.Next();
  EXPECT_EQ(world.random->remaining(), 0u);
  EXPECT_FALSE(second.sprites[0].has_value());
  EXPECT_EQ(credits.sprites()[0].x, 44);
  EXPECT_EQ(credits.sprites()[0].y, 33);
  EXPECT_TRUE(credits.sprites()[0].growing);
  EXPECT_EQ(second.sprites[1]->width, 50);  // shrinking now
}

TEST(SmallCow, DrawsColourKindAndHeightAndFliesAcross) {
  testing::World world;
  struct Case {
    int colour, d, c;
    double x, vx;
    ScenePoint direction, axis;
  };
  const Case cases[] = {
      {5, 0, 0, -5.5, 0.003, {0, 0, 1}, {0, -1, -1}},
      {0, 3, 99, -5.5, 0.003, {0, 0.14, 1}, {1, 0, -0.4}},
      {2, 4, 49, -3.5, -0.003, {0, 1, 0}, {0, 0, 1}},
      {3, 7, 9, -3.5, -0.003, {0, 0, -1}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    world.random->PushAll(std::vector<int>{c.colour, c.d, c.c});
    const SmallCowFlight flight = DrawSmallCowFlight();
    EXPECT_EQ(world.random->remaining(), 0u);
    EXPECT_EQ(flight.colour, c.colour);
    EXPECT_DOUBLE_EQ(flight.position.x, c.x);
    EXPECT_DOUBLE_EQ(flight.position.y, 8.5 + (c.c + 1) * 0.01);
    EXPECT_DOUBLE_EQ(flight.velocity.x, c.vx);
    EXPECT_DOUBLE_EQ(flight.direction.y, c.direction.y);
    EXPECT_DOUBLE_EQ(flight.direction.z, c.direction.z);
    EXPECT_DOUBLE_EQ(flight.axis.x, c.axis.x);
    EXPECT_DOUBLE_EQ(flight.axis.y, c.axis.y);
    EXPECT_DOUBLE_EQ(flight.axis.z, c.axis.z);
  }
}

}  // namespace
}  // namespace pastura
