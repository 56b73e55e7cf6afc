#include "meeting/end_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "game/table_seats.h"
#include "meeting/game_session.h"
#include "meeting/heat_cycle.h"
#include "meeting/ingame_menu.h"
#include "meeting/line_chart_view.h"
#include "meeting/page_columns.h"
#include "meeting/player_stats.h"
#include "meeting/position_curve_view.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/grid_view.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

EndPage::EndPage(PageSwitch& form) : form_(form) {
  QFrame* panel = MakePanel(this, QStringLiteral("theendpanel"), QRect(10, 40, 500, 520));
  MakeCaption(panel, Tr("EndPage", "- Final standings -"), QRect(0, 10, 500, 30), 16)
      ->setAlignment(Qt::AlignCenter);
  MakeCaption(panel, Tr("EndPage", "The season is over."), QRect(0, 40, 500, 22), 11)
      ->setAlignment(Qt::AlignCenter);
  fgrid = MakeGameGrid(panel, QStringLiteral("fgrid"), 20, 70, {11, kEndColumns, 18, true});
  connect(fgrid, &QTableWidget::cellClicked, this, [this](int row, int) { fgridClick(row); });
  connect(fgrid, &QTableWidget::cellActivated, this, [this](int row, int) { fgridClick(row); });
  positioncurvelabel =
      MakeCaption(panel, Tr("EndPage", "Position curve"), QRect(121, 284, 257, 22), 11);
  positioncurvelabel->setObjectName(QStringLiteral("positioncurvelabel"));
  positioncurvelabel->setAlignment(Qt::AlignCenter);
  Image19 = new PositionCurveImage(panel, QStringLiteral("Image19"), 121, 308);
  ColorButton10 = MakeButton(panel, QStringLiteral("ColorButton10"), Tr("EndPage", "OK"),
                             QRect(190, 430, 120, 36));
  OnClick(ColorButton10, this, &EndPage::ColorButton10Click);

  // The night in a picture, and its awards after the standings.
  QFrame* chartPanel = MakePanel(this, QStringLiteral("endchartpanel"), QRect(518, 40, 272, 250));
  moneychart = new LineChartView(chartPanel, QStringLiteral("moneychart"), QRect(4, 4, 264, 242));
  QFrame* awardsPanel = MakePanel(this, QStringLiteral("awardspanel"), QRect(518, 298, 272, 262));
  MakeCaption(awardsPanel, Tr("EndPage", "- Awards -"), QRect(0, 4, 272, 22), 12)
      ->setAlignment(Qt::AlignCenter);
  awardslab = MakeCaption(awardsPanel, QString(), QRect(10, 28, 254, 230), 8);
  awardslab->setObjectName(QStringLiteral("awardslab"));
  awardslab->setFont(GameFont(9, false));  // the titles are bold, the lines plain
  awardslab->setWordWrap(true);
  awardslab->setTextFormat(Qt::RichText);
  awardslab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString EndPage::AwardsText() {
  QString text;
  const std::string scope = AwardsScope(meeting.night);
  if (!scope.empty()) text += QStringLiteral("<i>%1</i><br>").arg(ShownText(scope).toHtmlEscaped());
  for (const Award& a : meeting.awards) {
    text += QStringLiteral("<b>%1</b><br>%2<br>")
                .arg(ShownText(a.title).toHtmlEscaped(), ShownText(a.text).toHtmlEscaped());
  }
  return text;
}

void EndPage::Enter() {
  ShowGridText(fgrid, meeting.finalStandings);
  fgrid->selectRow(1);
  DrawCurveOfRow(1);
  moneychart->setChart(MoneyChart(meeting.night));
  awardslab->setText(AwardsText());
  // Across machines the host's table ends the game.
  ColorButton10->setEnabled(PlaysHere(0));
  ColorButton10->setFocus();
}

void EndPage::DrawCurveOfRow(int row) {
  const bool show = game.playerCount > 1;
  positioncurvelabel->setVisible(show);
  Image19->setVisible(show);
  const int player = PlayerOfStandingsRow(row);
  if (!show || player == 0) return;
  Image19->Draw(PositionCurveOf(player));
}

void EndPage::fgridClick(int row) {
  DrawCurveOfRow(row);
}

void EndPage::ColorButton10Click() {
  form_.Send(Act(ActionKind::EndGame));
}

}  // namespace pastura
