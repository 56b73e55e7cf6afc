#include "events/event_window.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "game/services.h"
#include "meeting/heat_cycle.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_fixture.h"
#include "shell/ui_helpers.h"

namespace pastura {
namespace {

// The event window as the program drives it: its answers go to the meeting,
// and the meeting's messages are shown.
struct EventWindow : ::testing::Test, testing::Heat {
  EventWindow() {
    testing::SetUpPlayers(2, 2, 40000);
    form.setSend([](const Action& action) {
      const Outcome out = Apply(action);
      EXPECT_EQ(out.refusal, "");
      for (const Notice& notice : out.notices) ShowMessage(notice.text);
    });
  }
  // Player p's turn begins; the offer it draws is shown until it is closed.
  void OfferTurn(int player) {
    BeginTurn(player);
    if (!meeting.offerPending) return;
    meeting.stage = Stage::Offer;
    form.PresentOffer(*offerInPlay.offer);
  }
  TForm5 form;
};

TEST_F(EventWindow, HumanTurnShowsTheOfferAndTheAnswerApplies) {
  random->PushAll(std::vector<int>{5, 100000, 10001, 0, 0, 5});  // farmer, then a waste
  std::vector<std::string> seen;
  testing::AnswerNextModal([&](QWidget* modal) {
    if (modal != &form) return false;
    seen.push_back(form.event1memo->toPlainText().toStdString());
    seen.push_back(form.event1label->text().toStdString());
    if (!testing::Click(form.event1yes)) return false;
    seen.push_back(form.resultmemo->toPlainText().toStdString());
    seen.push_back(form.resultlabel->text().toStdString());
    return testing::Click(form.resultokbutton);
  });
  OfferTurn(1);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "A farmer offers his help to abuse the new government rules for cow stables. "
                      "For this he wants 11000.",
                      "Player: P1   Money: 40000", "Now that was a waste of money.",
                      "Player: P1   Money: 29000"}));
  EXPECT_EQ(game.players[1].money, 29000);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(sound->events, (std::vector<std::string>{"play farmer", "reset"}));
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(EventWindow, RejectedInvestmentKeepsTheEntryOpen) {
  random->PushAll(std::vector<int>{10, 100000, 10001, 0, 0, 6});
  game.currentPlayer = 1;
  bool reentered = false;
  testing::AnswerNextModal([&](QWidget* modal) {
    if (modal != &form || !testing::Click(form.event1yes)) return false;
    form.enteredit->setText(QStringLiteral("50000"));
    testing::Click(form.enterbutton);
    reentered =
        form.Notebook->currentIndex() == TForm5::beforeevents3 && form.enterpanel->isVisible();
    form.enteredit->setText(QStringLiteral("1000"));
    testing::Click(form.enterbutton);
    return testing::Click(form.resultokbutton);
  });
  OfferTurn(1);
  EXPECT_TRUE(reentered);
  EXPECT_EQ(dialogs->messages, std::vector<std::string>{"What kind of investment is that!"});
  EXPECT_EQ(game.players[1].money, 42000);
}

TEST_F(EventWindow, NewsItemsAreShownOneByOneAndOkSilencesThem) {
  game.players[1].money = 300001;
  game.currentHeat = 1;
  random->PushAll(std::vector<int>{1, 40, 24});  // a robbery for P1 only
  std::vector<std::string> memo;
  testing::AnswerNextModal([&](QWidget* modal) {
    if (modal != &form || form.Notebook->currentIndex() != TForm5::eventafter) return false;
    memo.push_back(form.eventsmemo->toPlainText().toStdString());
    return testing::Click(form.ColorButton1);
  });
  RunNewsItems([this](const NewsItem& item) {
    PlayWave(item.wave);
    form.PresentNews(item);
  });
  EXPECT_EQ(memo, std::vector<std::string>{
                      "P1, you have been robbed!! half of your money is missing!!\n"});
  EXPECT_EQ(game.players[1].money, 150000);
  EXPECT_EQ(sound->events, (std::vector<std::string>{"play robbed", "reset"}));
  EXPECT_TRUE(game.lastHeatKnown);
  EXPECT_NE(game.players[1].rankByHeat[1], 0);
}

}  // namespace
}  // namespace pastura
