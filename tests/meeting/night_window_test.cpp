// The night as the pages show it, a game played through the windows at the
// "result only" pace: the form guide beside the runners with its words in a
// tooltip, the money chart on the standings (across a restart and "Continue
// game"), a cow's places on its statistics, and the chart and awards at the end.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game_window_fixture.h"
#include "meeting/bet_page.h"
#include "meeting/conditions_page.h"
#include "meeting/end_page.h"
#include "meeting/form_guide.h"
#include "meeting/form_guide_view.h"
#include "meeting/line_chart_view.h"
#include "meeting/results_page.h"
#include "platform/translation_qt.h"
#include "shell/cow_stats_page.h"
#include "shell/new_game_page.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

using testing::Click;

class NightPages : public testing::GameWindow {
 protected:
  // The runner grid's last two columns against the cow in each lane.
  void ExpectForm(QTableWidget* grid) {
    const int form = grid->columnCount() - 2;
    EXPECT_EQ(Cell(grid, 0, form), "Form");
    EXPECT_EQ(Cell(grid, 0, form + 1), "W/S");
    for (int lane = 1; lane <= kLanes; ++lane) {
      const TCowRecord& cow = game.registry[game.lineup[lane]];
      EXPECT_EQ(Cell(grid, lane, form), FormLine(cow)) << lane;
      EXPECT_EQ(Cell(grid, lane, form + 1), WinsStarts(cow)) << lane;
      EXPECT_EQ(grid->item(lane, form)->toolTip().toStdString(), FormWords(cow)) << lane;
      EXPECT_EQ(grid->item(lane, form + 1)->toolTip().toStdString(), FormWords(cow)) << lane;
    }
  }

  // The standings' chart: one line a player, a point for the start and for
  // each heat, the last one the fortune the standings rank the player by.
  void ExpectChart(const LineChartView* chart, int firstHeat) {
    const LineChart& shown = chart->chart();
    ASSERT_EQ(static_cast<int>(shown.lines.size()), game.playerCount);
    for (int p = 1; p <= game.playerCount; ++p) {
      const ChartLine& line = shown.lines[static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(line.label, game.players[p].name.str());
      ASSERT_EQ(static_cast<int>(line.points.size()), game.currentHeat - firstHeat + 1);
      EXPECT_EQ(line.points.front().x, firstHeat);
      EXPECT_EQ(line.points.back(), (ChartPoint{game.currentHeat, double(FortuneOf(p))}));
    }
  }

  void PlayHeat(bool checkForm) {
    auto& bet = PageAt<BetPage>(TForm1::Bet);
    auto& conditions = PageAt<ConditionsPage>(TForm1::Conditions);
    auto& results = PageAt<ResultsPage>(TForm1::Results);
    ASSERT_TRUE(Click(ingame().menustartbutton));
    if (checkForm) ExpectForm(bet.cgrid1);
    ASSERT_TRUE(Click(bet.winbutton));
    Type(bet.Memo11, QStringLiteral("3"));
    Type(bet.Memo23, QStringLiteral("2000"));
    ASSERT_TRUE(Click(bet.betokbutton));
    ASSERT_TRUE(Click(bet.betdonebutton));
    if (checkForm) ExpectForm(conditions.condition);
    ASSERT_TRUE(Click(conditions.ColorButton1));
    ASSERT_EQ(page(), TForm1::Results);
    ASSERT_TRUE(Click(results.ColorButton9));
  }

  void UseResultOnly() { CurrentSettings().racePace = RacePace::ResultOnly; }
};

TEST_F(NightPages, FormChartsAndAwardsThroughAGame) {
  UseResultOnly();
  ASSERT_TRUE(Click(menu().startnewgamebutton));
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  Type(setup.playername[0], QStringLiteral("Night owl"));
  for (std::size_t slot = 4; slot < 10; ++slot)
    ASSERT_TRUE(Click(setup.playerkind[slot]->button(2)));
  setup.heatsbox->setCurrentIndex(setup.heatsbox->findText(QStringLiteral("5")));
  ASSERT_TRUE(Click(setup.startgamedonebutton));
  ASSERT_EQ(page(), TForm1::InGameMenu);
  ExpectChart(ingame().moneychart, 0);
  for (int heat = 1; heat <= 2; ++heat) {
    SCOPED_TRACE(heat);
    PlayHeat(true);
    ASSERT_EQ(page(), TForm1::InGameMenu);
    ExpectChart(ingame().moneychart, 0);
  }
  // The chart is painted: player 1's colour and player 2's are on the screen.
  const QImage picture = ingame().moneychart->grab().toImage();
  int first = 0, second = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y) & 0xffffff;
      first += c == PlayerColour(1);
      second += c == PlayerColour(2);
    }
  }
  EXPECT_GT(first, 20);
  EXPECT_GT(second, 20);

  // The program ends and starts again: "Continue game" brings the chart back.
  const LineChart before = ingame().moneychart->chart();
  Restart();
  UseResultOnly();
  ASSERT_TRUE(Click(menu().continuegamebutton));
  ASSERT_EQ(page(), TForm1::InGameMenu);
  ASSERT_EQ(ingame().moneychart->chart().lines.size(), before.lines.size());
  for (std::size_t i = 0; i < before.lines.size(); ++i)
    EXPECT_EQ(ingame().moneychart->chart().lines[i].points, before.lines[i].points);

  for (int heat = 3; heat <= 5; ++heat) {
    SCOPED_TRACE(heat);
    PlayHeat(heat == 3);
  }
  ASSERT_EQ(page(), TForm1::End);
  auto& end = PageAt<EndPage>(TForm1::End);
  ExpectChart(end.moneychart, 0);
  const std::string awards = end.awardslab->text().toStdString();
  for (const char* title : {"Biggest single payout", "Longest odds that won", "Best heat",
                            "Worst heat", "Most loyal backer"}) {
    EXPECT_NE(awards.find(title), std::string::npos) << title << " in " << awards;
  }
  ASSERT_EQ(meeting.awards.size(), 5u);
  // Five heats were run: the best heat names a player, on the page too.
  EXPECT_NE(meeting.awards[2].player, 0);
  EXPECT_NE(awards.find(game.players[meeting.awards[2].player].name.str()), std::string::npos);
  EXPECT_TRUE(errors.messages.empty());
}

// The form's tooltip is put together in the language in use; in English it
// is the rules' own FormWords, word for word.
TEST_F(NightPages, TheFormReadsInTheLanguageInUse) {
  TCowRecord cow;
  const struct {
    std::vector<int> places;
    int wins, starts;
    const char* german;
    const char* spanish;
  } cases[] = {
      {{3, 1, 10},
       1,
       14,
       "Letzte 3 Rennen, neuestes zuerst: Dritte, Sieg, Letzte. 1 Sieg aus 14 Starts.",
       "\u00daltimas 3 carreras, la m\u00e1s reciente primero: tercera, gan\u00f3, \u00faltima. 1 "
       "victoria en 14 salidas."},
      {{2},
       0,
       1,
       "Letztes Rennen: Zweite. 0 Siege aus 1 Start.",
       "\u00daltima carrera: segunda. 0 victorias en 1 salida."},
      {{}, 0, 0, "Noch keine Rennen.", "A\u00fan no ha corrido."},
      {{},
       2,
       9,
       "Keine Rennen in letzter Zeit. 2 Siege aus 9 Starts.",
       "Sin carreras recientes. 2 victorias en 9 salidas."},
  };
  for (const auto& c : cases) {
    cow.recentPlaces = {};
    for (std::size_t i = 0; i < c.places.size(); ++i)
      cow.recentPlaces[static_cast<int>(i) + 1] = static_cast<std::int8_t>(c.places[i]);
    cow.firsts = c.wins;
    cow.races = c.starts;
    EXPECT_EQ(FormTip(cow).toStdString(), FormWords(cow));
    SetLanguage(QStringLiteral("de"));
    EXPECT_EQ(FormTip(cow), QString::fromUtf8(c.german));
    SetLanguage(QStringLiteral("es"));
    EXPECT_EQ(FormTip(cow), QString::fromUtf8(c.spanish));
    SetLanguage(QStringLiteral("en"));
  }
}

TEST_F(NightPages, ACowsChartFollowsTheRowClicked) {
  for (int i = 1; i <= 10; ++i) game.registry[9].recentPlaces[i] = static_cast<std::int8_t>(11 - i);
  ASSERT_TRUE(Click(menu().viewcowstatsbutton));
  auto& stats = PageAt<CowStatsPage>(TForm1::CowStats);
  ClickRow(stats.cowstat1, 9, 1);
  const LineChart& shown = stats.cowchart->chart();
  ASSERT_EQ(shown.lines.size(), 1u);
  EXPECT_EQ(shown.lines[0].label, game.registry[9].name.str());
  EXPECT_EQ(shown.lines[0].points, CowPlacesChart(9).lines[0].points);
  EXPECT_EQ(shown.lines[0].points.back(), (ChartPoint{-1, 10.0}));
}

// Without a mouse: Tab reaches the stats grid, which a screen reader calls
// by name, and the arrows move its row; the chart shows the row's cow, on
// both grids. Each cow's places differ, so a chart one row off shows.
TEST_F(NightPages, ACowsChartFollowsTheRowTheArrowsMoveTo) {
  for (int cow = 1; cow <= kCows; ++cow) {
    for (int i = 1; i <= 10; ++i)
      game.registry[cow].recentPlaces[i] = static_cast<std::int8_t>(1 + (cow + i) % 10);
  }
  ASSERT_TRUE(Click(menu().viewcowstatsbutton));
  auto& stats = PageAt<CowStatsPage>(TForm1::CowStats);
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::processEvents();
    QWidget* to = FocusedControl() ? FocusedControl() : QApplication::activeWindow();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, k, modifiers);
  };
  const auto tabTo = [&](QWidget* control) {
    for (int tabs = 0; tabs < 30 && FocusedControl() != control; ++tabs) key(Qt::Key_Tab);
    return FocusedControl() == control;
  };
  const auto expectCow = [&](int cow) {
    const LineChart& shown = stats.cowchart->chart();
    ASSERT_EQ(shown.lines.size(), 1u) << cow;
    EXPECT_EQ(shown.lines[0].label, game.registry[cow].name.str()) << cow;
    EXPECT_EQ(shown.lines[0].points, CowPlacesChart(cow).lines[0].points) << cow;
  };
  ASSERT_TRUE(tabTo(stats.cowstat1));
  EXPECT_EQ(stats.cowstat1->accessibleName(), QStringLiteral("Cow statistics"));
  EXPECT_FALSE(stats.cowstat1->accessibleDescription().isEmpty());
  expectCow(1);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int cow;  // 0: wherever a page down goes
  };
  for (const Step step :
       {Step{Qt::Key_Down, {}, 2}, Step{Qt::Key_Down, {}, 3}, Step{Qt::Key_Up, {}, 2},
        Step{Qt::Key_End, Qt::ControlModifier, kCows}, Step{Qt::Key_Home, Qt::ControlModifier, 1},
        Step{Qt::Key_PageDown, {}, 0}}) {
    key(step.key, step.modifiers);
    expectCow(step.cow ? step.cow : stats.cowstat1->currentRow());
  }
  EXPECT_GT(stats.cowstat1->currentRow(), 1) << "Page Down moves on";
  // On the last results the same cow stays chosen, and the arrows go on.
  const int cow = stats.cowstat1->currentRow();
  ASSERT_TRUE(Click(stats.viewlastresultsbutton));
  ASSERT_TRUE(tabTo(stats.cowstat2));
  expectCow(cow);
  key(Qt::Key_Down);
  expectCow(cow + 1);
}

}  // namespace
}  // namespace pastura
