#include "shell/cow_stats_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "game/registry_care.h"
#include "game/state.h"
#include "meeting/charts.h"
#include "meeting/line_chart_view.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/grid_view.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {
constexpr int kGridX = 12;
constexpr int kGridY = 44;
constexpr QSize kGridSize(538, 460);
constexpr int kRowHeight = 16;

// "Num.", "Cow", "Races", "1st", "2nd", "3rd", "10th"
const std::vector<int> kStatsColumns = {29, 236, 54, 52, 49, 53, 48};
// "Num.", "Cow", then the places of the last ten races
const std::vector<int> kResultsColumns = {29, 194, 32, 32, 30, 30, 30, 29, 30, 28, 27, 29};

QTableWidget* MakeStatsGrid(QWidget* parent, const QString& name, const std::vector<int>& columns) {
  QTableWidget* grid =
      MakeGameGrid(parent, name, kGridX, kGridY, {kCows + 1, columns, kRowHeight, true});
  // Sixty cows do not fit in the grid's height: it scrolls a row at a time.
  grid->resize(kGridSize);
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return grid;
}

// Shows `to` in place of `from`, scrolled so that the same cow is on top and
// on the same cow, which keeps the keyboard if `from` had it.
void SwitchGrid(QTableWidget* from, QTableWidget* to) {
  const int top = FirstVisibleRow(from);
  const bool hadFocus = from->hasFocus();
  if (from->currentRow() >= 1) to->setCurrentCell(from->currentRow(), 0);
  to->show();
  to->scrollToItem(to->item(top, 0), QAbstractItemView::PositionAtTop);
  if (hadFocus) to->setFocus();
  from->hide();
}
}  // namespace

int FirstVisibleRow(const QTableWidget* grid) {
  const int row = grid->rowAt(0);
  return row < 0 ? 0 : row;
}

CowStatsPage::CowStatsPage(PageSwitch& form) : form_(form) {
  QFrame* panel = MakePanel(this, QStringLiteral("cowstatspanel"), QRect(8, 10, 564, 580));
  auto* caption =
      MakeCaption(panel, Tr("CowStatsPage", "- View cow stats -"), QRect(0, 8, 564, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  cowstat1 = MakeStatsGrid(panel, QStringLiteral("cowstat1"), kStatsColumns);
  cowstat2 = MakeStatsGrid(panel, QStringLiteral("cowstat2"), kResultsColumns);
  cowstat2->hide();

  auto button = [&](const char* name, const QString& text, QRect at, void (CowStatsPage::*h)()) {
    QPushButton* b = MakeButton(panel, QString::fromLatin1(name), text, at);
    OnClick(b, this, h);
    return b;
  };
  viewlastresultsbutton =
      button("viewlastresultsbutton", Tr("CowStatsPage", "View last results page"),
             QRect(12, 512, 260, 29), &CowStatsPage::viewlastresultsbuttonClick);
  viewstatsbutton = button("viewstatsbutton", Tr("CowStatsPage", "View stats page"),
                           QRect(290, 512, 260, 29), &CowStatsPage::viewstatsbuttonClick);
  backtomenubutton = button("backtomenubutton", Tr("CowStatsPage", "Back to menu"),
                            QRect(12, 545, 538, 29), &CowStatsPage::backtomenubuttonClick);
  SetEscapeButton(this, backtomenubutton);

  // A cow's last ten places as a line: the chart follows the grid's row,
  // chosen with a click or with the arrows.
  QFrame* chartPanel = MakePanel(this, QStringLiteral("cowchartpanel"), QRect(580, 10, 212, 330));
  MakeCaption(chartPanel, Tr("CowStatsPage", "Choose a cow (click or arrows) to see its form."),
              QRect(6, 4, 200, 40), 9)
      ->setWordWrap(true);
  cowchart = new LineChartView(chartPanel, QStringLiteral("cowchart"), QRect(4, 46, 204, 280));
  for (QTableWidget* grid : {cowstat1, cowstat2}) {
    connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) { ShowCowChart(row); });
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { ShowCowChart(row); });
  }
}

void CowStatsPage::ShowCowChart(int cow) {
  if (cow < 1 || cow > kCows) return;
  cowchart->setChart(CowPlacesChart(cow));
}

void CowStatsPage::Enter() {
  ShowGridText(cowstat1, CowStatsGridText());
  ShowGridText(cowstat2, CowResultsGridText());
  cowstat2->hide();
  cowstat1->show();
  for (QTableWidget* grid : {cowstat1, cowstat2}) {
    grid->setCurrentCell(1, 0);
    grid->scrollToTop();
  }
  ShowCowChart(1);
}

void CowStatsPage::viewlastresultsbuttonClick() {
  SwitchGrid(cowstat1, cowstat2);
}

void CowStatsPage::viewstatsbuttonClick() {
  SwitchGrid(cowstat2, cowstat1);
}

void CowStatsPage::backtomenubuttonClick() {
  form_.ShowPage(PageSwitch::MainMenu);
}

}  // namespace pastura
