#include "events/news.h"

#include <gtest/gtest.h>

#include "meeting/meeting_fixture.h"

namespace pastura {
namespace {

struct News : ::testing::Test, testing::Heat {
  // Player 1 with `money` and `cows`; player 2 with 50000 and no cows.
  void Setup(std::int32_t money, std::vector<int> cows = {}) {
    ResetGameState();
    testing::SetUpRegistry();
    testing::SetUpPlayers(2, 1, 50000);
    game.players[1].money = money;
    for (int c : cows) AddCowToStable(1, c);
  }
};

TEST_F(News, PersonalItems) {
  struct Case {
    std::int32_t money;
    std::vector<int> cows;   // cow c has skill 1 + (c-1) % 6
    std::vector<int> draws;  // k first
    std::int32_t moneyAfter;
    std::vector<std::string> lines;  // empty: nothing shown
  };
  const std::vector<Case> cases = {
      {300000, {}, {1}, 300000, {}},
      {300001, {}, {2}, 150000, {"P1, you have been robbed!! half of your money is missing!!", ""}},
      {120000,
       {},
       {3, 45000},
       165000,
       {"P1, you have won the national lottery! you won the incredible amount of 45000.", ""}},
      {120001, {}, {4}, 120001, {}},
      {0,
       {1, 2, 3, 4, 5},
       {5, 7},
       0,
       {"P1, your grandfather won the local bingo, Cow7 is now in your stable.", ""}},
      {0, {1, 2, 3, 4, 5, 7}, {6}, 0, {}},  // six cows: no bingo
      {0, {1, 2, 3}, {7}, 0, {}},           // three cows: none goes missing
      {0, {1, 2, 3, 4}, {8, 2}, 0, {"P1, one of your cows is missing! Cow2, is gone!", ""}},
      {0, {1, 6}, {9, 2}, 0, {}},  // the drawn cow is at 6; the other one does not count
      {0, {}, {9}, 0, {}},
      {0,
       {1, 6},
       {10, 1},
       0,
       {"P1, the cow training camp have paid  off well, Cow1 is now a better cow.", ""}},
      {0,
       {3},
       {11, 1},
       25000,
       {"P1, your cow Cow3, is among the \"Best Cows Of The Month\" selected by Raz Uve Dazudize.",
        "as a reward you receive 25000.", ""}},
      {20000, {3}, {13}, 20000, {}},
      {20001,
       {3},
       {13, 1},
       10001,
       {"P1, some punks have tipped over your cow Cow3 during the night. You spend 10000 on cow "
        "therapy."}},
      {25001,
       {3},
       {17},
       10001,
       {"P1, your cow trainer has been involved in a nasty drug scandal, you spend 15000 on hiring "
        "a new one."}},
      {0, {1}, {16, 1}, 0, {}},  // skill 1 cannot get worse
      {0,
       {3},
       {19, 5000, 1930},
       5000,
       {"P1, you manage to sell your fine vintage milk from 1930 at an auction. You earn 5000.",
        ""}},
      {25000, {3}, {20, 1}, 25000, {}},  // the fee needs more than 25000
      {0,
       {1, 2},
       {20, 0},
       0,
       {"P1, your stableboy tried to become a rapstar but failed, but the music improved the mood "
        "of your cows."}},
      {1000000, {1}, {20}, 1000000, {}},
      {599999,
       {},
       {23, 1},
       600000,
       {"P1, you hosted a Zoruv Oroz concert in your stable, and earned 1", ""}},
      {0, {1}, {24}, 0, {}},
      {0, {1}, {63}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "k=" << c.draws[0] << " money=" << c.money);
    Setup(c.money, c.cows);
    random->PushAll(c.draws);
    const auto item = DrawPersonalNews(1);
    EXPECT_EQ(item ? item->lines : std::vector<std::string>{}, c.lines);
    EXPECT_EQ(game.players[1].money, c.moneyAfter);
    EXPECT_EQ(random->remaining(), 0u);
    const TPlayerRecord& p = game.players[1];
    EXPECT_LE(p.cowCount, kStableLimit);
    for (int i = 1; i <= p.cowCount; ++i) EXPECT_EQ(game.market[p.cows[i]].owner, 1);
    for (int cow = 1; cow <= kCows; ++cow)
      EXPECT_EQ(game.market[cow].value, game.registry[cow].skill * kValuePerSkill);
  }
}

TEST_F(News, SkillItemsChangeTheDrawnCow) {
  Setup(0, {1, 2});  // skills 1 and 2
  random->PushAll(std::vector<int>{20, 0});
  const auto item = DrawPersonalNews(1);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->picture, "data/rapstar.jpg");
  EXPECT_EQ(game.registry[1].skill, 2);
  EXPECT_EQ(game.registry[2].skill, 3);
  random->PushAll(std::vector<int>{21, 2});
  ASSERT_TRUE(DrawPersonalNews(1));
  EXPECT_EQ(game.registry[2].skill, 2);
  EXPECT_EQ(game.market[2].value, 10000);
}

TEST_F(News, BingoGivesUpAfterFiftyTakenCows) {
  Setup(0);
  for (int c = 1; c <= kCows; ++c) game.market[c].owner = 2;
  game.market[60].owner = 0;
  random->Push(5);
  for (int i = 0; i < 50; ++i) random->Push(1);
  EXPECT_FALSE(DrawPersonalNews(1));
  EXPECT_EQ(game.players[1].cowCount, 0);
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(News, GeneralItems) {
  struct Case {
    int g;
    std::vector<std::int32_t> money;  // players 1..n
    std::vector<int> cows;            // cow counts
    std::vector<std::int32_t> after;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {1,
       {100000, 100001, -5},
       {0, 0, 0},
       {100000, 73001, -5},
       "it is tax time!! all players, with more then 100000 pays 27 percent to the authorities."},
      {2,
       {10, 50, 10},
       {0, 0, 0},
       {30010, 50, 10},
       "P1, since you seem to be the poorest player, some kind old people have donated 30000 to "
       "you."},
      {3,
       {10, 5, 5},
       {0, 0, 0},
       {10, 30005, 5},
       "P2, since you seem to be the poorest player, some kind old people have donated 30000 to "
       "you."},
      {4,
       {24999, 25000, -100},
       {0, 0, 0},
       {30999, 25000, 5900},
       "the authorities give all players who are kinda broke 6000 in social welfare."},
      {5,
       {8000, 8001, 0},
       {2, 2, 0},
       {8000, 1, 0},
       "nasty cow virus!! every player pays 4000 per cow unless they are broke."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "g=" << c.g);
    ResetGameState();
    testing::SetUpRegistry();
    const int n = static_cast<int>(c.money.size());
    testing::SetUpPlayers(n, 1, 0);
    game.players[n + 1].money = -999999;  // not in play: never the poorest, never taxed
    int cow = 1;
    for (int p = 1; p <= n; ++p) {
      game.players[p].money = c.money[p - 1];
      for (int i = 0; i < c.cows[p - 1]; ++i) AddCowToStable(p, cow++);
    }
    random->Push(c.g);
    const auto item = DrawGeneralNews();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->lines[0], c.firstLine);
    for (int p = 1; p <= n; ++p) EXPECT_EQ(game.players[p].money, c.after[p - 1]) << "player " << p;
    EXPECT_EQ(game.players[n + 1].money, -999999);
  }
  random->Push(6);
  EXPECT_FALSE(DrawGeneralNews());
}

TEST_F(News, RunShowsEachItemBeforeTheNextDrawAndRecordsRanksAfterward) {
  Setup(300001);  // richer than player 2 until robbed
  game.players[2].money = 120000;
  game.players[2].isComputer = 1;  // computer players get news too
  game.currentHeat = 1;
  random->PushAll(std::vector<int>{1, 3, 45000, 4});
  std::vector<std::string> shown;
  RunNewsItems([&](const NewsItem& item) {
    shown.push_back(item.wave);
    if (item.wave == "robbed") {
      EXPECT_EQ(random->remaining(), 3u);
    }
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"robbed", "lotto", "welfare"}));
  EXPECT_TRUE(game.lastHeatKnown);
  const auto ranks = std::make_pair(game.players[1].rankByHeat[1], game.players[2].rankByHeat[1]);
  game.players[1].rankByHeat[1] = game.players[2].rankByHeat[1] = 0;
  RecordHeatRanks();  // the ranks of the money after the news
  EXPECT_EQ(ranks, std::make_pair(game.players[1].rankByHeat[1], game.players[2].rankByHeat[1]));
  EXPECT_NE(ranks.first, ranks.second);
}

}  // namespace
}  // namespace pastura
