#include "meeting/heat_cycle.h"

#include <gtest/gtest.h>

#include "meeting/info_pages.h"
#include "meeting/page_columns.h"
#include "meeting_fixture.h"

namespace pastura {
namespace {

// The cycle's own steps, without event offers and news (the engine's tests
// play those with a seeded source).
struct Cycle : testing::Heat {
  Cycle() {
    meeting.options.offers = false;
    meeting.options.news = false;
  }
  // A computer's whole turn on an all-"average" field: a win bet of pct % on
  // the strongest cow.
  void ComputerWinBet(int pct) {
    random->PushAll(std::vector<int>(20, 1));
    random->PushAll(std::vector<int>{16, 8, pct, 1});
  }
};

TEST(BettingPhase, OneHumanThreeComputers) {
  Cycle cycle;
  testing::SetUpPlayers(4, 1, 100000);
  cycle.random->PushAll(std::vector<int>{3, 1});  // a computer drawn first is passed over
  BeginBettingPhase();
  EXPECT_EQ(game.currentPlayer, 1);
  EXPECT_EQ(cycle.sound->events, std::vector<std::string>{"reset"});
  ASSERT_EQ(cycle.random->remaining(), 0u);

  cycle.random->Push(4);
  cycle.ComputerWinBet(11);
  cycle.random->PushAll(std::vector<int>{4, 1, 2});  // players with a turn are drawn again
  cycle.ComputerWinBet(12);
  cycle.random->Push(3);
  cycle.ComputerWinBet(13);
  EXPECT_EQ(PassTurn(), Page::Conditions);
  EXPECT_EQ(cycle.random->remaining(), 0u);
  EXPECT_EQ(game.winBetAmount[4], 11000);
  EXPECT_EQ(game.winBetAmount[2], 12000);
  EXPECT_EQ(game.winBetAmount[3], 13000);
  EXPECT_EQ(meeting.turnsTaken, 4);
}

TEST(BettingPhase, TwoHumansTwoComputers) {
  Cycle cycle;
  testing::SetUpPlayers(4, 2, 100000);
  cycle.random->PushAll(std::vector<int>{4, 2});
  BeginBettingPhase();
  EXPECT_EQ(game.currentPlayer, 2);
  game.currentPlayer = 2;
  meeting.tipBought = true;
  meeting.betButtonShown[1] = false;
  game.winBetCow[1] = 99;  // last heat's bet of player 1, cleared at its turn

  cycle.random->Push(4);
  cycle.ComputerWinBet(20);
  cycle.random->PushAll(std::vector<int>{2, 1});
  EXPECT_EQ(PassTurn(), Page::BetPage);
  EXPECT_EQ(game.currentPlayer, 1);
  EXPECT_EQ(game.winBetCow[1], 0);
  EXPECT_FALSE(meeting.tipBought);
  EXPECT_TRUE(meeting.betButtonShown[1]);
  EXPECT_EQ(game.winBetAmount[3], 0) << "computer 3 has not bet yet";

  cycle.random->Push(3);
  cycle.ComputerWinBet(30);
  EXPECT_EQ(PassTurn(), Page::Conditions);
  EXPECT_EQ(game.winBetAmount[3], 30000);
  EXPECT_EQ(cycle.random->remaining(), 0u);
}

TEST(BettingPhase, TheLastHumansDoneLeadsToTheConditions) {
  Cycle cycle;
  testing::SetUpPlayers(2, 2, 100000);
  cycle.random->Push(1);
  BeginBettingPhase();
  cycle.random->Push(2);
  EXPECT_EQ(PassTurn(), Page::BetPage);
  EXPECT_EQ(PassTurn(), Page::Conditions);
  EXPECT_EQ(cycle.random->remaining(), 0u);
}

TEST(StartHeat, DrawsInOrderThenTheDoubleUpDraw) {
  Cycle cycle;
  testing::SetUpPlayers(1, 1, 25000);
  game.heatCount = 5;
  game.doubleUpHeat = true;
  cycle.random->PushAll(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // line-up
  cycle.random->PushAll(std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 10});  // conditions
  cycle.random->PushAll(std::vector<int>(10, 0));                          // odds
  cycle.random->Push(1);                                                   // first turn
  StartHeat();
  EXPECT_EQ(game.currentHeat, 1);
  EXPECT_FALSE(game.doubleUpHeat);
  EXPECT_EQ(game.lineup[10], 10);
  EXPECT_EQ(game.laneCondition[10], 7);  // cow 10 has skill 4: d = 10 gives code 7
  EXPECT_EQ(game.laneOdds[1], 12.2);
  EXPECT_EQ(cycle.random->reseeds(), 0);
  EXPECT_TRUE(cycle.dialogs->messages.empty());

  cycle.random->Push(0);
  EXPECT_TRUE(DrawDoubleUpHeat());
  EXPECT_EQ(cycle.random->reseeds(), 1);
  EXPECT_TRUE(game.doubleUpHeat);
  EXPECT_EQ(cycle.dialogs->messages, std::vector<std::string>{"Double up heat!"});
  EXPECT_EQ(cycle.sound->events, (std::vector<std::string>{"reset", "play muh1"}));

  cycle.random->Push(9);
  EXPECT_FALSE(DrawDoubleUpHeat());
}

// The page and the headless seasons' ReadyRace do the same to the rules; only
// the page takes the grids.
TEST(ConditionsPage, CancelsStakelessBetsShowsTextsThenConvertsOnce) {
  for (const bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "ReadyRace" : "EnterConditionsPage");
    Cycle cycle;
    testing::SetUpPlayers(2, 2, 10000);
    game.placeBetCow[1] = 14;  // a refused bet left its cow behind
    game.winBetCow[1] = 12;
    game.winBetAmount[1] = 1000;
    game.oneTwoFirstCow[2] = 14;
    game.oneTwoSecondCow[2] = 17;
    game.oneTwoAmount[2] = 500;
    game.laneCondition[4] = 8;
    game.laneCondition[5] = 1;
    cycle.random->PushAll(std::vector<int>{1, 0});  // lane 4 "looks sick", lane 5 "top form"
    const auto enter = [headless] {
      if (headless) {
        ReadyRace();
        return ConditionsPageData{};
      }
      return EnterConditionsPage();
    };
    const ConditionsPageData page = enter();
    EXPECT_EQ(game.placeBetCow[1], 0);
    EXPECT_EQ(game.winBetCow[1], 12);
    EXPECT_EQ(game.oneTwoSecondCow[2], 17);
    if (!headless) {
      EXPECT_EQ(page.betsMade.rows.at(1), (std::vector<std::string>{"P1", "", "(2) 1000", ""}));
      EXPECT_EQ(page.betsMade.rows.at(2), (std::vector<std::string>{"P2", "", "", "(4,7) 500"}));
      EXPECT_EQ(page.conditions.rows.at(4),
                (std::vector<std::string>{"", "4", "Cow14", "looks sick"}));
    }
    EXPECT_EQ(game.laneCondition[4], -2);
    EXPECT_EQ(game.laneCondition[5], 2);
    EXPECT_EQ(game.laneCondition[1], 0);
    // Entering again converts nothing: lane 5's modifier 2 would be taken for
    // code 2 and draw (none is scripted).
    enter();
    EXPECT_EQ(game.laneCondition[5], 2);
  }
}

TEST(ResultsPage, SettlesRecordsAndDriftsAutorunsSettleNothing) {
  for (const bool autorun : {false, true}) {
    Cycle cycle;
    testing::SetUpPlayers(1, 1, 10000);
    game.heatCount = 5;
    game.currentHeat = 2;
    game.autorunMode = autorun;
    for (int lane = 1; lane <= kLanes; ++lane) game.lanePlace[lane] = lane;
    game.winBetCow[1] = 11;
    game.winBetAmount[1] = 100;
    game.laneOdds[1] = 2.0;
    cycle.random->PushAll(std::vector<int>(60, 27));  // the drift: nobody moves
    const ResultsPageData page = EnterResultsPage();
    EXPECT_EQ(cycle.random->remaining(), 0u);
    EXPECT_EQ(page.whoWonFilled, !autorun);
    EXPECT_EQ(game.players[1].money, autorun ? 10000 : 10200);
    EXPECT_EQ(game.registry[11].firsts, 1);
    EXPECT_EQ(game.registry[11].recentPlaces[1], 1);
  }
}

TEST(LeaveResults, RanksWhileHeatsRemainThenTheEnd) {
  Cycle cycle;
  testing::SetUpPlayers(3, 1, 10000);
  game.players[3].money = 50000;
  game.heatCount = 5;
  game.currentHeat = 4;
  const LeaveResultsData left = LeaveResults();
  EXPECT_EQ(left.next, Page::InGameMenu);
  EXPECT_TRUE(left.marketNews.empty()) << "a meeting without news has no market";
  EXPECT_TRUE(game.lastHeatKnown);
  EXPECT_EQ(game.players[3].rankByHeat[4], 3);
  EXPECT_EQ(game.players[1].rankByHeat[4], 2) << "equal fortunes keep player order";
  EXPECT_EQ(MenuHeatLabel(), "Heat 5 of 5");

  game.currentHeat = 5;
  EXPECT_EQ(LeaveResults().next, Page::End);
}

TEST(EndOfGame, RanksStandingsTuneThenHighScoresAndTheThreeSettings) {
  Cycle cycle;
  testing::SetUpPlayers(3, 2, 0);
  game.players[1].money = 150000;
  game.players[2].money = 3000000;
  game.players[3].money = 9000000;  // a computer never enters
  game.heatCount = 5;
  game.currentHeat = 5;
  for (int row = 1; row <= kHighScoreRows; ++row) {
    game.highScores[row].name.set("AB");
    game.highScores[row].score = (21 - row) * 100000;
  }
  const GridText final = EnterEndPage();
  EXPECT_EQ(final.rows.at(1).at(1), "P3");
  EXPECT_EQ(final.rows.at(2).at(1), "P2");
  EXPECT_EQ(kEndColumns.at(1), 140);
  EXPECT_EQ(game.players[3].rankByHeat[5], 3);
  EXPECT_EQ(game.players[1].rankByHeat[5], 1);
  EXPECT_EQ(cycle.sound->events, std::vector<std::string>{"play babyblue"});

  EXPECT_EQ(LeaveEndPage(), Page::HighScores);
  EXPECT_EQ(cycle.sound->events,
            (std::vector<std::string>{"play babyblue", "reset", "stop babyblue"}));
  EXPECT_EQ(game.highScores[1].name.str(), "P2");
  EXPECT_EQ(game.highScores[1].score, 3000000);
  for (int row = 1; row <= kHighScoreRows; ++row) {
    EXPECT_NE(game.highScores[row].name.str(), "P3") << "computers never enter";
  }
  EXPECT_EQ(game.playerCount, 1);
  EXPECT_EQ(game.players[1].money, 0);
  EXPECT_EQ(game.heatCount, 10);
}

}  // namespace
}  // namespace pastura
