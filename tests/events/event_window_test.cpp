/*
 * Tests the event window as the program drives it: the fixture routes the form's answers through
 * Apply and shows the resulting notices, and OfferTurn shows whatever offer the turn draws. Each
 * test queues random values, registers an answerer or a screen script that walks the window's
 * pages, then starts the turn or the news. Afterwards it checks the texts seen, the player's
 * money, the sound events and often that every queued random value was used. The answerer or
 * script must be in place before OfferTurn or RunNewsItems, since those open the window it has to
 * answer.
 */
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
#include "platform/scaled_host_view.h"
#include "shell/ui_helpers.h"
#include "support/window_wait.h"
#include "ui/dialogs_qt.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

// The event window as the program drives it: its answers go to the meeting,
// and the meeting's messages are shown.
struct EventWindow : ::testing::Test, testing::Heat {
  // Each answer the window sends must be accepted: a non-empty refusal from Apply fails the test,
  // and each notice of the outcome is passed to ShowMessage.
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
    // No offer drawn this turn: nothing is shown. Otherwise the stage is set to Offer before the
    // window is presented.
    if (!offerInPlay.offer) return;
    meeting.stage = Stage::Offer;
    form.PresentOffer(*offerInPlay.offer);
  }
  TForm5 form;
};

TEST_F(EventWindow, HumanTurnShowsTheOfferAndTheAnswerApplies) {
  // All six values must be consumed, as remaining() is checked at the end.
  random->PushAll(std::vector<int>{5, 100000, 10001, 0, 0, 5});  // farmer, then a waste
  std::vector<std::string> seen;
  testing::AnswerNextModal([&](QWidget* modal) {
    // Returning false leaves the window unanswered; any click that fails ends the walk.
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
  // 40000 less the 11000 the farmer asks gives 29000.
  EXPECT_EQ(game.players[1].money, 29000);
  EXPECT_FALSE(form.isVisible());
  // The offer's wave plays when it is shown and the sound is reset when the window closes.
  EXPECT_EQ(sound->events, (std::vector<std::string>{"play farmer", "reset"}));
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(EventWindow, RejectedInvestmentKeepsTheEntryOpen) {
  // 50000 is more than the 40000 the player has, so it is refused; 1000 is then accepted and the
  // result leaves 42000, i.e. 3000 more than after paying.
  random->PushAll(std::vector<int>{10, 100000, 10001, 0, 0, 6});
  game.currentPlayer = 1;
  bool reentered = false;
  testing::AnswerNextModal([&](QWidget* modal) {
    if (modal != &form || !testing::Click(form.event1yes)) return false;
    form.enteredit->setText(QStringLiteral("50000"));
    testing::Click(form.enterbutton);
    // After a refused amount the window must stay on the entry page with the entry panel showing.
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

// Escape in the amount takes back the yes: the offer is answered with its
// no, nothing is paid, and the result shows as it would have.
TEST_F(EventWindow, EscapeOnTheInvestmentsAmountTurnsTheOfferDown) {
  InstallKeyboard();
  // Only five values: a declined offer draws no result.
  random->PushAll(std::vector<int>{10, 100000, 10001, 0, 0});
  game.currentPlayer = 1;
  std::string result;
  testing::AnswerNextModal([&](QWidget* modal) {
    if (modal != &form || !testing::Click(form.event1yes)) return false;
    // Yes on this offer must open the amount entry; otherwise the walk gives up.
    if (!form.enterpanel->isVisible()) return false;
    QTest::keyClicks(form.enteredit, QStringLiteral("500"));
    QTest::keyClick(form.enteredit, Qt::Key_Escape);
    if (form.Notebook->currentIndex() != TForm5::eventresult) return false;
    result = form.resultmemo->toPlainText().toStdString();
    return testing::Click(form.resultokbutton);
  });
  OfferTurn(1);
  EXPECT_EQ(result, "As he leaves your office you swear you hear someone imitate a chicken sound.");
  // Still 40000: Escape paid nothing, though 500 had been typed.
  EXPECT_EQ(game.players[1].money, 40000);
  EXPECT_EQ(random->remaining(), 0u);
  EXPECT_FALSE(form.isVisible());
}

// The event window drawn over the screen, and the game's own message drawn
// over it when an amount is refused: the message takes Return and a click
// and closes each time, and the offer goes on to its result.
TEST_F(EventWindow, ARefusedInvestmentsMessageOverTheScreenClosesAndTheOfferGoesOn) {
  InstallKeyboard();
  TForm2 information;
  TForm4 yesNo;
  // The previous presenter is kept so it can be put back once the test ends.
  auto recorder = SetDialogPresenter(std::make_unique<WindowDialogPresenter>(information, yesNo));
  ScaledHost host(new QWidget, QSize(800, 600), DisplayMode::FullScreen);
  host.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
  random->PushAll(std::vector<int>{10, 100000, 10001, 0, 0, 6});
  game.currentPlayer = 1;

  std::vector<std::string> messages;
  // A dialog counts as on screen only while it is the host's current overlay and visible.
  const auto on = [](QDialog* d) { return ScaledHost::Overlay() == d && d->isVisible(); };
  const auto entering = [&] { return on(&form) && form.enterpanel->isVisible(); };
  const auto message = [&] {
    if (!on(&information)) return false;
    messages.push_back(information.messagememo->toPlainText().toStdString());
    return true;
  };
  // Each step pairs a condition with an action; finished() and taken() report how far the script
  // got.
  testing::ScreenScript script({
      {[&] { return on(&form); }, [&] { testing::ClickOnScreen(host, form.event1yes); }},
      // An empty amount, with Enter.
      {entering, [&] { testing::KeyOnScreen(host, Qt::Key_Return); }},
      {message, [&] { testing::KeyOnScreen(host, Qt::Key_Return); }},
      // More than the player has, with a click on "OK".
      {[&] { return entering() && !information.isVisible(); },
       [&] {
         testing::TypeOnScreen(host, QStringLiteral("999999"));
         testing::ClickOnScreen(host, form.enterbutton);
       }},
      {message, [&] { testing::ClickOnScreen(host, information.okbutton); }},
      {[&] { return entering() && !information.isVisible(); },
       [&] {
         testing::TypeOnScreen(host, QStringLiteral("1000"));
         testing::KeyOnScreen(host, Qt::Key_Return);
       }},
      {[&] { return on(&form) && form.resultokbutton->isVisible(); },
       [&] { testing::ClickOnScreen(host, form.resultokbutton); }},
  });
  OfferTurn(1);
  // Restores the earlier presenter so later tests are unaffected.
  SetDialogPresenter(std::move(recorder));
  EXPECT_TRUE(script.finished()) << script.taken() << " steps";
  EXPECT_EQ(messages, (std::vector<std::string>{"What kind of investment is that!",
                                                "What kind of investment is that!"}));
  EXPECT_EQ(game.players[1].money, 42000);
  // Once the window closes no overlay remains on the host.
  EXPECT_EQ(ScaledHost::Overlay(), nullptr);
}

TEST_F(EventWindow, NewsItemsAreShownOneByOneAndOkSilencesThem) {
  // 300001 halved by the robbery gives 150000 in integer money.
  game.players[1].money = 300001;
  game.currentHeat = 1;
  random->PushAll(std::vector<int>{1, 40, 24});  // a robbery for P1 only
  std::vector<std::string> memo;
  testing::AnswerNextModal([&](QWidget* modal) {
    if (modal != &form || form.Notebook->currentIndex() != TForm5::eventafter) return false;
    memo.push_back(form.eventsmemo->toPlainText().toStdString());
    // ColorButton1 closes the news page; the test expects it to silence the wave.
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
  // Running the news also records the heat's ranks, so P1 has a rank for heat 1.
  EXPECT_TRUE(game.lastHeatKnown);
  EXPECT_NE(game.players[1].rankByHeat[1], 0);
}

}  // namespace
}  // namespace pastura
