#include "meeting/ingame_menu_page.h"

#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>

#include "game/table_seats.h"
#include "meeting/chat_panel.h"
#include "meeting/game_session.h"
#include "meeting/heat_cycle.h"
#include "meeting/ingame_menu.h"
#include "meeting/line_chart_view.h"
#include "meeting/meeting_state.h"
#include "meeting/page_columns.h"
#include "meeting/player_stats.h"
#include "meeting/save_panel.h"
#include "meeting/top_ten.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/grid_view.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

InGameMenuPage::InGameMenuPage(PageSwitch& form) : form_(form) {
  // The menu and the money chart beside it, which the save panel stands in
  // for together.
  auto* menuArea = new QWidget(this);
  menuArea->setObjectName(QStringLiteral("ingamemenuarea"));
  menuArea->setGeometry(0, 0, 800, 600);
  QFrame* panel = MakePanel(menuArea, QStringLiteral("ingamemenupanel"), QRect(12, 40, 500, 520));
  auto* caption =
      MakeCaption(panel, Tr("IngameMenuPage", "- Game menu -"), QRect(0, 8, 500, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  Label10 = MakeCaption(panel, QString(), QRect(21, 40, 458, 24), 12);
  Label10->setObjectName(QStringLiteral("Label10"));
  Label10->setAlignment(Qt::AlignCenter);

  pgrid = MakeGameGrid(panel, QStringLiteral("pgrid"), 22, 70, {11, kStandingsColumns, 18, true});
  connect(pgrid, &QTableWidget::cellClicked, this, [this](int row, int) { pgridClick(row); });
  // Enter on a row opens it as a click does.
  connect(pgrid, &QTableWidget::cellActivated, this, [this](int row, int) { pgridClick(row); });

  auto button = [&](const char* name, const QString& text, QRect at, void (InGameMenuPage::*h)()) {
    QPushButton* b = MakeButton(panel, QString::fromLatin1(name), text, at);
    OnClick(b, this, h);
    return b;
  };
  menustartbutton = button("menustartbutton", Tr("IngameMenuPage", "Start new race"),
                           QRect(22, 288, 456, 34), &InGameMenuPage::menustartbuttonClick);
  buysellstocksbutton = button("buysellstocksbutton", Tr("IngameMenuPage", "Buy/sell cow stocks"),
                               QRect(22, 334, 222, 30), &InGameMenuPage::buysellstocksbuttonClick);
  Viewplayerstatsbutton =
      button("Viewplayerstatsbutton", Tr("IngameMenuPage", "View player stats"),
             QRect(256, 334, 222, 30), &InGameMenuPage::ViewplayerstatsbuttonClick);
  viewlastheatbutton = button("viewlastheatbutton", Tr("IngameMenuPage", "View last heat results"),
                              QRect(22, 372, 222, 30), &InGameMenuPage::viewlastheatbuttonClick);
  viewtoptenbutton = button("viewtoptenbutton", Tr("IngameMenuPage", "View top ten cows"),
                            QRect(256, 372, 222, 30), &InGameMenuPage::viewtoptenbuttonClick);
  saveandexitbutton = button("saveandexitbutton", Tr("IngameMenuPage", "Save and exit game"),
                             QRect(22, 418, 456, 30), &InGameMenuPage::saveandexitbuttonClick);

  settingsbutton = button("settingsbutton", Tr("IngameMenuPage", "Settings"),
                          QRect(22, 456, 222, 30), &InGameMenuPage::settingsbuttonClick);
  stufftoknowbutton = button("stufftoknowbutton", Tr("IngameMenuPage", "Stuff to know"),
                             QRect(256, 456, 222, 30), &InGameMenuPage::stufftoknowbuttonClick);

  savepanel = new SavePanel(form_, menuArea, this);

  // Each player's money heat by heat, beside the standings.
  QFrame* chartPanel =
      MakePanel(menuArea, QStringLiteral("moneychartpanel"), QRect(520, 40, 268, 520));
  moneychart = new LineChartView(chartPanel, QStringLiteral("moneychart"), QRect(5, 5, 258, 510));
  // In a game across machines the room's chat takes the chart's lower part.
  chat = new ChatPanel(menuArea, QStringLiteral("menuchatpanel"), QRect(520, 380, 268, 180));
  FocusWhenShown(panel);
}

void InGameMenuPage::Enter() {
  Label10->setText(ShownText(MenuHeatLabel()));
  // Rows beyond the players in play are emptied, so a smaller game never
  // shows the players of an earlier one.
  ShowGridText(pgrid, StandingsGrid());
  pgrid->clearSelection();
  moneychart->setChart(MoneyChart(meeting.night));
  chat->Redraw();
  const int chartHeight = Seats().network ? 330 : 520;
  moneychart->parentWidget()->resize(268, chartHeight);
  moneychart->resize(258, chartHeight - 10);
  // Across machines the host's table starts the heats.
  menustartbutton->setEnabled(PlaysHere(0));
  // Enter starts the next race, as the first button says, rather than
  // opening a player's stats from the grid: once the page is shown, where
  // its panel would otherwise give the focus to its first control.
  QMetaObject::invokeMethod(
      this, [this] { menustartbutton->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

void InGameMenuPage::menustartbuttonClick() {
  form_.Send(Act(ActionKind::StartHeat));
}

void InGameMenuPage::buysellstocksbuttonClick() {
  form_.ShowPage(PageSwitch::Market);
}

void InGameMenuPage::saveandexitbuttonClick() {
  savepanel->Open();
}

void InGameMenuPage::settingsbuttonClick() {
  form_.ShowPage(PageSwitch::Settings, {.returnTo = PageSwitch::InGameMenu});
}

// The rules during a game; "Back" comes back here.
void InGameMenuPage::stufftoknowbuttonClick() {
  form_.ShowPage(PageSwitch::StuffToKnow, {.returnTo = PageSwitch::InGameMenu});
}

void InGameMenuPage::ViewplayerstatsbuttonClick() {
  form_.ShowPage(PageSwitch::PlayerStats);
}

void InGameMenuPage::viewlastheatbuttonClick() {
  form_.ShowPage(PageSwitch::LastHeat);
}

void InGameMenuPage::viewtoptenbuttonClick() {
  form_.ShowPage(PageSwitch::TopTen);
}

void InGameMenuPage::pgridClick(int row) {
  const int player = PlayerOfStandingsRow(row);
  if (player == 0) return;  // a row that holds nobody in play opens nothing
  form_.ShowPage(PageSwitch::PlayerStats, {.player = player});
}

}  // namespace pastura
