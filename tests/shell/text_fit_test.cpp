// Every text of every page, panel, dialog and window fits its control at
// 800 x 600, in each language the game speaks: measured with the control's
// own font, never by eye.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include "events/event_window.h"
#include "events/offer_table.h"
#include "events/offers.h"
#include "game/state.h"
#include "meeting/bet_page.h"
#include "meeting/conditions_page.h"
#include "meeting/game_window_fixture.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "race/race3d_window.h"
#include "shell/new_game_page.h"
#include "ui/dialogs_qt.h"

namespace pastura {
namespace {

using testing::Click;

QString Bare(QString text) {
  return text.remove(QLatin1Char('&'));
}

// The cow grids' lane column has always cut its English header ("Num."
// shows as "N…", with the whole word in its tooltip); English looks as it
// always has, so only a translation that cuts more is a fault.
bool CutInEnglish(const QTableWidget* grid, const QString& header) {
  const QString name = grid->objectName();
  return header == QLatin1String("Num.") &&
         (name == QLatin1String("cowstat1") || name == QLatin1String("cowstat2") ||
          name == QLatin1String("cownamegrid"));
}

// What does not fit under `root`, one line each: where, the text, the room.
class FitCheck {
 public:
  void Check(QWidget* root, const QString& where) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
      w->ensurePolished();
      if (auto* box = qobject_cast<QCheckBox*>(w)) {
        Indicated(box, where, QStyle::PM_IndicatorWidth);
      } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        Indicated(radio, where, QStyle::PM_ExclusiveIndicatorWidth);
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // The caption sits inside a 2-pixel edge with a little air.
        Line(w, where, Bare(button->text()), button->width() - 8);
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        Label(label, where);
      } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        Line(w, where, group->title(), group->width() - 16);
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        for (int i = 0; i < combo->count(); ++i) {
          Line(w, where, combo->itemText(i), combo->width() - arrow - 12);
        }
      } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
        Headers(grid, where);
        if (grid->wordWrap()) WrappedCells(grid, where);
      }
    }
  }

  const QStringList& faults() const { return faults_; }

 private:
  void Line(QWidget* w, const QString& where, const QString& text, int room) {
    if (text.isEmpty()) return;
    const QFontMetrics metrics(w->font());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      const int needed = metrics.horizontalAdvance(line);
      if (needed > room) {
        faults_ << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                       .arg(where, w->objectName(), line)
                       .arg(needed)
                       .arg(room);
      }
    }
  }

  void Indicated(QAbstractButton* b, const QString& where, QStyle::PixelMetric indicator) {
    const int room = b->width() - b->style()->pixelMetric(indicator, nullptr, b) -
                     b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) - 2;
    Line(b, where, Bare(b->text()), room);
  }

  void Label(QLabel* label, const QString& where) {
    const QString text = label->text();
    // A name cut with "…" shows whole in its tooltip; pictures have no text.
    if (text.isEmpty() || text.contains(QChar(0x2026)) || Qt::mightBeRichText(text)) return;
    const QRect room = label->contentsRect().adjusted(
        label->margin() + label->indent(), label->margin(), -label->margin(), -label->margin());
    if (!label->wordWrap()) {
      Line(label, where, text, room.width());
      return;
    }
    const QFontMetrics metrics(label->font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                             static_cast<int>(label->alignment()) | Qt::TextWordWrap, text);
    if (needed.height() > room.height() || needed.width() > room.width()) {
      faults_ << QStringLiteral("%1: %2 \"%3\" needs %4 x %5 px, has %6 x %7")
                     .arg(where, label->objectName(), text.left(40))
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height());
    }
  }

  void Headers(QTableWidget* grid, const QString& where) {
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QTableWidgetItem* header = grid->horizontalHeaderItem(c);
      if (!header || header->text().isEmpty() || grid->isColumnHidden(c)) continue;
      const int needed = metrics.horizontalAdvance(header->text());
      // The section's padding is 2 pixels each side, its edge one more.
      const int room = grid->columnWidth(c) - 5;
      if (needed > room && !CutInEnglish(grid, header->text())) {
        faults_ << QStringLiteral("%1: %2 header \"%3\" needs %4 px, has %5")
                       .arg(where, grid->objectName(), header->text())
                       .arg(needed)
                       .arg(room);
      }
    }
  }

  // A grid that wraps its cells shows each whole: no word wider than its
  // column, every line inside its row, every row inside the grid.
  void WrappedCells(QTableWidget* grid, const QString& where) {
    const QFontMetrics metrics(grid->font());
    int rows = grid->horizontalHeader()->isVisible() ? grid->horizontalHeader()->height() : 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
      if (grid->isRowHidden(r)) continue;
      rows += grid->rowHeight(r);
      for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem* item = grid->item(r, c);
        if (!item || item->text().isEmpty()) continue;
        // A cell's text sits inside 2 pixels of padding each side and its edge.
        const QRect room(0, 0, grid->columnWidth(c) - 5, grid->rowHeight(r) - 1);
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, item->text());
        if (needed.width() > room.width() || needed.height() > room.height()) {
          faults_ << QStringLiteral("%1: %2 cell %3,%4 \"%5\" needs %6 x %7 px, has %8 x %9")
                         .arg(where, grid->objectName())
                         .arg(r)
                         .arg(c)
                         .arg(item->text().left(40))
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(room.width())
                         .arg(room.height());
        }
      }
    }
    if (rows > grid->viewport()->height() + grid->horizontalHeader()->height()) {
      faults_ << QStringLiteral("%1: %2 needs %3 px for its rows, has %4")
                     .arg(where, grid->objectName())
                     .arg(rows)
                     .arg(grid->viewport()->height() + grid->horizontalHeader()->height());
    }
  }

  QStringList faults_;
};

class TextFit : public testing::GameWindow, public ::testing::WithParamInterface<const char*> {
 protected:
  ~TextFit() override { SetLanguage(QStringLiteral("en")); }

  void ChooseLanguage() {
    GameSettings s = CurrentSettings();
    s.language = GetParam();
    ChangeSettings(s);
    ASSERT_EQ(CurrentLanguage(), QString::fromLatin1(GetParam()));
  }

  // A game of ten players, so that every grid and list is full.
  void StartGame() {
    form().ShowPage(TForm1::MainMenu);
    ASSERT_TRUE(Click(menu().startnewgamebutton));
    auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
    Type(setup.playername[0], QStringLiteral("Wilhelmina"));
    for (std::size_t slot = 1; slot < 10; ++slot) {
      ASSERT_TRUE(Click(setup.playerkind[slot]->button(1)));
      if (setup.playername[slot]->text().isEmpty()) {
        Type(setup.playername[slot], QStringLiteral("Wilhelmina %1").arg(slot));
      }
    }
    ASSERT_TRUE(Click(setup.startgamedonebutton));
    ASSERT_EQ(page(), TForm1::InGameMenu);
  }
};

TEST_P(TextFit, EveryTextFitsItsControlOnEveryPageDialogAndWindow) {
  ChooseLanguage();
  FitCheck fit;
  // Before a game: the main menu and its panels, the pages it opens.
  const auto check = [&](int index) {
    form().ShowPage(index);
    fit.Check(form().page(index), QStringLiteral("page %1").arg(index));
  };
  for (const int index : {TForm1::MainMenu, TForm1::HighScore, TForm1::CowStats, TForm1::NameEditor,
                          TForm1::About, TForm1::StuffToKnow, TForm1::Settings, TForm1::NewGame}) {
    check(index);
  }
  // A heat, each page in its turn, its hidden panels included.
  StartGame();
  for (const int index : {TForm1::InGameMenu, TForm1::Market, TForm1::PlayerStats, TForm1::TopTen,
                          TForm1::InGameMenu}) {
    check(index);
  }
  ASSERT_TRUE(Click(ingame().menustartbutton));
  ASSERT_EQ(page(), TForm1::Bet);
  fit.Check(form().page(TForm1::Bet), QStringLiteral("bets"));
  ASSERT_TRUE(Click(PageAt<BetPage>(TForm1::Bet).betdonebutton));
  ASSERT_EQ(page(), TForm1::Conditions);
  fit.Check(form().page(TForm1::Conditions), QStringLiteral("conditions"));
  ASSERT_TRUE(Click(PageAt<ConditionsPage>(TForm1::Conditions).ColorButton1));
  RunTheRace();
  fit.Check(&program->form3(), QStringLiteral("2D race"));
  ASSERT_TRUE(Click(race->donebutton));
  ASSERT_EQ(page(), TForm1::Results);
  fit.Check(form().page(TForm1::Results), QStringLiteral("results"));
  for (const int index : {TForm1::LastHeat, TForm1::End}) check(index);
  // The race windows, the dialogs and every event offer.
  fit.Check(&program->form6(), QStringLiteral("3D race"));
  for (const std::string& message :
       {std::string("Are you sure you wanna reset and randomize all cow skills?"),
        std::string("Give up this season and go to the main menu? The game in progress will be "
                    "lost.")}) {
    program->form4().SetQuestion(message);
    fit.Check(&program->form4(), QStringLiteral("yes/no dialog"));
  }
  fit.Check(&program->form2(), QStringLiteral("information dialog"));
  // The key list F1 shows.
  bool keyList = false;
  testing::AnswerNextModal([&](QWidget* shown) {
    keyList = shown->objectName() == QLatin1String("keylist");
    fit.Check(shown, QStringLiteral("key list"));
    return false;
  });
  QTest::keyClick(form().page(form().Notebook->currentIndex()), Qt::Key_F1);
  EXPECT_TRUE(keyList);
  EventWindow offers;
  game.currentPlayer = 1;
  // The offers that stake a cow name one of the player's.
  for (int cow = 1; game.players[1].cowCount == 0 && cow <= kCows; ++cow) {
    if (game.market[cow].owner == 0) AddCowToStable(1, cow);
  }
  for (const OfferRow& row : OfferTable()) {
    game.eventAmount = row.stakesCow ? 1 : 123456;
    testing::AnswerNextModal([&](QWidget* shown) {
      fit.Check(shown, QStringLiteral("offer %1").arg(row.kind));
      return false;
    });
    offers.PresentOffer(DescribeOffer(row.kind));
  }
  for (const QString& fault : fit.faults()) ADD_FAILURE() << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("en", "de", "es"));

}  // namespace
}  // namespace pastura
