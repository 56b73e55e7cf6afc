#include "meeting/player_stats_page.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "meeting/page_columns.h"
#include "meeting/player_stats.h"
#include "meeting/position_curve_view.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/grid_view.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

PlayerStatsPage::PlayerStatsPage(PageSwitch& form) : form_(form) {
  viewplayerchooseplayerpanel =
      MakePanel(this, QStringLiteral("viewplayerchooseplayerpanel"), QRect(250, 110, 300, 320));
  MakeCaption(viewplayerchooseplayerpanel, Tr("PlayerViewPage", "- Choose player -"),
              QRect(0, 8, 300, 28), 14)
      ->setAlignment(Qt::AlignCenter);
  ListBox2 = new QListWidget(viewplayerchooseplayerpanel);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->setGeometry(20, 44, 260, 256);
  ListBox2->setFont(GameFont(12));
  ListBox2->setStyleSheet(ListStyle());
  connect(ListBox2, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListBox2Click(ListBox2->row(item)); });
  // Enter on a name chooses it as a click does.
  connect(ListBox2, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ListBox2Click(ListBox2->row(item)); });

  viewplayerpanel = MakePanel(this, QStringLiteral("viewplayerpanel"), QRect(115, 20, 570, 500));
  Label48 = MakeCaption(viewplayerpanel, QString(), QRect(16, 8, 538, 30), 16);
  Label48->setObjectName(QStringLiteral("Label48"));
  MakeCaption(viewplayerpanel, Tr("PlayerViewPage", "Cash:"), QRect(16, 44, 60, 22), 11);
  Label38 = MakeCaption(viewplayerpanel, QString(), QRect(80, 44, 200, 22), 11);
  Label38->setObjectName(QStringLiteral("Label38"));
  ejergrid = MakeGameGrid(viewplayerpanel, QStringLiteral("ejergrid"), 16, 74,
                          {11, kPlayerCowsColumns, 16, false});
  MakeCaption(viewplayerpanel, Tr("PlayerViewPage", "Total cow value:"), QRect(16, 258, 150, 22),
              11);
  Label37 = MakeCaption(viewplayerpanel, QString(), QRect(170, 258, 200, 22), 11);
  Label37->setObjectName(QStringLiteral("Label37"));
  MakeCaption(viewplayerpanel, Tr("PlayerViewPage", "Total: "), QRect(16, 284, 150, 22), 11);
  Label39 = MakeCaption(viewplayerpanel, QString(), QRect(170, 284, 200, 22), 11);
  Label39->setObjectName(QStringLiteral("Label39"));
  positioncurvelabel = MakeCaption(viewplayerpanel, Tr("PlayerViewPage", "Position curve"),
                                   QRect(46, 318, 257, 22), 11);
  positioncurvelabel->setObjectName(QStringLiteral("positioncurvelabel"));
  Image17 = new PositionCurveImage(viewplayerpanel, QStringLiteral("Image17"), 46, 342);
  viewplayerpanel->hide();

  ColorButton2 = MakeButton(this, QStringLiteral("ColorButton2"), Tr("PlayerViewPage", "OK"),
                            QRect(340, 534, 120, 34));
  OnClick(ColorButton2, this, &PlayerStatsPage::ColorButton2Click);
  // The page only shows: Escape goes back to the game menu as OK does.
  SetEscapeButton(this, ColorButton2);
}

void PlayerStatsPage::Open(const PageArgs& args) {
  shownAtOnce_ = args.player;
}

void PlayerStatsPage::Enter() {
  if (shownAtOnce_ > 0) {
    ShowPlayer(shownAtOnce_);
    return;
  }
  ListBox2->clear();
  for (const std::string& line : PlayerListLines()) ListBox2->addItem(ShownText(line));
  TipCutLines(ListBox2);
  viewplayerpanel->hide();
  viewplayerchooseplayerpanel->show();
  ListBox2->setFocus();
}

void PlayerStatsPage::ListBox2Click(int index) {
  ShowPlayer(index + 1);
}

void PlayerStatsPage::ShowPlayer(int player) {
  const PlayerView v = PlayerViewOf(player);
  SetElidedText(Label48, ShownName(v.name));
  Label38->setText(ShownText(v.cash));
  ShowGridText(ejergrid, v.cows);
  Label37->setText(ShownText(v.totalCowValue));
  Label39->setText(ShownText(v.total));
  viewplayerchooseplayerpanel->hide();
  viewplayerpanel->show();
  positioncurvelabel->setVisible(v.showCurve);
  Image17->setVisible(v.showCurve);
  if (v.showCurve) Image17->Draw(v.curve);
}

void PlayerStatsPage::ColorButton2Click() {
  viewplayerchooseplayerpanel->show();
  viewplayerpanel->hide();
  form_.ShowPage(PageSwitch::InGameMenu);
}

}  // namespace pastura
