#include "meeting/bet.h"

#include <gtest/gtest.h>

#include "meeting_fixture.h"

namespace pastura {
namespace {

using Messages = std::vector<std::string>;

struct BetCase {
  const char* what;
  std::int32_t money;
  BetKind kind;
  const char* cow;
  const char* second;
  const char* amount;
  Messages messages;
  bool booked;
  std::int32_t moneyAfter;
  int storedCow;  // first cow of the kind's bet table
  double storedStake;
};

double StakeOf(BetKind kind) {
  const int p = game.currentPlayer;
  return kind == BetKind::Place ? game.placeBetAmount[p]
         : kind == BetKind::Win ? game.winBetAmount[p]
                                : game.oneTwoAmount[p];
}
int CowOf(BetKind kind) {
  const int p = game.currentPlayer;
  return kind == BetKind::Place ? game.placeBetCow[p]
         : kind == BetKind::Win ? game.winBetCow[p]
                                : game.oneTwoFirstCow[p];
}

TEST(PlaceBet, RefusalsTheirOrderAndEffect) {
  const std::string noMoney = "You don't have that kinda money";
  const std::string badCow = "Incorrect cow number, must be 1 to 10.";
  const std::vector<BetCase> cases = {
      {"place within money", 5000, BetKind::Place, "4", "", "1000", {}, true, 4000, 14, 1000},
      {"more than the money", 1000, BetKind::Place, "4", "", "1500", {noMoney}, false, 1000, 14, 0},
      {"over the win limit only",
       500000,
       BetKind::Win,
       "2",
       "",
       "200000",
       {"Maximum bet on win is 150000"},
       false,
       500000,
       12,
       0},
      {"the limit itself is fine; money is not",
       100000,
       BetKind::Place,
       "2",
       "",
       "150000",
       {noMoney},
       false,
       100000,
       12,
       0},
      {"exactly the place limit with enough money",
       200000,
       BetKind::Place,
       "2",
       "",
       "150000",
       {},
       true,
       50000,
       12,
       150000},
      {"exactly the one-two limit with enough money",
       60000,
       BetKind::OneTwo,
       "1",
       "2",
       "50000",
       {},
       true,
       10000,
       11,
       50000},
      {"both refusals, money first",
       40000,
       BetKind::OneTwo,
       "1",
       "2",
       "60000",
       {noMoney, "Maximum bet on 1,2 is 50000 "},
       false,
       40000,
       11,
       0},
      {"lane 11", 5000, BetKind::Win, "11", "", "100", {badCow}, false, 5000, 11, 0},
      {"no number at all", 5000, BetKind::Place, "x3", "", "100", {badCow}, false, 5000, 0, 0},
      {"leading blanks and trailing text",
       5000,
       BetKind::Win,
       "  7b",
       "",
       " 250xyz",
       {},
       true,
       4750,
       17,
       250},
      {"negative stake: silent refusal",
       5000,
       BetKind::Place,
       "3",
       "",
       "-5",
       {},
       false,
       5000,
       13,
       0},
      {"stake 0 is booked but is no bet",
       5000,
       BetKind::Place,
       "3",
       "",
       "0",
       {},
       true,
       5000,
       13,
       0},
      // The stake paid on is the stake taken: a typed fraction was once
      // paid as typed while the rounded sum was taken, and 0.5 bet for free.
      {"fraction: rounded half to even, taken and booked alike",
       5000,
       BetKind::Win,
       "3",
       "",
       "1000.5",
       {},
       true,
       4000,
       13,
       1000},
      {"2.5 takes 2 and books 2", 5000, BetKind::Place, "3", "", "2.5", {}, true, 4998, 13, 2},
      {"0.5 rounds to nothing: no stake, as 0",
       5000,
       BetKind::Win,
       "3",
       "",
       "0.5",
       {},
       true,
       5000,
       13,
       0},
      {"one-two on one lane twice: nothing, silently",
       5000,
       BetKind::OneTwo,
       "4",
       "4",
       "500",
       {},
       false,
       5000,
       14,
       0},
      {"one-two second lane 0: nothing, silently",
       5000,
       BetKind::OneTwo,
       "4",
       "",
       "500",
       {},
       false,
       5000,
       14,
       0},
      {"one-two booked", 5000, BetKind::OneTwo, "4", "7", "500", {}, true, 4500, 14, 500},
  };
  for (const BetCase& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(1, 1, c.money);
    game.currentPlayer = 1;
    EXPECT_EQ(PlaceBet(c.kind, c.cow, c.second, c.amount), c.booked) << c.what;
    EXPECT_EQ(heat.dialogs->messages, c.messages) << c.what;
    EXPECT_EQ(game.players[1].money, c.moneyAfter) << c.what;
    EXPECT_EQ(CowOf(c.kind), c.storedCow) << c.what;
    EXPECT_EQ(StakeOf(c.kind), c.storedStake) << c.what;
    EXPECT_EQ(meeting.betButtonShown[static_cast<int>(c.kind)], !c.booked) << c.what;
  }
}

TEST(PlaceBet, OneTwoStoresBothCowsAndABookedKindCannotBeBookedAgain) {
  testing::Heat heat;
  testing::SetUpPlayers(2, 2, 5000);
  game.currentPlayer = 2;
  ASSERT_TRUE(PlaceBet(BetKind::OneTwo, "4", "7", "500"));
  EXPECT_EQ(game.oneTwoSecondCow[2], 17);
  EXPECT_FALSE(PlaceBet(BetKind::OneTwo, "1", "2", "900"));
  EXPECT_EQ(game.oneTwoFirstCow[2], 14);
  EXPECT_EQ(game.oneTwoAmount[2], 500);
  EXPECT_EQ(game.players[2].money, 4500);
  EXPECT_EQ(OneTwoSummary(game.oneTwoFirstCow[2], game.oneTwoSecondCow[2], 500), "(4,7) 500");
  EXPECT_EQ(BetSummary(14, 1000), "(4) 1000");
  EXPECT_EQ(BetSummary(14, 999.5), "(4) 1000");
  EXPECT_EQ(BetSummary(0, 1000), "");
  EXPECT_EQ(OneTwoSummary(0, 17, 500), "");
}

TEST(BuyTip, SellsOneTipPerTurnAndNamesTheFirstTellingLane) {
  testing::Heat heat;
  testing::SetUpPlayers(1, 1, 5000);
  game.currentPlayer = 1;
  game.laneCondition[4] = 8;
  game.laneCondition[9] = 2;
  heat.random->PushAll(std::vector<int>{1, 5, 4});
  BuyTip();
  EXPECT_EQ(heat.dialogs->messages, Messages{"nr. 4  looks sick"});
  EXPECT_EQ(game.players[1].money, 2000);
  EXPECT_TRUE(meeting.tipBought);
  BuyTip();  // a second tip in the same turn: nothing
  EXPECT_EQ(game.players[1].money, 2000);
  EXPECT_EQ(heat.dialogs->messages.size(), 1u);
  EXPECT_EQ(heat.random->remaining(), 0u);
}

TEST(BuyTip, TooLittleMoneyOrNoTellingLane) {
  {
    testing::Heat heat;
    testing::SetUpPlayers(1, 1, 2999);
    game.currentPlayer = 1;
    BuyTip();
    EXPECT_EQ(game.players[1].money, 2999);
    EXPECT_TRUE(heat.dialogs->messages.empty());
    EXPECT_FALSE(meeting.tipBought);
  }
  {
    testing::Heat heat;
    testing::SetUpPlayers(1, 1, 3000);
    game.currentPlayer = 1;
    for (int lane = 1; lane <= kLanes; ++lane) game.laneCondition[lane] = 4 + lane % 3;
    heat.random->PushAll(std::vector<int>(25, 3));
    BuyTip();
    EXPECT_EQ(heat.dialogs->messages,
              Messages{"here is your tip, you wasted your money hahahaha  "});
    EXPECT_EQ(game.players[1].money, 0);
    EXPECT_EQ(heat.random->draws(), 25);
  }
}

TEST(OwnCowClick, ShowsTheConditionOfTheCurrentPlayersCowOnly) {
  testing::Heat heat;
  testing::SetUpPlayers(3, 3, 5000);
  game.currentPlayer = 2;
  game.laneCondition[5] = 1;
  OwnCowClick(5, "3");
  OwnCowClick(5, "");
  OwnCowClick(5, "2");
  EXPECT_EQ(heat.dialogs->messages, Messages{"nr. 5  top form"});
}

TEST(ComputerStake, ShareCapAllInAndDebt) {
  struct Case {
    std::int32_t money;
    int percent;
    std::int32_t cap;
    std::int32_t stake;
  };
  const std::vector<Case> cases = {
      {1500, 20, 150000, 300},        // 1200 remain: not all in
      {1200, 20, 150000, 1200},       // 960 would remain: all in
      {2000000, 16, 150000, 150000},  // capped
      {2000000, 70, 50000, 50000},
      {1005, 50, 150000, 1005},
      {2000, 50, 150000, 1000},  // exactly 1000 remain: not all in
      {2002, 50, 150000, 1001},  // 1001 remain
      {25, 50, 150000, 25},      // round(12.5) = 12, less than 1000 remains: all in
      {-5000, 30, 150000, 0},    // in debt: nothing to stake
      {0, 30, 150000, 0},
      {10001, 25, 150000, 2500},  // 2500.25 rounds to 2500
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StakeFromPercent(c.money, c.percent, c.cap), c.stake) << c.money << " " << c.percent;
  }
}

TEST(AssessRunners, KnowsOwnCowsAndOneTellingLane) {
  testing::Heat heat;
  testing::SetUpPlayers(2, 1, 30000);
  // skills of cows 11..20: 5 6 1 2 3 4 5 6 1 2
  game.laneCondition[1] = 9;  // own cow: 5 - 3 = 2
  game.laneCondition[3] = 1;  // telling lane: 1 + 4 = 5
  game.laneCondition[8] = 8;  // unknown: stays 6
  game.laneCondition[6] = 2;  // unknown: stays 4
  game.laneCondition[2] = 5;  // passed over as telling lane, like "average"
  game.market[11].owner = 2;
  heat.random->PushAll(std::vector<int>{2, 4, 3});  // lanes 2 and 4 tell nothing, lane 3 does
  const auto ranking = AssessRunners(2);
  // scores by lane: 2 6 5 2 3 4 5 6 1 2
  const std::array<int, kLanes> expected = {12, 18, 13, 17, 16, 15, 11, 14, 20, 19};
  EXPECT_EQ(ranking, expected);
}

TEST(PlaceComputerBets, PlaceWithBothExtrasDrawsInTheWrittenOrder) {
  testing::Heat heat;
  testing::SetUpPlayers(2, 1, 100000);
  // All conditions "average": 20 telling draws, then pct1, d, f, g, win pct, h, 1,2 pct, h.
  std::vector<int> draws(20, 1);
  const std::vector<int> rest = {40, 7, 6, 11, 10, 10, 29, 11};
  draws.insert(draws.end(), rest.begin(), rest.end());
  heat.random->PushAll(draws);
  PlaceComputerBets(2);
  EXPECT_EQ(heat.random->remaining(), 0u);
  // ranking by skill, ties in lane order: lanes 2, 8, 1, 7, 6, 5, 4, 10, 3, 9
  EXPECT_EQ(game.placeBetCow[2], 18);  // f = 6: second strongest
  EXPECT_EQ(game.placeBetAmount[2], 40000);
  EXPECT_EQ(game.winBetCow[2], 11);       // h = 10: third strongest
  EXPECT_EQ(game.winBetAmount[2], 6000);  // 10 % of 60000
  EXPECT_EQ(game.oneTwoFirstCow[2], 18);  // h = 11: second and third
  EXPECT_EQ(game.oneTwoSecondCow[2], 11);
  EXPECT_EQ(game.oneTwoAmount[2], 15660);  // 29 % of 54000
  EXPECT_EQ(game.players[2].money, 100000 - 40000 - 6000 - 15660);
}

TEST(PlaceComputerBets, WinAndOneTwoBranchesDrawTheirOwnShare) {
  struct Case {
    int d;
    std::vector<int> branch;  // draws after pct1 and d
    int winCow;
    double win;
    int firstCow;
    int secondCow;
    double oneTwo;
  };
  const std::vector<Case> cases = {
      {8, {50, 1}, 12, 50000, 0, 0, 0},
      {10, {30, 9}, 0, 0, 12, 11, 30000},
      {10, {11, 6}, 0, 0, 18, 12, 11000},
  };
  for (const Case& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(2, 1, 100000);
    std::vector<int> draws(20, 1);
    draws.push_back(70);  // pct1: drawn, not used
    draws.push_back(c.d);
    draws.insert(draws.end(), c.branch.begin(), c.branch.end());
    heat.random->PushAll(draws);
    PlaceComputerBets(2);
    EXPECT_EQ(heat.random->remaining(), 0u) << c.d;
    EXPECT_EQ(game.placeBetCow[2], 0) << c.d;
    EXPECT_EQ(game.winBetCow[2], c.winCow) << c.d;
    EXPECT_EQ(game.winBetAmount[2], c.win) << c.d;
    EXPECT_EQ(game.oneTwoFirstCow[2], c.firstCow) << c.d;
    EXPECT_EQ(game.oneTwoSecondCow[2], c.secondCow) << c.d;
    EXPECT_EQ(game.oneTwoAmount[2], c.oneTwo) << c.d;
    EXPECT_EQ(game.players[2].money, 100000 - c.win - c.oneTwo) << c.d;
  }
}

}  // namespace
}  // namespace pastura
