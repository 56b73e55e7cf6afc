// The cow market: human trades with every refusal, the market view, and the
// computer players' trading under a scripted source.
#include "events/market.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "events/page_columns.h"
#include "game/state.h"
#include "support/recorders.h"

namespace pastura {
namespace {

std::string CowName(int cow) {
  char text[8];
  std::snprintf(text, sizeof text, "C%02d", cow);
  return text;
}

class Market : public ::testing::Test {
 protected:
  Market() {
    for (int c = 1; c <= kCows; ++c) SetCow(c, 1);
  }

  static void SetCow(int cow, int skill) {
    game.registry[cow].name.set(CowName(cow));
    game.registry[cow].skill = static_cast<std::int8_t>(skill);
    game.market[cow].value = skill * kValuePerSkill;
  }

  static void AddPlayer(const char* name, bool computer, std::int32_t money) {
    const int p = ++game.playerCount;
    game.players[p].name.set(name);
    game.players[p].isComputer = computer ? 1 : 0;
    game.players[p].money = money;
  }

  static std::vector<int> Stable(int player) {
    std::vector<int> cows;
    for (int k = 1; k <= game.players[player].cowCount; ++k)
      cows.push_back(game.players[player].cows[k]);
    return cows;
  }

  testing::World world;
};

TEST_F(Market, BuyRefusalsComeInTheirOrderAndChangeNothing) {
  struct Case {
    const char* what;
    int ownCows;          // cows 41.. already in the buyer's stable
    bool ownedByOther;    // cow 5 belongs to player 2
    std::int32_t money;   // cow 5 costs 15000
    const char* message;  // empty: refused without a word
  };
  const std::vector<Case> cases = {
      {"full stable before anything else", 10, true, 0, "your cow stable is full!!"},
      {"above the limit: silent", 11, true, 0, ""},
      {"an owner before the money", 9, true, 0, "This cow is already owned by someone else"},
      {"one short of the price", 0, false, 14999, "You do not have the money for it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::World fresh;
    for (int cow = 1; cow <= kCows; ++cow) SetCow(cow, 1);
    SetCow(5, 3);
    AddPlayer("Ann", false, c.money);
    AddPlayer("Bob", false, 0);
    for (int k = 0; k < c.ownCows; ++k) AddCowToStable(1, 41 + k);
    if (c.ownedByOther) AddCowToStable(2, 5);
    const GameState before = game;

    EXPECT_FALSE(BuyCow(1, "C05"));
    const std::vector<std::string> expected =
        *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(fresh.dialogs->messages, expected);
    EXPECT_EQ(game.players, before.players);
    EXPECT_EQ(game.market, before.market);
  }
}

TEST_F(Market, BuyingWithExactlyThePriceLeavesNothingAndTakesTheCow) {
  SetCow(5, 3);
  AddPlayer("Ann", false, 15000);
  AddCowToStable(1, 9);
  ASSERT_TRUE(BuyCow(1, "C05"));
  EXPECT_EQ(game.players[1].money, 0);
  EXPECT_EQ(Stable(1), (std::vector<int>{9, 5}));
  EXPECT_EQ(game.market[5].owner, 1);
  EXPECT_EQ(game.market[5].value, 15000) << "the market never changes a price";
  EXPECT_TRUE(world.dialogs->messages.empty());
}

TEST_F(Market, SellingPaysThePriceLessTheFee) {
  AddPlayer("Ann", false, 100);
  for (int cow : {3, 7, 9}) AddCowToStable(1, cow);
  ASSERT_TRUE(SellCow(1, "C07"));
  EXPECT_EQ(game.players[1].money, 100 + 5000 - 1000);
  EXPECT_EQ(Stable(1), (std::vector<int>{3, 9}));
  EXPECT_EQ(game.market[7].owner, 0);
  EXPECT_TRUE(world.dialogs->messages.empty());
}

TEST_F(Market, SellingOnlyWhatIsOwned) {
  struct Case {
    const char* what;
    const char* cow;
    bool sold;
  };
  // Ann owns eleven cows (an event may take a stable past the market's ten):
  // 41..51, and a stale number 30 lies past the end of her list.
  const std::vector<Case> cases = {
      {"somebody else's cow", "C02", false},
      {"a number left past the end of the list", "C30", false},
      {"a name no cow has", "Nobody", false},
      {"the eleventh cow of the list", "C51", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::World fresh;
    for (int cow = 1; cow <= kCows; ++cow) SetCow(cow, 1);
    AddPlayer("Ann", false, 0);
    AddPlayer("Bob", false, 0);
    AddCowToStable(2, 2);
    for (int cow = 41; cow <= 51; ++cow) AddCowToStable(1, cow);
    game.players[1].cows[12] = 30;
    const GameState before = game;

    EXPECT_EQ(SellCow(1, c.cow), c.sold);
    if (c.sold) {
      EXPECT_EQ(game.players[1].money, 4000);
      EXPECT_EQ(game.players[1].cowCount, 10);
      EXPECT_EQ(game.market[51].owner, 0);
      EXPECT_TRUE(fresh.dialogs->messages.empty());
    } else {
      EXPECT_EQ(fresh.dialogs->messages, std::vector<std::string>{"You don't own that cow!"});
      EXPECT_EQ(game.players, before.players);
      EXPECT_EQ(game.market, before.market);
    }
  }
}

TEST_F(Market, FindCowByNameComparesTheFirstNineteenCharactersAndTakesTheFirst) {
  game.registry[4].name.set("Nineteen characters");
  game.registry[8].name.set("Twin");
  game.registry[12].name.set("Twin");
  struct Case {
    std::string name;
    int cow;
  };
  for (const Case& c : {Case{"Nineteen characters and more", 4}, Case{"Twin", 8},
                        Case{"Nineteen character", 0}, Case{"", 0}}) {
    EXPECT_EQ(FindCowByName(c.name), c.cow) << '"' << c.name << '"';
  }
}

TEST_F(Market, TwinNamesTradeTheLowerNumberedCow) {
  game.registry[8].name.set("Twin");
  game.registry[12].name.set("Twin");
  AddPlayer("Ann", false, 20000);
  ASSERT_TRUE(BuyCow(1, "Twin"));
  EXPECT_EQ(game.market[8].owner, 1);
  EXPECT_EQ(BuyCow(1, "Twin"), false);
  EXPECT_EQ(world.dialogs->messages,
            std::vector<std::string>{"This cow is already owned by someone else"});
  EXPECT_EQ(game.market[12].owner, 0);
}

TEST_F(Market, GridIsSortedByNameBytesAndKeepsTwinsInRegistryOrder) {
  game.registry[10].name.set("abe");
  game.registry[20].name.set("Zed");
  game.registry[30].name.set("\xE9lan");  // a byte above every letter
  game.registry[40].name.set("C07");      // twin of cow 7, later in the registry
  game.registry[40].races = 12;
  game.registry[40].firsts = 3;
  game.registry[40].lasts = 2;
  SetCow(7, 4);
  AddPlayer("Ann", false, 0);
  AddCowToStable(1, 40);

  const GridText grid = MarketGrid();
  EXPECT_EQ(kMarketColumns, (std::vector<int>{87, 180, 55, 37, 36, 36, 39, 54}));
  // The page draws a width for every column the rules fill.
  EXPECT_EQ(grid.rows[0].size(), kMarketColumns.size());
  ASSERT_EQ(grid.rows.size(), 61u);
  EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"Owner", "Cow", "Races", "1st", "2nd", "3rd",
                                                    "10th", "Price"}));
  std::vector<std::string> names;
  for (std::size_t r = 1; r < grid.rows.size(); ++r) names.push_back(grid.rows[r][1]);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names[57], "Zed");
  EXPECT_EQ(names[58], "abe");
  EXPECT_EQ(names[59], "\xE9lan");
  // C07 (cow 7) then its twin (cow 40), owned by Ann, with its own statistics.
  EXPECT_EQ(grid.rows[7], (std::vector<std::string>{"", "C07", "0", "0", "0", "0", "0", "20000"}));
  EXPECT_EQ(grid.rows[8],
            (std::vector<std::string>{"Ann", "C07", "12", "3", "0", "0", "2", "5000"}));
}

TEST_F(Market, PlayerListStopsAtTheFirstComputer) {
  AddPlayer("Ann", false, 0);
  AddPlayer("Bob", false, 0);
  AddPlayer("Rorid", true, 0);
  AddPlayer("Late", false, 0);
  EXPECT_EQ(MarketPlayerList(), (std::vector<std::string>{"1. Ann", "2. Bob"}));
  game.playerCount = 1;
  EXPECT_EQ(MarketPlayerList(), std::vector<std::string>{"1. Ann"});
  game.playerCount = 0;
  EXPECT_TRUE(MarketPlayerList().empty());
  EXPECT_EQ(MarketMoneyLabel(1), "Money: ");
}

// --- The computer players' trading ----------------------------------------

TEST_F(Market, ComputerTradesInPlayerOrderEachStepOnTheStateTheLastLeft) {
  AddPlayer("Ann", true, 0);  // a computer without cows or money: no step, no draw
  AddPlayer("Ann2", false, 1000);
  AddCowToStable(2, 1);  // a human is never traded for
  AddPlayer("Rorid", true, 6000);
  SetCow(5, 2);
  SetCow(7, 2);
  AddCowToStable(3, 5);
  AddCowToStable(3, 7);
  AddPlayer("Roza", true, 100000);
  SetCow(33, 5);
  SetCow(44, 5);
  game.market[33].owner = 2;  // dear but taken
  // Rorid: forced sale of C05 (ties keep the first entry), money 16000; the
  // chance sale draws 9 and sells C07, money 26000; too poor to buy.
  // Roza: no cows to sell; draws 8 to buy; no free 30000 cow in 19 draws; the
  // first free 25000 cow is the second draw of that search.
  world.random->Push(9);
  world.random->Push(8);
  for (int i = 0; i < 19; ++i) world.random->Push(i % 2 ? 33 : 2);
  world.random->PushAll(std::vector<int>{33, 44});

  EXPECT_EQ(RunComputerMarket(),
            (std::vector<std::string>{"- COW MARKET NEWS -", "Rorid sold the cow, C05",
                                      "Rorid sold the cow, C07", "Roza bought the cow, C44"}));
  EXPECT_EQ(world.random->remaining(), 0u);
  EXPECT_EQ(world.random->reseeds(), 1);
  EXPECT_EQ(game.players[3].money, 26000);
  EXPECT_TRUE(Stable(3).empty());
  EXPECT_EQ(game.players[4].money, 75000);
  EXPECT_EQ(Stable(4), std::vector<int>{44});
  EXPECT_EQ(game.market[44].owner, 4);
  EXPECT_EQ(game.players[2].money, 1000);
  EXPECT_EQ(Stable(2), std::vector<int>{1});
}

TEST_F(Market, ComputerSales) {
  struct Case {
    const char* what;
    std::int32_t money;
    std::vector<int> skills;  // of the cows 1.. in the stable, in list order
    std::vector<int> draws;
    std::vector<int> left;
    std::int32_t moneyAfter;
  };
  const std::vector<Case> cases = {
      {"6000 must sell, no fee", 6000, {1}, {}, {}, 11000},
      {"6001 keeps the cow", 6001, {1}, {}, {1}, 6001},
      {"10000 keeps it without a draw", 10000, {1}, {}, {1}, 10000},
      {"forced sale of the cheapest, then rich enough to draw", 6000, {6, 1}, {10}, {1}, 11000},
      {"chance sale needs a 9", 20000, {3, 2}, {8}, {1, 2}, 20000},
      {"chance sale of the cheapest", 20000, {3, 2}, {9}, {1}, 30000},
      {"nothing under 20000 to sell", 20000, {4, 5}, {10}, {1, 2}, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::World fresh;
    for (int cow = 1; cow <= kCows; ++cow) SetCow(cow, 1);
    AddPlayer("Rorid", true, c.money);
    for (std::size_t k = 0; k < c.skills.size(); ++k) {
      const int cow = static_cast<int>(k) + 1;
      SetCow(cow, c.skills[k]);
      AddCowToStable(1, cow);
    }
    fresh.random->PushAll(c.draws);
    const std::vector<std::string> news = RunComputerMarket();
    EXPECT_EQ(fresh.random->remaining(), 0u);
    EXPECT_EQ(Stable(1), c.left);
    EXPECT_EQ(game.players[1].money, c.moneyAfter);
    EXPECT_EQ(news.size(),
              c.left.size() == c.skills.size() ? 0u : 1u + c.skills.size() - c.left.size());
  }
}

TEST_F(Market, ComputerPurchasesPreferTheDearestFreeCowAndNeverACheaperOne) {
  struct Case {
    const char* what;
    std::int32_t money;
    int stable;              // cows 51.. already owned
    std::vector<int> draws;  // the chance draw, then the cow draws
    int bought;
  };
  auto searches = [](int firstFound, int searchesBefore) {
    std::vector<int> d = {8};
    for (int i = 0; i < 19 * searchesBefore; ++i) d.push_back(1);  // C01: 5000
    d.push_back(firstFound);
    return d;
  };
  std::vector<int> none = {10};
  for (int i = 0; i < 57; ++i) none.push_back(i % 2 ? 2 : 1);  // 5000 and 10000 only
  const std::vector<Case> cases = {
      {"30000 first", 100000, 0, searches(30, 0), 30},
      {"25000 after the 30000 search", 100000, 0, searches(25, 1), 25},
      {"20000 after both searches", 100000, 0, searches(20, 2), 20},
      {"nothing dear enough is free", 100000, 0, none, 0},
      {"the draw must reach 8", 100000, 0, {7}, 0},
      {"80000 is not enough to try", 80000, 0, {}, 0},
      {"a stable of ten does not try", 100000, 10, {1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::World fresh;
    for (int cow = 1; cow <= kCows; ++cow) SetCow(cow, 1);
    SetCow(2, 2);
    SetCow(20, 4);
    SetCow(25, 5);
    SetCow(30, 6);
    SetCow(52, 6);  // dear but owned
    AddPlayer("Roza", true, c.money);
    for (int k = 0; k < c.stable; ++k) AddCowToStable(1, 51 + k);
    fresh.random->PushAll(c.draws);
    const std::vector<std::string> news = RunComputerMarket();
    EXPECT_EQ(fresh.random->remaining(), 0u);
    if (c.bought) {
      EXPECT_EQ(news, (std::vector<std::string>{"- COW MARKET NEWS -",
                                                "Roza bought the cow, " + CowName(c.bought)}));
      EXPECT_EQ(game.market[c.bought].owner, 1);
      EXPECT_EQ(game.players[1].money, c.money - game.market[c.bought].value);
    } else {
      EXPECT_TRUE(news.empty());
      EXPECT_EQ(game.players[1].money, c.money);
      EXPECT_EQ(game.players[1].cowCount, c.stable);
    }
  }
}

}  // namespace
}  // namespace pastura
