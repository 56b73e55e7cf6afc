#include "events/offers.h"

#include <gtest/gtest.h>

#include "events/answers.h"
#include "events/event_state.h"
#include "meeting/meeting_fixture.h"

namespace pastura {
namespace {

using testing::Heat;

// Player 1 (human, current) with `money` and the cows given; players 2..n.
struct Offers : ::testing::Test, Heat {
  void Setup(std::int32_t money, std::vector<int> cows = {}, int players = 2) {
    testing::SetUpPlayers(players, 1, 50000);
    game.currentPlayer = 1;
    game.players[1].money = money;
    for (int c : cows) AddCowToStable(1, c);
  }
  // The offer draws: k, pimp amount, mobster amount, two odd halves.
  void Draw(int k, int pimp = 100000, int mob = 10001, int odd1 = 0, int odd2 = 0) {
    for (int v : {k, pimp, mob, odd1, odd2}) random->Push(v);
  }
  std::int32_t Money(int p = 1) const { return game.players[p].money; }
};

TEST_F(Offers, ConditionsDecideWhetherTheDrawnKindIsOffered) {
  struct Case {
    int k;
    std::int32_t money;
    std::vector<int> cows;
    int amountDraw;  // the amount this kind is tested against
    bool offered;
  };
  const std::vector<Case> cases = {
      {1, 400000, {}, 100000, false},  // strictly more than 400000
      {1, 400001, {}, 100000, true},
      {2, 20000, {}, 20000, false},  // amount must be below money
      {2, 20001, {}, 20000, true},
      {2, 1500000, {}, 20000, false},
      {3, 900000, {}, 0, false},  // doctor needs a cow
      {3, 900000, {1}, 0, true},
      {4, 250000, {}, 0, false},
      {4, 249999, {}, 0, true},
      {4, 1000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, false},  // a full stable gets no cow
      {5, 35999, {}, 0, false},
      {6, 1000, {}, 0, false},
      {6, 1000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, false},
      {10, 0, {}, 0, false},
      {10, 6999999, {}, 0, true},
      {11, 6999, {}, 0, false},
      {11, 7000, {}, 0, true},
      {12, 900000, {1}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "k=" << c.k << " money=" << c.money);
    ResetGameState();
    testing::SetUpRegistry();
    Setup(c.money, c.cows);
    if (c.k == 1)
      Draw(1, c.amountDraw);
    else if (c.k == 2)
      Draw(2, 100000, c.amountDraw);
    else
      Draw(c.k);
    if (c.offered && (c.k == 6 || c.k == 8)) random->Push(1);
    const auto offer = DrawOffer();
    EXPECT_EQ(offer.has_value(), c.offered);
    EXPECT_EQ(random->remaining(), 0u);
  }
}

TEST_F(Offers, ThiefAloneInTheGameGetsNoOffer) {
  Setup(50000, {}, 1);
  Draw(11);
  EXPECT_FALSE(DrawOffer());
}

TEST_F(Offers, PimpOfferKeepsItsPriceThroughTheLaterDraws) {
  Setup(500000);
  Draw(1, 123456, 30000, 777, 888);
  const auto offer = DrawOffer();
  ASSERT_TRUE(offer);
  EXPECT_EQ(game.eventKind, kPimp);
  EXPECT_EQ(game.eventAmount, 123456);
  EXPECT_EQ(offer->page, 2);
  EXPECT_EQ(offer->picture, "data/pimp.jpg");
  EXPECT_EQ(offer->wave, "pimp");
  EXPECT_EQ(offer->label, "Player: P1   Money: 500000");
  EXPECT_EQ(offer->lines[1],
            "\"I know you've been cheating with your taxes and I have proof, but 123456 will make "
            "me forget all about it.\"");
  EXPECT_EQ(offer->choices.size(), 3u);

  random->Push(1);  // stable boys lose
  const EventAnswer a = AnswerOffer(3);
  EXPECT_EQ(Money(), 200000);
  EXPECT_EQ(a.label, "Player: P1   Money: 200000");
  EXPECT_EQ(a.picture, "data/pimp.jpg");
  ASSERT_EQ(random->remaining(), 0u);
}

TEST_F(Offers, DoctorAmountIsOddAndPaidBeforeTheOutcome) {
  Setup(200000, {6, 7});  // skills 6 and 1
  Draw(3, 100000, 10001, 4999);
  ASSERT_TRUE(DrawOffer());
  EXPECT_EQ(game.eventAmount, 9999);
  random->Push(1);
  const EventAnswer a = AnswerOffer(1);
  EXPECT_EQ(Money(), 190001);
  EXPECT_EQ(game.registry[6].skill, 6);
  EXPECT_EQ(game.registry[7].skill, 2);
  EXPECT_EQ(game.market[7].value, 10000);
  EXPECT_EQ(a.lines, std::vector<std::string>{
                         "Whoa! the new wonder medicine seem to have improved all of you cows!."});
}

TEST_F(Offers, OutcomesOfPageOneKinds) {
  struct Case {
    int kind;
    std::int32_t money;
    std::vector<int> cows;
    int choice;
    std::vector<int> draws;
    std::int32_t moneyAfter;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {kCoder, 100, {}, 1, {1}, 100, {"He's too lazy."}},  // no cow to take
      {kCoder,
       -7,
       {},
       1,
       {3},
       -3,
       {"He gets angry at the suggestion and take half you money! OUCH"}},
      {kCoder, 10, {4, 5}, 1, {1, 2}, 50010, {"He gives you 50000 and takes your cow Cow5."}},
      {kCoder, 0, {}, 1, {5, 9}, 0, {"He gives you the cow, Cow9."}},
      {kCoder, 0, {}, 2, {}, 0, {"Good choice else he'll never get anything ", "finished."}},
      {kFarmer, 36000, {}, 1, {2, 0}, 65000, {"That money was well spend, you earn 40000."}},
      {kFarmer,
       36000,
       {},
       1,
       {4},
       0,
       {"Oops, apparently the authorities wasn't sleeping today, you get fined 25000."}},
      {kFarmer, 36000, {}, 1, {5}, 25000, {"Now that was a waste of money."}},
      {kAccountant,
       -9,
       {},
       1,
       {2},
       -7,
       {"Whoops! it seems the tax trick wasn't a good idea... you have to pay -2 to the "
        "government in penalty tax!"}},
      {kAccountant, 20003, {}, 1, {3}, 25003, {"You \"earn\" 5000"}},
      {kKidnapping, 20000, {3}, 1, {6}, 5000, {"You lose both your money and Cow3!"}},
      {kKidnapping,
       20000,
       {1},
       1,
       {4},
       5000,
       {"You get your cow back but it seems to be in worse shape now."}},
      {kKidnapping,
       20000,
       {3},
       2,
       {5},
       25000,
       {"The police busted them and you got your cow back and a reward of 5000."}},
      {kCowRoulette, 0, {2}, 1, {2}, 0, {"You lose your cow, Cow2!"}},
      {kCowRoulette, 0, {2}, 1, {1, 2, 30, 2}, 0, {"You win the cow, Cow30!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind=" << c.kind << " money=" << c.money);
    ResetGameState();
    testing::SetUpRegistry();
    Setup(c.money, c.cows);
    game.market[2].owner = 1;  // cow 2 is taken for the free-cow draws
    if (c.cows.empty() || c.cows[0] != 2) game.market[2].owner = 2;
    game.eventKind = static_cast<std::uint8_t>(c.kind);
    game.eventAmount = 1;  // stake index
    random->PushAll(c.draws);
    const EventAnswer a = AnswerOffer(c.choice);
    EXPECT_EQ(a.lines, c.lines);
    EXPECT_EQ(Money(), c.moneyAfter);
    EXPECT_EQ(random->remaining(), 0u);
    // Owners and stables agree after every outcome.
    const TPlayerRecord& me = game.players[1];
    EXPECT_LE(me.cowCount, kStableLimit);
    for (int i = 1; i <= me.cowCount; ++i) EXPECT_EQ(game.market[me.cows[i]].owner, 1);
    for (int cow = 1; cow <= kCows; ++cow)
      EXPECT_EQ(game.market[cow].value, game.registry[cow].skill * kValuePerSkill);
  }
}

TEST_F(Offers, RouletteWinPlaysAMoo) {
  Setup(0, {2});
  game.market[3].owner = 2;
  game.eventKind = kCowRoulette;
  game.eventAmount = 1;
  random->PushAll(std::vector<int>{1, 3, 4, 1});
  const EventAnswer a = AnswerOffer(1);
  EXPECT_EQ(a.waves, std::vector<std::string>{"muh1"});
  EXPECT_EQ(game.players[1].cowCount, 2);
  EXPECT_EQ(game.players[1].cows[2], 4);
}

TEST_F(Offers, MobsterFixRaisesOnlyConditionsBelowSeven) {
  for (auto [before, after] : std::vector<std::pair<int, int>>{{6, 8}, {7, 7}, {9, 9}, {1, 3}}) {
    Setup(100000);
    game.eventKind = kMobster;
    game.eventAmount = 20000;
    game.laneCondition[3] = before;
    const EventAnswer list = AnswerOffer(1);
    EXPECT_EQ(list.step, AnswerStep::ChooseCow);
    ASSERT_EQ(list.rows.rows.size(), 10u);
    EXPECT_EQ(list.rows.rows[2][0], "Cow13");
    random->Push(2);
    const auto a = AnswerCowChoice(2);
    ASSERT_TRUE(a);
    EXPECT_EQ(game.laneCondition[3], after);
    EXPECT_EQ(Money(), 80000);
  }
}

TEST_F(Offers, ChoiceRowsThatListNothingChangeNothing) {
  Setup(100000, {}, 3);
  game.eventKind = kMobster;
  game.eventAmount = 20000;
  EXPECT_FALSE(AnswerCowChoice(10));
  EXPECT_FALSE(AnswerCowChoice(-1));
  game.eventKind = kThief;
  AnswerOffer(1);
  EXPECT_FALSE(AnswerPlayerChoice(2));  // only two others are listed
  EXPECT_FALSE(AnswerPlayerChoice(-1));
  EXPECT_EQ(Money(), 100000);
  EXPECT_EQ(random->draws(), 0);
}

TEST_F(Offers, ThiefRobsThePlayerOfTheChosenRowEvenWithSharedNames) {
  Setup(50000, {}, 3);
  game.players[1].name.set("Sam");
  game.players[2].name.set("Sam");
  game.players[3].name.set("Sam");
  game.players[3].money = -1000;
  game.currentPlayer = 2;
  game.players[2].money = 50000;
  game.eventKind = kThief;
  const EventAnswer list = AnswerOffer(1);
  ASSERT_EQ(list.rows.rows.size(), 2u);
  EXPECT_EQ(list.rows.rows[1], (std::vector<std::string>{"Sam", "-1000"}));
  random->Push(3);
  const auto a = AnswerPlayerChoice(1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->lines[0], "You stole -200 from Sam.");
  EXPECT_EQ(game.players[3].money, -800);
  EXPECT_EQ(game.players[2].money, 42800);
  EXPECT_EQ(game.players[1].money, 50000);
}

TEST_F(Offers, CaughtThiefPaysAFifthOfWhatIsLeft) {
  struct Case {
    std::int32_t money;
    std::int32_t after;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{
           {17000, 8000, "P2 caught your thief and you have to pay a fine of 2000."},
           {7002, 2, "You never hear anything from the thief."},  // fine rounds to 0
       }) {
    Setup(c.money);
    game.eventKind = kThief;
    AnswerOffer(1);
    random->Push(1);
    const auto a = AnswerPlayerChoice(0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->lines[0], c.line);
    EXPECT_EQ(Money(), c.after);
  }
}

TEST_F(Offers, InvestmentOutcomes) {
  struct Case {
    std::string text;
    int r;
    std::int32_t after;  // from 100
  };
  for (const Case& c : std::vector<Case>{{"10", 3, 98},
                                         {"5", 5, 101},
                                         {"7", 6, 114},
                                         {"  $a", 4, 90},
                                         {"-5x", 1, 100},
                                         {"100", 4, 0}}) {
    SCOPED_TRACE(c.text);
    Setup(100);
    game.eventKind = kInvestment;
    random->Push(c.r);
    const auto a = AnswerInvestment(c.text);
    ASSERT_TRUE(a);
    EXPECT_EQ(Money(), c.after);
  }
}

TEST_F(Offers, InvestmentRejectsAmountsOutsideOneToMoney) {
  for (const std::string text : {"", "abc", "0", "-5", "101", "99999999999999999999"}) {
    Setup(100);
    game.eventKind = kInvestment;
    EXPECT_FALSE(AnswerInvestment(text)) << text;
    EXPECT_EQ(Money(), 100);
  }
  EXPECT_EQ(dialogs->messages.size(), 6u);
  EXPECT_EQ(dialogs->messages[0], "What kind of investment is that!");
  EXPECT_EQ(random->draws(), 0);
}

TEST_F(Offers, ManySeededOffersAndAnswersKeepStablesAndOwnersInStep) {
  UseSeed(7);
  testing::SetUpRegistry();
  testing::SetUpPlayers(4, 4, 300000);
  for (int p = 1; p <= 4; ++p)
    for (int c = 0; c < 3; ++c) AddCowToStable(p, 1 + p * 10 + c);
  for (int round = 0; round < 4000; ++round) {
    game.currentPlayer = 1 + round % 4;
    game.players[game.currentPlayer].money = Uniform(-10000, 2000000);
    if (!DrawOffer()) continue;
    const int choices = game.eventKind <= kMobster ? 3 : 2;
    const EventAnswer a = AnswerOffer(Uniform(1, choices));
    if (a.step == AnswerStep::ChooseCow) AnswerCowChoice(Uniform(0, 9));
    if (a.step == AnswerStep::ChoosePlayer) AnswerPlayerChoice(Uniform(0, 2));
    if (a.step == AnswerStep::EnterAmount) AnswerInvestment(std::to_string(Uniform(-5, 3000000)));
    int owned = 0;
    for (int p = 1; p <= 4; ++p) {
      const TPlayerRecord& pl = game.players[p];
      ASSERT_LE(pl.cowCount, kStableLimit);
      owned += pl.cowCount;
      for (int i = 1; i <= pl.cowCount; ++i) ASSERT_EQ(game.market[pl.cows[i]].owner, p);
    }
    int marked = 0;
    for (const auto& m : game.market) marked += m.owner != 0;
    ASSERT_EQ(owned, marked);
    for (int lane = 1; lane <= kLanes; ++lane) ASSERT_LE(game.laneCondition[lane], 9);
  }
}

}  // namespace
}  // namespace pastura
