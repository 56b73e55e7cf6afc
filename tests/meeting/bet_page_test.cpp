// The bet page through its controls: refusals, the Enter-key moves, the tip,
// the own-cow click, the two runner grids and the turn passing between humans.
#include "meeting/bet_page.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

#include "game_window_fixture.h"
#include "meeting/ingame_menu_page.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

using testing::Click;

class BetPageTest : public testing::GameWindow {
 protected:
  BetPageTest() : bet(PageAt<BetPage>(TForm1::Bet)) {}

  // Players Ann and Bob (human, or only Ann) and the computer Cid, a heat
  // started from the in-game menu.
  void StartHeat(bool twoHumans = false) {
    const char* names[] = {"", "Ann", "Bob", "Cid"};
    game.playerCount = 3;
    game.heatCount = 10;
    for (int p = 1; p <= 3; ++p) {
      game.players[p].name.set(names[p]);
      game.players[p].number = static_cast<std::uint8_t>(p);
      game.players[p].money = 25000;
      game.players[p].isComputer = (p == 3 || (p == 2 && !twoHumans)) ? 1 : 0;
    }
    for (int cow = 1; cow <= kCows; ++cow) game.market[cow].value = game.registry[cow].skill * 5000;
    meeting.stage = Stage::Menu;  // a game set up as the meeting would have it
    form().ShowPage(TForm1::InGameMenu);
    ASSERT_TRUE(Click(PageAt<InGameMenuPage>(TForm1::InGameMenu).menustartbutton));
    ASSERT_EQ(page(), TForm1::Bet);
    dialogs->messages.clear();
  }

  BetPage& bet;
};

// A refused entry stays on the open panel, to be corrected; a booked one
// closes it.
TEST_F(BetPageTest, RefusedBetsLeaveMoneyButtonAndTheEntryOpen) {
  StartHeat();
  struct Case {
    const char* what;
    int kind;  // 0 place, 1 win, 2 one-two
    const char* cow;
    const char* second;
    const char* amount;
    std::int32_t money;
    std::vector<std::string> messages;
    bool booked;
    std::int32_t moneyAfter;
  };
  const std::string noMoney = "You don't have that kinda money";
  const std::string badCow = "Incorrect cow number, must be 1 to 10.";
  const std::vector<Case> cases = {
      {"more than the money", 0, "3", "", "1500", 1000, {noMoney}, false, 1000},
      {"over the win limit",
       1,
       "3",
       "",
       "200000",
       500000,
       {"Maximum bet on win is 150000"},
       false,
       500000},
      {"both refusals",
       0,
       "3",
       "",
       "160000",
       100000,
       {noMoney, "Maximum bet on place is 150000"},
       false,
       100000},
      {"the limit itself, too little money",
       0,
       "3",
       "",
       "150000",
       100000,
       {noMoney},
       false,
       100000},
      {"one-two over its limit",
       2,
       "4",
       "7",
       "50001",
       100000,
       {"Maximum bet on 1,2 is 50000 "},
       false,
       100000},
      {"lane 11", 1, "11", "", "100", 1000, {badCow}, false, 1000},
      {"no number", 0, "x", "", "100", 1000, {badCow}, false, 1000},
      {"one-two on one lane twice", 2, "4", "4", "100", 1000, {}, false, 1000},
      {"one-two second lane 0", 2, "4", "", "100", 1000, {}, false, 1000},
      {"a negative stake", 0, "2", "", "-5", 1000, {}, false, 1000},
      {"a stake with a fraction, rounded half to even", 0, "2", "", "999.5", 1000, {}, true, 0},
      {"the whole money on win", 1, "10", "", "1000", 1000, {}, true, 0},
      {"one-two within everything", 2, "1", "10", "50000", 50000, {}, true, 0},
  };
  QPushButton* kinds[] = {bet.placebutton, bet.winbutton, bet.onetwobutton};
  const int p = game.currentPlayer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.players[p].money = c.money;
    meeting.betButtonShown.fill(true);
    bet.ShowTurn();
    dialogs->messages.clear();

    QPushButton* kind = kinds[c.kind];
    ASSERT_TRUE(Click(kind));
    ASSERT_TRUE(bet.betpanel->isVisible());
    EXPECT_EQ(bet.Memo24->isVisible(), c.kind == 2);
    Type(bet.Memo11, QString::fromLatin1(c.cow));
    if (c.kind == 2) Type(bet.Memo24, QString::fromLatin1(c.second));
    Type(bet.Memo23, QString::fromLatin1(c.amount));
    ASSERT_TRUE(Click(bet.betokbutton));

    EXPECT_EQ(dialogs->messages, c.messages);
    EXPECT_EQ(game.players[p].money, c.moneyAfter);
    EXPECT_EQ(bet.moneylab->text().toStdString(), "Money: " + std::to_string(c.moneyAfter));
    EXPECT_EQ(kind->isVisible(), !c.booked);
    EXPECT_EQ(bet.betpanel->isVisible(), !c.booked);
    if (c.booked) {
      EXPECT_TRUE(bet.Memo11->text().isEmpty() && bet.Memo23->text().isEmpty());
    } else {
      EXPECT_EQ(bet.Memo11->text(), QString::fromLatin1(c.cow));
      EXPECT_EQ(bet.Memo23->text(), QString::fromLatin1(c.amount));
      EXPECT_TRUE(bet.Memo11->hasFocus());
      ASSERT_TRUE(Click(bet.betcancelbutton));
    }
  }
}

TEST_F(BetPageTest, EnterMovesThroughTheFieldsAndBooks) {
  StartHeat();
  const int p = game.currentPlayer;
  struct Case {
    QPushButton* kind;
    const char* label;
    std::vector<QLineEdit*> path;  // fields visited with Enter, in order
  };
  const std::vector<Case> cases = {
      {bet.placebutton, "place:", {bet.Memo11, bet.Memo23}},
      {bet.winbutton, "Win:", {bet.Memo11, bet.Memo23}},
      {bet.onetwobutton, "1, 2:", {bet.Memo11, bet.Memo24, bet.Memo23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::int32_t money = game.players[p].money;
    ASSERT_TRUE(Click(c.kind));
    EXPECT_EQ(bet.Label57->text().toStdString(), c.label);
    EXPECT_EQ(FocusedControl(), bet.Memo11);
    const char* typed[] = {"2", "5", "700"};
    for (std::size_t i = 0; i < c.path.size(); ++i) {
      QLineEdit* field = c.path[i];
      ASSERT_EQ(FocusedControl(), field) << "field " << i;
      QTest::keyClicks(field, QString::fromLatin1(i + 1 == c.path.size() ? typed[2] : typed[i]));
      Enter(field);
      if (i + 1 < c.path.size()) {
        EXPECT_EQ(field->cursorPosition(), 0);
      }
    }
    EXPECT_FALSE(bet.betpanel->isVisible());
    EXPECT_EQ(game.players[p].money, money - 700);
    EXPECT_FALSE(c.kind->isVisible());
  }
  EXPECT_EQ(game.placeBetCow[p], game.lineup[2]);
  EXPECT_EQ(game.oneTwoSecondCow[p], game.lineup[5]);
  EXPECT_TRUE(dialogs->messages.empty());
}

// The panel says what the entry would pay as it is typed (in English the
// money as the rules write it), and nothing while
// the entry is incomplete or would be refused.
TEST_F(BetPageTest, ThePanelPreviewsThePayoutAsTheEntryIsTyped) {
  StartHeat();
  game.laneOdds[2] = 4.0;
  game.laneOdds[5] = 2.5;
  struct Case {
    QPushButton* kind;
    const char* cow;
    const char* second;
    const char* amount;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {bet.placebutton, "2", "", "4700", "pays 13160 if it places"},
      {bet.winbutton, "2", "", "4700", "pays 18800 if it wins"},
      {bet.onetwobutton, "2", "5", "100", "pays 1300 if they finish 1, 2"},
      {bet.winbutton, "2", "", "", ""},
      {bet.winbutton, "12", "", "100", ""},
      {bet.winbutton, "2", "", "25001", ""},
      {bet.onetwobutton, "2", "", "100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ASSERT_TRUE(Click(c.kind));
    Type(bet.Memo11, QString::fromLatin1(c.cow));
    if (c.kind == bet.onetwobutton) Type(bet.Memo24, QString::fromLatin1(c.second));
    Type(bet.Memo23, QString::fromLatin1(c.amount));
    EXPECT_EQ(bet.betpreviewlab->text().toStdString(), c.shown);
    ASSERT_TRUE(Click(bet.betcancelbutton));
  }
}

TEST_F(BetPageTest, CancelBooksNothing) {
  StartHeat();
  ASSERT_TRUE(Click(bet.winbutton));
  Type(bet.Memo11, QStringLiteral("3"));
  Type(bet.Memo23, QStringLiteral("100"));
  ASSERT_TRUE(Click(bet.betcancelbutton));
  EXPECT_FALSE(bet.betpanel->isVisible());
  EXPECT_TRUE(bet.winbutton->isVisible());
  EXPECT_EQ(game.players[game.currentPlayer].money, 25000);
  EXPECT_EQ(game.winBetAmount[game.currentPlayer], 0);
}

TEST_F(BetPageTest, ATipIsSoldOnceATurnAndNotOnCredit) {
  StartHeat();
  const int p = game.currentPlayer;
  game.players[p].money = 2999;
  ASSERT_TRUE(Click(bet.betbuytipbutton));
  EXPECT_EQ(game.players[p].money, 2999);
  EXPECT_TRUE(dialogs->messages.empty());

  game.players[p].money = 6000;
  for (int lane = 1; lane <= kLanes; ++lane) game.laneCondition[lane] = lane == 7 ? 8 : 5;
  ScriptedRandom& draws = Script();
  draws.PushAll(std::vector<int>{2, 9, 7});  // two lanes passed over, then lane 7
  ASSERT_TRUE(Click(bet.betbuytipbutton));
  EXPECT_EQ(dialogs->messages, std::vector<std::string>{"nr. 7  " + ConditionText(8)});
  EXPECT_EQ(game.players[p].money, 3000);
  EXPECT_EQ(bet.moneylab->text(), QStringLiteral("Money: 3000"));
  ASSERT_TRUE(Click(bet.betbuytipbutton));
  EXPECT_EQ(game.players[p].money, 3000) << "one tip a turn";
  EXPECT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(BetPageTest, GridsSwitchAndOnlyOwnCowsTellTheirCondition) {
  StartHeat();
  const int p = game.currentPlayer;
  game.market[game.lineup[3]].owner = static_cast<std::uint8_t>(p);
  game.market[game.lineup[5]].owner = 3;
  for (int lane = 1; lane <= kLanes; ++lane) game.laneCondition[lane] = 1 + lane % 9;
  bet.Enter();
  EXPECT_EQ(Cell(bet.cgrid1, 3, 1), std::to_string(p));
  EXPECT_EQ(Cell(bet.cgrid1, 0, 8), "Odds");

  struct Case {
    QPushButton* show;
    QTableWidget* shown;
    QTableWidget* hidden;
  };
  for (const Case& c : {Case{bet.betviewresultsbutton, bet.cgrid2, bet.cgrid1},
                        Case{bet.betviewstatsbutton, bet.cgrid1, bet.cgrid2}}) {
    ASSERT_TRUE(Click(c.show));
    ASSERT_TRUE(c.shown->isVisible());
    EXPECT_FALSE(c.hidden->isVisible());
    dialogs->messages.clear();
    for (int row : {5, 0, 4, 3}) ClickRow(c.shown, row, 2);
    EXPECT_EQ(dialogs->messages, std::vector<std::string>{"nr. 3  " + ConditionText(4)})
        << c.shown->objectName().toStdString();
  }
  // Escape on the page goes back from the last results to the odds.
  ASSERT_TRUE(Click(bet.betviewresultsbutton));
  QTest::keyClick(bet.cgrid2, Qt::Key_Escape);
  EXPECT_TRUE(bet.cgrid1->isVisible());
  EXPECT_FALSE(bet.cgrid2->isVisible());
}

TEST_F(BetPageTest, DoneHandsThePageToTheNextHumanWithFreshButtons) {
  StartHeat(true);
  const int first = game.currentPlayer;
  ASSERT_TRUE(first == 1 || first == 2);
  ASSERT_TRUE(Click(bet.placebutton));
  Type(bet.Memo11, QStringLiteral("1"));
  Type(bet.Memo23, QStringLiteral("100"));
  ASSERT_TRUE(Click(bet.betokbutton));
  ASSERT_FALSE(bet.placebutton->isVisible());
  ASSERT_TRUE(Click(bet.betviewresultsbutton));  // left on the last results
  ASSERT_TRUE(Click(bet.winbutton));             // left open when passing the turn

  ASSERT_TRUE(Click(bet.betdonebutton));
  ASSERT_EQ(page(), TForm1::Bet);
  // The next player's page opens fresh: the odds, and the first bet kind to
  // press, never "Done".
  EXPECT_TRUE(bet.cgrid1->isVisible());
  EXPECT_FALSE(bet.cgrid2->isVisible());
  EXPECT_TRUE(bet.placebutton->hasFocus());
  const int second = 3 - first;
  EXPECT_EQ(game.currentPlayer, second);
  EXPECT_EQ(bet.wholab->text().toStdString(),
            game.players[second].name.str() + ", enter your bets");
  EXPECT_EQ(bet.moneylab->text(), QStringLiteral("Money: 25000"));
  EXPECT_TRUE(bet.placebutton->isVisible());
  EXPECT_FALSE(bet.betpanel->isVisible());

  ASSERT_TRUE(Click(bet.betdonebutton));
  EXPECT_EQ(page(), TForm1::Conditions);
  EXPECT_TRUE(meeting.hadTurn[3]) << "the computer bet inside one of the Dones";
}

}  // namespace
}  // namespace pastura
