#include "meeting/results.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "meeting/bet.h"
#include "meeting/ingame_menu.h"
#include "meeting_fixture.h"

namespace pastura {
namespace {

// Lane k finishes in place `places[k - 1]`.
void SetPlaces(const std::vector<int>& places) {
  for (int lane = 1; lane <= kLanes; ++lane) game.lanePlace[lane] = places[lane - 1];
}

const std::vector<int> kOrder = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10};  // lane 2 wins, lane 3 second

TEST(SettleHeat, PayoutsOnTheStakeAsTyped) {
  struct Case {
    const char* what;
    std::function<void()> bet;
    std::int32_t won;
    int winCount, placeCount, oneTwoCount;
  };
  const std::vector<Case> cases = {
      {"win 1000 at 3.4",
       [] {
         game.winBetCow[1] = 12;
         game.winBetAmount[1] = 1000;
         game.laneOdds[2] = 3.4;
       },
       3400, 1, 0, 0},
      {"win on a cow that came second",
       [] {
         game.winBetCow[1] = 13;
         game.winBetAmount[1] = 1000;
         game.laneOdds[3] = 3.4;
       },
       0, 0, 0, 0},
      {"place at 1.5 pays 1.1",
       [] {
         game.placeBetCow[1] = 11;
         game.placeBetAmount[1] = 1000;
         game.laneOdds[1] = 1.5;
       },
       1100, 0, 1, 0},
      {"place at 1.6 pays odds x 0.7",
       [] {
         game.placeBetCow[1] = 11;
         game.placeBetAmount[1] = 1000;
         game.laneOdds[1] = 1.6;
       },
       1120, 0, 1, 0},
      {"place on fourth",
       [] {
         game.placeBetCow[1] = 14;
         game.placeBetAmount[1] = 1000;
         game.laneOdds[4] = 5.0;
       },
       0, 0, 0, 0},
      {"one-two 500 at 2.2 and 5.0",
       [] {
         game.oneTwoFirstCow[1] = 12;
         game.oneTwoSecondCow[1] = 13;
         game.oneTwoAmount[1] = 500;
         game.laneOdds[2] = 2.2;
         game.laneOdds[3] = 5.0;
       },
       7200, 0, 0, 1},
      {"one-two the wrong way round",
       [] {
         game.oneTwoFirstCow[1] = 13;
         game.oneTwoSecondCow[1] = 12;
         game.oneTwoAmount[1] = 500;
         game.laneOdds[2] = 2.2;
         game.laneOdds[3] = 5.0;
       },
       0, 0, 0, 0},
      {"typed fraction pays on the fraction",
       [] {
         game.winBetCow[1] = 12;
         game.winBetAmount[1] = 1000.5;
         game.laneOdds[2] = 3.0;
       },
       3002, 1, 0, 0},
      {"typed 2.3 at 5.0 pays the exact 11.5, to even 12",
       [] {
         game.winBetCow[1] = 12;
         game.winBetAmount[1] = 2.3;
         game.laneOdds[2] = 5.0;
       },
       12, 1, 0, 0},
      {"typed 2.3 on one-two at 1.2 and 1.3 pays the exact 11.5, to even 12",
       [] {
         game.oneTwoFirstCow[1] = 12;
         game.oneTwoSecondCow[1] = 13;
         game.oneTwoAmount[1] = 2.3;
         game.laneOdds[2] = 1.2;
         game.laneOdds[3] = 1.3;
       },
       12, 0, 0, 1},
      // Whole stakes at decimal odds that make an exact half go to the even
      // neighbour, however the odds are held.
      {"win 25 at 2.3 makes 57.5",
       [] {
         game.winBetCow[1] = 12;
         game.winBetAmount[1] = 25;
         game.laneOdds[2] = 2.3;
       },
       58, 1, 0, 0},
      {"place 50 at 1.7 makes 59.5",
       [] {
         game.placeBetCow[1] = 11;
         game.placeBetAmount[1] = 50;
         game.laneOdds[1] = 1.7;
       },
       60, 0, 1, 0},
      {"place 55 at 1.2 makes 60.5",
       [] {
         game.placeBetCow[1] = 11;
         game.placeBetAmount[1] = 55;
         game.laneOdds[1] = 1.2;
       },
       60, 0, 1, 0},
      {"owner of winner and third in a double-up heat",
       [] {
         AddCowToStable(1, 12);
         AddCowToStable(1, 11);
         AddCowToStable(1, 14);
         game.doubleUpHeat = true;
       },
       54000, 0, 0, 0},
      {"owner of second in a normal heat", [] { AddCowToStable(1, 13); }, 13000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(1, 1, 10000);
    game.heatCount = 10;
    game.currentHeat = 3;
    SetPlaces(kOrder);
    c.bet();
    const GridText whoWon = SettleHeat();
    EXPECT_EQ(game.players[1].money, 10000 + c.won) << c.what;
    EXPECT_EQ(whoWon.rows.at(1), (std::vector<std::string>{"P1", std::to_string(c.won)})) << c.what;
    EXPECT_EQ(game.players[1].winBetsWon, c.winCount) << c.what;
    EXPECT_EQ(game.players[1].placeBetsWon, c.placeCount) << c.what;
    EXPECT_EQ(game.players[1].oneTwoBetsWon, c.oneTwoCount) << c.what;
  }
}

// The bet panel's preview is what the settlement then pays for the same
// entry when the bet comes in (lane 2 wins, lane 3 second, lane 1 third), and
// nothing where the entry would be refused or books no stake.
TEST(PreviewPayout, IsWhatTheSettlementPaysForTheSameEntry) {
  struct Case {
    const char* what;
    BetKind kind;
    const char* cow;
    const char* second;
    const char* amount;
    std::array<double, 3> odds;  // lanes 1, 2, 3
    std::optional<std::int32_t> preview;
  };
  const std::vector<Case> cases = {
      {"place 4700 at 4.0", BetKind::Place, "2", "", "4700", {1.0, 4.0, 1.0}, 13160},
      {"place 1000 at 1.5 pays 1.1", BetKind::Place, "1", "", "1000", {1.5, 2.0, 2.0}, 1100},
      {"place 55 at 1.2 makes 60.5", BetKind::Place, "1", "", "55", {1.2, 2.0, 2.0}, 60},
      {"place 50 at 1.7 makes 59.5", BetKind::Place, "3", "", "50", {2.0, 2.0, 1.7}, 60},
      {"win 25 at 2.3 makes 57.5", BetKind::Win, "2", "", "25", {2.0, 2.3, 2.0}, 58},
      {"win 1000.5 is booked as 1000", BetKind::Win, "2", "", "1000.5", {2.0, 3.0, 2.0}, 3000},
      {"win 150000 at 44.1", BetKind::Win, "2", "", "150000", {2.0, 44.1, 2.0}, 6615000},
      {"one-two 500 at 2.2 and 5.0", BetKind::OneTwo, "2", "3", "500", {2.0, 2.2, 5.0}, 7200},
      {"one-two 2.3 books 2", BetKind::OneTwo, "2", "3", "2.3", {2.0, 1.2, 1.3}, 10},
      {"a stake that rounds to nothing", BetKind::Win, "2", "", "0.4", {2.0, 3.0, 2.0}, {}},
      {"more than the purse", BetKind::Win, "2", "", "200001", {2.0, 3.0, 2.0}, {}},
      {"over the win limit", BetKind::Win, "2", "", "150001", {2.0, 3.0, 2.0}, {}},
      {"over the one-two limit", BetKind::OneTwo, "2", "3", "50001", {2.0, 3.0, 2.0}, {}},
      {"no such lane", BetKind::Place, "11", "", "1000", {2.0, 3.0, 2.0}, {}},
      {"one-two on one cow twice", BetKind::OneTwo, "2", "2", "1000", {2.0, 3.0, 2.0}, {}},
      {"one-two without a second cow", BetKind::OneTwo, "2", "", "1000", {2.0, 3.0, 2.0}, {}},
  };
  for (const Case& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(1, 1, 200000);
    game.currentPlayer = 1;
    game.heatCount = 10;
    game.currentHeat = 3;
    for (int lane = 1; lane <= 3; ++lane) game.laneOdds[lane] = c.odds[lane - 1];
    const std::optional<std::int32_t> preview = PreviewPayout(c.kind, c.cow, c.second, c.amount);
    EXPECT_EQ(preview, c.preview) << c.what;
    PlaceBet(c.kind, c.cow, c.second, c.amount);
    const std::int32_t booked = game.players[1].money;
    SetPlaces(kOrder);
    SettleHeat();
    EXPECT_EQ(game.players[1].money - booked, preview.value_or(0)) << c.what;
  }
}

TEST(SettleHeat, BrokePlayersWithoutCowsAreHelpedWhileHeatsRemain) {
  struct Case {
    int currentHeat;
    std::int32_t money;
    bool ownsCow;
    std::int32_t after;
  };
  const std::vector<Case> cases = {{3, 0, false, 2500},
                                   {10, 0, false, 0},
                                   {3, 0, true, 0},
                                   {3, -10, false, -10},
                                   {3, 1, false, 1}};
  for (const Case& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(2, 1, c.money);
    if (c.ownsCow) AddCowToStable(1, 40);  // not running
    game.heatCount = 10;
    game.currentHeat = static_cast<std::uint8_t>(c.currentHeat);
    SetPlaces(kOrder);
    const GridText whoWon = SettleHeat();
    EXPECT_EQ(game.players[1].money, c.after) << c.currentHeat << " " << c.money;
    EXPECT_EQ(whoWon.rows.at(1).at(1), "0") << "help is not a win";
    EXPECT_EQ(whoWon.rows.size(), 3u);
  }
}

TEST(SettleHeat, MoneyStaysWithinInt32) {
  testing::Heat heat;
  testing::SetUpPlayers(1, 1, INT32_MAX - 100);
  SetPlaces(kOrder);
  game.winBetCow[1] = 12;
  game.winBetAmount[1] = 150000;
  game.laneOdds[2] = 44.1;
  SettleHeat();
  EXPECT_EQ(game.players[1].money, INT32_MAX);
}

TEST(HeatStatistics, CountsAndRecentPlaces) {
  testing::Heat heat;
  SetPlaces(kOrder);
  for (int i = 1; i <= 10; ++i) game.registry[11].recentPlaces[i] = static_cast<std::int8_t>(i);
  game.registry[20].lasts = 4;
  CountHeatResults();
  RecordRecentPlaces();
  EXPECT_EQ(game.registry[12].firsts, 1);
  EXPECT_EQ(game.registry[13].seconds, 1);
  EXPECT_EQ(game.registry[11].thirds, 1);
  EXPECT_EQ(game.registry[20].lasts, 5);
  for (int cow = 11; cow <= 20; ++cow) EXPECT_EQ(game.registry[cow].races, 1);
  EXPECT_EQ(game.registry[1].races, 0);
  // Cow 11 came third; its oldest place (10) drops out.
  const std::vector<int> recent = {3, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(game.registry[11].recentPlaces[i], recent[i - 1]);
  EXPECT_EQ(game.registry[12].recentPlaces[1], 1);
  EXPECT_EQ(game.registry[12].recentPlaces[2], 0);
}

TEST(ResultsPage, SettlesRecordsAndDriftsAutorunsSettleNothing) {
  for (const bool autorun : {false, true}) {
    testing::Cycle cycle;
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
  testing::Cycle cycle;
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

}  // namespace
}  // namespace pastura
