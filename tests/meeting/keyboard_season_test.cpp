// A whole season played with the keyboard alone, through the program's own
// dialogs and event window: every step is a key sent to the control that has
// the focus, as a player without a mouse would press it.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <set>

#include "events/event_window.h"
#include "events/market.h"
#include "events/market_page.h"
#include "game/save_file.h"
#include "game_window_fixture.h"
#include "meeting/bet_page.h"
#include "meeting/conditions_page.h"
#include "meeting/end_page.h"
#include "meeting/game_session.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/player_stats_page.h"
#include "meeting/results_page.h"
#include "meeting/save_panel.h"
#include "platform/scaled_host_view.h"
#include "shell/high_score_page.h"
#include "shell/main_menu_page.h"
#include "shell/new_game_page.h"
#include "ui/dialogs_qt.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

// The control the keys go to, once what the last key set going has happened.
QWidget* Focus() {
  QApplication::processEvents();
  return FocusedControl();
}

// A key for the focused control, or for the active window when nothing has
// the focus: where the keyboard sends it. What the last key set going (a
// window activated, a dialog closed) happens first, as between two keys.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QApplication::processEvents();
  QWidget* target = Focus() ? Focus() : QApplication::activeWindow();
  if (!target) {
    std::string shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible())
        shown += w->objectName().toStdString() + "/" + w->metaObject()->className() + " ";
    }
    ADD_FAILURE() << "no window takes the keys; shown: " << shown;
    return;
  }
  QTest::keyClick(target, key, modifiers);
}

void Keys(const QString& text) {
  for (const QChar c : text) {
    QApplication::processEvents();
    QWidget* target = Focus();
    if (!target) {
      ADD_FAILURE() << "nothing to type into";
      return;
    }
    QTest::keyClicks(target, QString(c));
  }
}

// Tab until `control` has the focus; false when Tab never gets there.
bool TabTo(QWidget* control) {
  QApplication::processEvents();
  for (int tabs = 0; Focus() != control; ++tabs) {
    if (tabs == 80) {
      ADD_FAILURE() << "Tab never reaches " << control->objectName().toStdString() << "; focus on "
                    << (Focus() ? Focus()->objectName().toStdString() : "nothing");
      return false;
    }
    Key(Qt::Key_Tab);
  }
  return true;
}

// Tab to the button and press it with `key` (Enter, Return or Space).
bool Press(QAbstractButton* button, Qt::Key key = Qt::Key_Return) {
  if (!TabTo(button)) return false;
  Key(key);
  return true;
}

class KeyboardSeason : public testing::GameWindow {
 protected:
  KeyboardSeason() : GameWindow(Windows::Real) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerModal(); });
    poll_.start();
  }

  // One step of an answer: a key, or text typed into the focused field.
  struct Step {
    Qt::Key key = Qt::Key_unknown;
    QString text;
  };

  // Answers whatever modal window is up with keys, one batch at a time: the
  // keys are sent from a fresh timer call, so a window they open in turn is
  // answered too.
  void AnswerModal() {
    if (inFlight_) return;
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog drawn over the game's screen is modal inside the screen's scene.
    if (QDialog* overlay = ScaledHost::Overlay(); !modal && overlay && overlay->isVisible())
      modal = overlay;
    // A window whose keys are still being sent is not answered twice (each
    // key lets the poll run again); one its keys open is answered in turn.
    if (!modal || std::find(answering_.begin(), answering_.end(), modal) != answering_.end())
      return;
    std::vector<Step> steps = Decide(modal);
    if (++answers_ > 300 || steps.empty()) {
      unexpected.push_back(modal->objectName().toStdString());
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
      return;
    }
    inFlight_ = true;
    QTimer::singleShot(0, modal, [this, modal, steps] {
      inFlight_ = false;
      answering_.push_back(modal);
      for (const Step& step : steps) {
        QWidget* target = Focus();
        if (!target || target->window() != modal) {
          target = modal->focusWidget() ? modal->focusWidget() : modal;
        }
        if (step.text.isEmpty()) {
          QTest::keyClick(target, step.key);
        } else {
          QTest::keyClicks(target, step.text);
        }
      }
      answering_.erase(std::find(answering_.begin(), answering_.end(), modal));
    });
  }

  std::vector<Step> Decide(QWidget* modal) {
    if (auto* info = qobject_cast<TForm2*>(modal)) {
      messages.push_back(info->messagememo->toPlainText().toStdString());
      // Escape closes it as Ok does: the first message and every other one
      // after it are closed with Escape, the rest with Return.
      return {{messages.size() % 2 ? Qt::Key_Escape : Qt::Key_Return, {}}};
    }
    if (auto* question = qobject_cast<TForm4*>(modal)) {
      questions.push_back(question->questionlabel->text().toStdString());
      const bool yes = !yesAnswers.empty() && yesAnswers.front();
      if (!yesAnswers.empty()) yesAnswers.pop_front();
      // "No" has the focus; Tab goes to "Yes".
      if (yes) return {{Qt::Key_Tab, {}}, {Qt::Key_Return, {}}};
      return {{Qt::Key_Escape, {}}};
    }
    if (auto* events = qobject_cast<TForm5*>(modal)) {
      switch (events->Notebook->currentIndex()) {
        case TForm5::eventsbefore1:
        case TForm5::eventsbefore2:
          ++offersAnswered;
          return {{Qt::Key_Return, {}}};  // the first choice has the focus
        case TForm5::beforeevents3:
          if (events->enterpanel->isVisible())
            return {{Qt::Key_unknown, "1"}, {Qt::Key_Return, {}}};
          // Up to the list, the next row, back to OK.
          return {
              {Qt::Key_Backtab, {}}, {Qt::Key_Down, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Return, {}}};
        case TForm5::eventresult:
          return {{Qt::Key_Return, {}}};
        case TForm5::eventafter:
          ++newsRead;
          return {{Qt::Key_Escape, {}}};
        default:
          return {};
      }
    }
    return {};
  }

  // Start, then the start sequence and the ticks on the race window's clock.
  void RunTheRaceByKeyboard() {
    ASSERT_EQ(Focus(), race->startbutton) << "the race window opens on Start";
    Key(Qt::Key_Return);
    ASSERT_FALSE(race->startbutton->isVisible());
    FinishTheStartedRace();
  }

  void Book(BetPage& bet, QPushButton* kind, const char* cow, const char* second,
            const char* amount) {
    ASSERT_TRUE(Press(kind));
    ASSERT_TRUE(bet.betpanel->isVisible());
    ASSERT_EQ(Focus(), bet.Memo11);
    Keys(QString::fromLatin1(cow));
    Key(Qt::Key_Return);
    if (*second) {
      ASSERT_EQ(Focus(), bet.Memo24);
      Keys(QString::fromLatin1(second));
      Key(Qt::Key_Return);
    }
    ASSERT_EQ(Focus(), bet.Memo23);
    Keys(QString::fromLatin1(amount));
    Key(Qt::Key_Return);  // Enter in the amount books the bet
    EXPECT_FALSE(bet.betpanel->isVisible());
    EXPECT_FALSE(kind->isVisible())
        << "a booked kind cannot be booked again; " << ::testing::PrintToString(messages);
  }

  // The market: the human from the player list, the first cow nobody owns
  // that the human can pay, "Buy", "Done".
  void BuyACow(InGameMenuPage& menu, MarketPage& market) {
    ASSERT_TRUE(Press(menu.buysellstocksbutton));
    ASSERT_EQ(page(), TForm1::Market);
    ASSERT_TRUE(market.buysellchooseplayerpanel->isVisible());
    ASSERT_EQ(Focus(), market.ListBox1);
    Key(Qt::Key_Escape);
    ASSERT_EQ(page(), TForm1::InGameMenu) << "Escape on the player choice leaves the market";

    ASSERT_TRUE(Press(menu.buysellstocksbutton, Qt::Key_Space));
    ASSERT_EQ(Focus(), market.ListBox1);
    for (int keys = 0; market.ListBox1->currentRow() != 0; ++keys) {
      ASSERT_LT(keys, 12);
      Key(Qt::Key_Up);
    }
    Key(Qt::Key_Return);
    ASSERT_TRUE(market.buysellpanel->isVisible());
    ASSERT_EQ(market.marketPlayer(), 1);

    // The cheapest cow nobody owns, so that the human can still bet.
    int target = 0;
    for (int row = 1; row < market.stock->rowCount(); ++row) {
      if (!Cell(market.stock, row, 0).empty()) continue;
      if (target == 0 ||
          std::stoi(Cell(market.stock, row, 7)) < std::stoi(Cell(market.stock, target, 7))) {
        target = row;
      }
    }
    ASSERT_NE(target, 0) << "no cow for sale";
    const std::string cow = Cell(market.stock, target, 1);
    const int price = std::stoi(Cell(market.stock, target, 7));
    ASSERT_TRUE(TabTo(market.stock));
    for (int keys = 0; market.stock->currentRow() != target; ++keys) {
      ASSERT_LT(keys, 70);
      Key(Qt::Key_Down);
    }
    const int cows = game.players[1].cowCount;
    const std::int32_t money = game.players[1].money;
    ASSERT_TRUE(Press(market.buybutton));
    ASSERT_EQ(game.players[1].cowCount, cows + 1);
    EXPECT_EQ(game.registry[game.players[1].cows[cows + 1]].name.str(), cow);
    EXPECT_EQ(game.players[1].money, money - price);
    EXPECT_EQ(Cell(market.stock, target, 0), game.players[1].name.str());
    ASSERT_TRUE(Press(market.buyselldonebutton));
    ASSERT_EQ(page(), TForm1::InGameMenu);
  }

  // "Save and exit game": "Quit season" answered "No" with Escape, Escape
  // out of the panel, then again: slot 1, a name and "Save and continue".
  void SaveAndGoOn(InGameMenuPage& menu) {
    SavePanel& save = *menu.savepanel;
    ASSERT_TRUE(Press(menu.saveandexitbutton));
    ASSERT_TRUE(save.isVisible());
    ASSERT_NE(Focus(), nullptr);
    EXPECT_TRUE(save.isAncestorOf(Focus())) << "the panel takes the focus";
    ASSERT_TRUE(Press(save.quitseasonbutton));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(GameInProgress()) << "Escape on the question is No: the season goes on";
    ASSERT_TRUE(save.isVisible());
    ASSERT_EQ(Focus(), save.quitseasonbutton) << "the keyboard is back where it was";
    Key(Qt::Key_Escape);
    ASSERT_FALSE(save.isVisible());
    ASSERT_TRUE(menu.menustartbutton->isVisible());

    ASSERT_TRUE(Press(menu.saveandexitbutton));
    ASSERT_TRUE(Press(save.savebutton[0]));
    ASSERT_TRUE(save.savenamepanel->isVisible());
    ASSERT_EQ(Focus(), save.savenamebox);
    Keys(QStringLiteral("By keys"));
    ASSERT_TRUE(Press(save.savecontinuebutton));
    EXPECT_FALSE(save.savenamepanel->isVisible());
    EXPECT_EQ(ReadSlotNames()[0], "By keys");
    ASSERT_EQ(page(), TForm1::InGameMenu);
  }

  QTimer poll_;
  bool inFlight_ = false;
  std::vector<const QWidget*> answering_;
  int answers_ = 0;

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> yesAnswers;
  std::vector<std::string> unexpected;
  int offersAnswered = 0;
  int marketNews = 0;
  int newsRead = 0;
};

TEST_F(KeyboardSeason, FiveHeatsFromTheMainMenuToTheHighScoresWithKeysAlone) {
  ASSERT_NE(race, nullptr);
  // This seed brings the human an event offer within the five heats.
  SetRandomSource(std::make_unique<SeededRandom>(7));
  MainMenuPage& mainMenu = form().mainMenu();
  ASSERT_NE(Focus(), nullptr) << "the menu opens with a control to press";
  ASSERT_TRUE(Press(mainMenu.startnewgamebutton));
  ASSERT_EQ(page(), TForm1::NewGame);

  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  ASSERT_EQ(Focus(), setup.playername[0]);
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys(QStringLiteral("Kate Keys"));
  // Slots 5 to 10 play no part: Tab to the slot's choice, arrows to "None".
  for (std::size_t slot = 4; slot < 10; ++slot) {
    QButtonGroup* kind = setup.playerkind[slot];
    ASSERT_TRUE(TabTo(kind->checkedButton())) << "slot " << slot + 1;
    for (int keys = 0; kind->checkedId() != 2; ++keys) {
      ASSERT_LT(keys, 3) << "slot " << slot + 1;
      Key(Qt::Key_Right);
    }
  }
  ASSERT_TRUE(TabTo(setup.heatsbox));
  for (int keys = 0; setup.heatsbox->currentText() != QStringLiteral("5"); ++keys) {
    ASSERT_LT(keys, 6);
    Key(Qt::Key_Down);
  }
  EXPECT_TRUE(setup.randomcowbox->isChecked());
  ASSERT_TRUE(Press(setup.startgamedonebutton, Qt::Key_Space));
  ASSERT_EQ(page(), TForm1::InGameMenu);
  ASSERT_EQ(game.playerCount, 4);
  EXPECT_EQ(game.players[1].name.str(), "Kate Keys");
  EXPECT_EQ(game.players[1].isComputer, 0);
  for (int p = 2; p <= 4; ++p) EXPECT_NE(game.players[p].isComputer, 0) << "player " << p;
  EXPECT_EQ(game.heatCount, 5);
  EXPECT_TRUE(game.startedWithCow);

  auto& menu = PageAt<InGameMenuPage>(TForm1::InGameMenu);
  auto& market = PageAt<MarketPage>(TForm1::Market);
  auto& bet = PageAt<BetPage>(TForm1::Bet);
  auto& conditions = PageAt<ConditionsPage>(TForm1::Conditions);
  auto& results = PageAt<ResultsPage>(TForm1::Results);
  for (int heat = 1; heat <= 5; ++heat) {
    SCOPED_TRACE("heat " + std::to_string(heat));
    if (heat == 1) {
      ASSERT_NO_FATAL_FAILURE(BuyACow(menu, market));
    }
    if (heat == 2) {
      ASSERT_NO_FATAL_FAILURE(SaveAndGoOn(menu));
    }
    if (heat == 3) {
      // The pages that only show: a player chosen with Enter, Escape back.
      auto& view = PageAt<PlayerStatsPage>(TForm1::PlayerStats);
      ASSERT_TRUE(Press(menu.Viewplayerstatsbutton));
      ASSERT_EQ(Focus(), view.ListBox2);
      Key(Qt::Key_Return);
      ASSERT_TRUE(view.viewplayerpanel->isVisible());
      EXPECT_EQ(view.Label48->text().toStdString(), game.players[1].name.str());
      Key(Qt::Key_Escape);
      ASSERT_EQ(page(), TForm1::InGameMenu);
      ASSERT_TRUE(Press(menu.viewtoptenbutton));
      ASSERT_EQ(page(), TForm1::TopTen);
      Key(Qt::Key_Escape);
      ASSERT_EQ(page(), TForm1::InGameMenu);
    }

    ASSERT_TRUE(Press(menu.menustartbutton, heat % 2 ? Qt::Key_Return : Qt::Key_Enter));
    ASSERT_EQ(page(), TForm1::Bet);
    ASSERT_EQ(game.currentPlayer, 1);
    const std::int32_t money = game.players[1].money;
    // Escape closes the bet panel and books nothing.
    ASSERT_TRUE(Press(bet.winbutton));
    ASSERT_TRUE(bet.betpanel->isVisible());
    Key(Qt::Key_Escape);
    ASSERT_FALSE(bet.betpanel->isVisible());
    ASSERT_TRUE(bet.winbutton->isVisible());
    if (heat == 3) {
      // A cow number off the card: the message is closed by key too.
      const std::size_t before = messages.size();
      ASSERT_TRUE(Press(bet.placebutton));
      Keys(QStringLiteral("11"));
      Key(Qt::Key_Return);
      Keys(QStringLiteral("100"));
      Key(Qt::Key_Return);
      ASSERT_EQ(messages.size(), before + 1);
      EXPECT_EQ(messages.back(), "Incorrect cow number, must be 1 to 10.");
      ASSERT_TRUE(bet.placebutton->isVisible());
      // The refused entry stays open to be corrected; Escape puts it away.
      ASSERT_TRUE(bet.betpanel->isVisible());
      Key(Qt::Key_Escape);
      ASSERT_FALSE(bet.betpanel->isVisible());
    }
    ASSERT_NO_FATAL_FAILURE(Book(bet, bet.placebutton, "1", "", "100"));
    ASSERT_NO_FATAL_FAILURE(Book(bet, bet.winbutton, "2", "", "50"));
    ASSERT_NO_FATAL_FAILURE(Book(bet, bet.onetwobutton, "3", "4", "20"));
    EXPECT_EQ(game.players[1].money, money - 170);
    EXPECT_EQ(game.placeBetCow[1], game.lineup[1]);
    EXPECT_EQ(game.winBetCow[1], game.lineup[2]);
    EXPECT_EQ(game.oneTwoFirstCow[1], game.lineup[3]);
    EXPECT_EQ(game.oneTwoSecondCow[1], game.lineup[4]);

    ASSERT_TRUE(Press(bet.betdonebutton));
    ASSERT_EQ(page(), TForm1::Conditions);
    ASSERT_TRUE(Press(conditions.ColorButton1));
    ASSERT_TRUE(race->isVisible());
    ASSERT_NO_FATAL_FAILURE(RunTheRaceByKeyboard());
    ASSERT_EQ(Focus(), race->donebutton) << "Done takes the focus when the race is over";
    Key(Qt::Key_Space);
    ASSERT_EQ(page(), TForm1::Results);
    ASSERT_TRUE(Press(results.ColorButton9));
    if (page() == TForm1::Results) {
      // The computers traded: the market news, closed as information is.
      ASSERT_TRUE(results.Panel11->isVisible());
      ASSERT_EQ(Focus(), results.ColorButton5);
      Key(marketNews++ % 2 ? Qt::Key_Return : Qt::Key_Escape);
    }
    ASSERT_EQ(page(), heat < 5 ? TForm1::InGameMenu : TForm1::End);
  }

  auto& end = PageAt<EndPage>(TForm1::End);
  const std::int32_t finalMoney = game.players[1].money;
  ASSERT_TRUE(Press(end.ColorButton10));
  ASSERT_EQ(page(), TForm1::HighScore);
  auto& scores = PageAt<HighScorePage>(TForm1::HighScore);
  // The human is in the table, marked for the free cow, once the money beats
  // the lowest score there.
  int entered = 0;
  std::int32_t lowest = INT32_MAX;
  for (int row = 1; row <= 20; ++row) {
    const std::int32_t score = std::stoi(Cell(scores.highscoregrid, row, 2));
    if (Cell(scores.highscoregrid, row, 1) != "Kate Keys*") {
      lowest = std::min(lowest, score);
      continue;
    }
    ++entered;
    EXPECT_EQ(score, finalMoney);
  }
  EXPECT_EQ(entered, finalMoney > lowest ? 1 : 0) << finalMoney << " against " << lowest;

  EXPECT_GE(offersAnswered, 1) << "the season brought the human no event offer";
  EXPECT_EQ(questions, std::vector<std::string>{kQuitSeasonQuestion});
  EXPECT_TRUE(unexpected.empty()) << "a window the keys could not answer: " << unexpected.front();
  EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
  RecordProperty("messages", static_cast<int>(messages.size()));
  RecordProperty("news", newsRead);
  RecordProperty("market_news", marketNews);
  RecordProperty("final_money", finalMoney);
}

// Where the keyboard is left after each step a player takes with it: never
// nowhere, never on a button that would do the same again. Each row plays on
// from where the one before it left one five-heat game of one human.
TEST_F(KeyboardSeason, EachStepLeavesTheKeysWhereThePlayerGoesOn) {
  ASSERT_NE(race, nullptr);
  SetRandomSource(std::make_unique<SeededRandom>(3));
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  auto& menu = PageAt<InGameMenuPage>(TForm1::InGameMenu);
  auto& bet = PageAt<BetPage>(TForm1::Bet);
  auto& conditions = PageAt<ConditionsPage>(TForm1::Conditions);
  auto& results = PageAt<ResultsPage>(TForm1::Results);
  auto& end = PageAt<EndPage>(TForm1::End);
  // From the in-game menu through a heat the human only passes, to the
  // results; the results' OK on to the next page.
  const auto heatToResults = [&] {
    ASSERT_TRUE(Press(menu.menustartbutton));
    ASSERT_EQ(page(), TForm1::Bet);
    ASSERT_TRUE(Press(bet.betdonebutton));
    ASSERT_TRUE(Press(conditions.ColorButton1));
    ASSERT_NO_FATAL_FAILURE(RunTheRaceByKeyboard());
    Key(Qt::Key_Return);
    ASSERT_EQ(page(), TForm1::Results);
  };
  // The results' OK, reached by Tab; the market news closed.
  const auto leaveResults = [&] {
    ASSERT_TRUE(Press(results.ColorButton9));
    if (page() == TForm1::Results && results.Panel11->isVisible()) Key(Qt::Key_Return);
  };
  struct Row {
    const char* what;
    std::function<void()> play;
  };
  const Row rows[] = {
      {"a five-heat game of one human, set up by keys",
       [&] {
         ASSERT_TRUE(Press(form().mainMenu().startnewgamebutton));
         ASSERT_EQ(Focus(), setup.playername[0]);
         Keys(QStringLiteral("Tab Tester"));
         for (std::size_t slot = 1; slot < 10; ++slot) {
           QButtonGroup* kind = setup.playerkind[slot];
           ASSERT_TRUE(TabTo(kind->checkedButton()));
           for (int keys = 0; kind->checkedId() != 2; ++keys) {
             ASSERT_LT(keys, 3) << "slot " << slot + 1;
             Key(Qt::Key_Right);
           }
         }
         ASSERT_TRUE(TabTo(setup.heatsbox));
         for (int keys = 0; setup.heatsbox->currentText() != QStringLiteral("5"); ++keys) {
           ASSERT_LT(keys, 6);
           Key(Qt::Key_Down);
         }
         ASSERT_TRUE(Press(setup.startgamedonebutton));
         ASSERT_EQ(page(), TForm1::InGameMenu);
         ASSERT_TRUE(Press(menu.menustartbutton));
         ASSERT_EQ(page(), TForm1::Bet);
       }},
      {"Escape in the bet panel gives the keys back to the kind that opened it",
       [&] {
         ASSERT_TRUE(Press(bet.winbutton));
         Keys(QStringLiteral("4"));
         Key(Qt::Key_Escape);
         ASSERT_FALSE(bet.betpanel->isVisible());
         EXPECT_EQ(Focus(), bet.winbutton);
         Key(Qt::Key_Return);
         EXPECT_TRUE(bet.betpanel->isVisible()) << "Enter opens the panel again";
         if (bet.betpanel->isVisible()) Key(Qt::Key_Escape);
       }},
      {"Tab goes from the cow to the amount, then to OK and Cancel",
       [&] {
         ASSERT_TRUE(Press(bet.onetwobutton));
         std::vector<QWidget*> visited{Focus()};
         for (int tabs = 0; tabs < 4; ++tabs) {
           Key(Qt::Key_Tab);
           visited.push_back(Focus());
         }
         EXPECT_EQ(visited, (std::vector<QWidget*>{bet.Memo11, bet.Memo24, bet.Memo23,
                                                   bet.betokbutton, bet.betcancelbutton}));
         Key(Qt::Key_Escape);
       }},
      {"a cow, Tab, an amount and Enter book the bet",
       [&] {
         ASSERT_TRUE(Press(bet.winbutton));
         Keys(QStringLiteral("2"));
         Key(Qt::Key_Tab);
         Keys(QStringLiteral("150"));
         Key(Qt::Key_Return);
         EXPECT_EQ(game.winBetCow[1], game.lineup[2]);
         EXPECT_EQ(game.winBetAmount[1], 150);
       }},
      {"after a bet the next kind still open has the keys",
       [&] { EXPECT_EQ(Focus(), bet.placebutton); }},
      {"after the turn's last bet, Done has them",
       [&] {
         ASSERT_NO_FATAL_FAILURE(Book(bet, bet.placebutton, "1", "", "100"));
         ASSERT_NO_FATAL_FAILURE(Book(bet, bet.onetwobutton, "3", "4", "20"));
         EXPECT_EQ(Focus(), bet.betdonebutton);
         ASSERT_TRUE(Press(bet.betdonebutton));
         ASSERT_EQ(page(), TForm1::Conditions);
       }},
      {"back from Replay race, Enter goes on with the results",
       [&] {
         ASSERT_TRUE(Press(conditions.ColorButton1));
         ASSERT_NO_FATAL_FAILURE(RunTheRaceByKeyboard());
         Key(Qt::Key_Return);
         ASSERT_EQ(page(), TForm1::Results);
         ASSERT_TRUE(Press(results.replayracebutton));
         ASSERT_TRUE(race->isVisible());
         ASSERT_NO_FATAL_FAILURE(RunTheRaceByKeyboard());
         Key(Qt::Key_Return);
         ASSERT_EQ(page(), TForm1::Results);
         EXPECT_EQ(Focus(), results.ColorButton9);
         Key(Qt::Key_Return);
         EXPECT_FALSE(race->isVisible()) << "no second replay";
         if (race->isVisible()) {
           ASSERT_NO_FATAL_FAILURE(RunTheRaceByKeyboard());
           Key(Qt::Key_Return);
         }
         if (page() == TForm1::Results) {
           ASSERT_NO_FATAL_FAILURE(leaveResults());
         }
         ASSERT_EQ(page(), TForm1::InGameMenu);
       }},
      {"Enter on the final standings goes on to the high scores",
       [&] {
         for (int heat = 2; heat <= 5; ++heat) {
           SCOPED_TRACE("heat " + std::to_string(heat));
           ASSERT_NO_FATAL_FAILURE(heatToResults());
           ASSERT_NO_FATAL_FAILURE(leaveResults());
         }
         ASSERT_EQ(page(), TForm1::End);
         EXPECT_EQ(Focus(), end.ColorButton10)
             << (Focus() ? Focus()->objectName().toStdString() : "nothing has the keys");
         Key(Qt::Key_Return);
         EXPECT_EQ(page(), TForm1::HighScore);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_NO_FATAL_FAILURE(row.play());
  }
  EXPECT_TRUE(unexpected.empty()) << "a window the keys could not answer: " << unexpected.front();
  EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
}

// Escape on every panel and page of the main menu with a way back: each
// opened by keyboard, each left with Escape to where it came from.
class MenuKeyboard : public testing::GameWindow {};

TEST_F(MenuKeyboard, EscapeTakesEachWayBack) {
  MainMenuPage& menu = form().mainMenu();
  struct Case {
    const char* name;
    QAbstractButton* (*open)(MainMenuPage&);
    int openPage;
    QWidget* (*panel)(MainMenuPage&);  // the panel that opens on page 0, if any
  };
  const Case cases[] = {
      {"load", [](MainMenuPage& m) -> QAbstractButton* { return m.loadgamebutton; },
       TForm1::MainMenu, [](MainMenuPage& m) -> QWidget* { return m.loadpanel; }},
      {"options", [](MainMenuPage& m) -> QAbstractButton* { return m.optionsbutton; },
       TForm1::MainMenu, [](MainMenuPage& m) -> QWidget* { return m.optionspanel; }},
      {"high scores", [](MainMenuPage& m) -> QAbstractButton* { return m.viewhighscoresbutton; },
       TForm1::HighScore, nullptr},
      {"cow stats", [](MainMenuPage& m) -> QAbstractButton* { return m.viewcowstatsbutton; },
       TForm1::CowStats, nullptr},
      {"stuff to know", [](MainMenuPage& m) -> QAbstractButton* { return m.stufftoknowbutton; },
       TForm1::StuffToKnow, nullptr},
      {"settings", [](MainMenuPage& m) -> QAbstractButton* { return m.settingsbutton; },
       TForm1::Settings, nullptr},
      {"about", [](MainMenuPage& m) -> QAbstractButton* { return m.aboutbutton; }, TForm1::About,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Press(c.open(menu)));
    ASSERT_EQ(page(), c.openPage);
    if (c.panel) {
      ASSERT_TRUE(c.panel(menu)->isVisible());
      ASSERT_TRUE(c.panel(menu)->isAncestorOf(Focus())) << "the panel takes the focus";
    }
    Key(Qt::Key_Escape);
    ASSERT_EQ(page(), TForm1::MainMenu);
    if (c.panel) {
      EXPECT_FALSE(c.panel(menu)->isVisible());
    }
    ASSERT_TRUE(menu.mainmenupanel->isVisible());
    ASSERT_TRUE(menu.mainmenupanel->isAncestorOf(Focus())) << "the menu has the keyboard again";
  }

  // The autorun prompt goes back to the options it was chosen from.
  ASSERT_TRUE(Press(menu.optionsbutton));
  ASSERT_TRUE(Press(menu.optionspanel->autorunsbutton));
  ASSERT_TRUE(menu.Panel23->isVisible());
  ASSERT_EQ(Focus(), menu.Panel23->Memo15);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(menu.Panel23->isVisible());
  ASSERT_TRUE(menu.optionspanel->isVisible());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(menu.mainmenupanel->isVisible());
  EXPECT_FALSE(game.autorunMode) << "no autorun was started";

  // The name editor, opened from the options, goes back to the menu page.
  ASSERT_TRUE(Press(menu.optionsbutton));
  ASSERT_TRUE(Press(menu.optionspanel->editloadsavecownames));
  ASSERT_EQ(page(), TForm1::NameEditor);
  Key(Qt::Key_Escape);
  ASSERT_EQ(page(), TForm1::MainMenu);
}

// No button of any window is kept from the keyboard: each one Tab can reach.
// The class of each window of the game: the main window, both dialogs, both
// race windows and the event window.
constexpr const char* kWindowClasses[] = {"MainWindow",  "InformationDialog", "RaceWindow2d",
                                          "YesNoDialog", "EventWindow",       "SceneWindow3d"};

TEST_F(MenuKeyboard, EveryButtonOfEveryWindowTakesTheFocusByTab) {
  std::set<std::string> windows;
  for (QWidget* w : QApplication::allWidgets()) {
    auto* button = qobject_cast<QPushButton*>(w);
    if (!button) continue;
    std::string window = "?";
    for (QWidget* at = button; at; at = at->parentWidget()) {
      const std::string name = at->metaObject()->className();
      for (const char* form : kWindowClasses) {
        if (name == std::string("pastura::") + form) window = form;
      }
    }
    windows.insert(window);
    EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus)
        << window << " " << button->objectName().toStdString();
  }
  for (const char* window : kWindowClasses) {
    EXPECT_EQ(windows.count(window), 1u) << window << " was not looked at";
  }
}

// Full screen, the default: the main window is drawn scaled in a view that
// covers the screen. Keys typed at that window still reach the focused
// control, so "Start new game" and the new-game page work by keyboard.
class FullScreenKeyboard : public testing::GameWindow {
 protected:
  FullScreenKeyboard() : GameWindow(Windows::Recorded, {"-ignore"}) {}

  // A key typed at the screen's window, through the window system.
  void ScreenKey(Qt::Key key) {
    QApplication::processEvents();
    QTest::keyClick(form().host()->windowHandle(), key);
  }
};

TEST_F(FullScreenKeyboard, StartNewGameAndItsPageWorkByKeyboard) {
  ASSERT_EQ(form().host()->mode(), DisplayMode::FullScreen);
  QPushButton* start = form().mainMenu().startnewgamebutton;
  for (int tabs = 0; Focus() != start; ++tabs) {
    ASSERT_LT(tabs, 20) << "Tab never reaches Start new game; focus on "
                        << (Focus() ? Focus()->metaObject()->className() : "nothing") << " "
                        << (Focus() ? Focus()->objectName().toStdString() : "");
    ScreenKey(Qt::Key_Tab);
  }
  ScreenKey(Qt::Key_Return);
  ASSERT_EQ(page(), TForm1::NewGame);
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  ASSERT_EQ(Focus(), setup.playername[0]);
  const QString name = setup.playername[0]->text();
  ScreenKey(Qt::Key_Z);
  EXPECT_EQ(setup.playername[0]->text(), name + QStringLiteral("z"));
  ScreenKey(Qt::Key_Tab);
  EXPECT_EQ(Focus(), setup.playerkind[0]->checkedButton()) << "the slot's choice is next";
}

}  // namespace
}  // namespace pastura
