#include "meeting/ingame_menu_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "events/market_page.h"
#include "meeting/bet_page.h"
#include "meeting/game_session.h"
#include "meeting/grid_view.h"
#include "meeting/heat_cycle.h"
#include "meeting/info_pages.h"
#include "meeting/player_view_page.h"
#include "platform/game_text.h"
#include "shell/error_report.h"
#include "shell/main_window.h"
#include "shell/save_panel.h"
#include "shell/settings_page.h"
#include "shell/stuff_to_know_page.h"
#include "shell/style.h"
#include "ui/keyboard.h"

namespace pastura {

InGameMenuPage::InGameMenuPage(TForm1& form) : form_(form) {
  QFrame* panel = MakePanel(this, QStringLiteral("ingamemenupanel"), QRect(150, 40, 500, 520));
  auto* caption = MakeCaption(panel, QStringLiteral("- Game menu -"), QRect(0, 8, 500, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  Label10 = MakeCaption(panel, QString(), QRect(21, 40, 458, 24), 12);
  Label10->setObjectName(QStringLiteral("Label10"));
  Label10->setAlignment(Qt::AlignCenter);

  pgrid = MakeGameGrid(panel, QStringLiteral("pgrid"), 22, 70,
                       {11, {33, 113, 82, 76, 44, 42, 64}, 18, true});
  connect(pgrid, &QTableWidget::cellClicked, this, [this](int row, int) { pgridClick(row); });
  // Enter on a row opens it as a click does.
  connect(pgrid, &QTableWidget::cellActivated, this, [this](int row, int) { pgridClick(row); });

  auto button = [&](const char* name, const char* text, QRect at, void (InGameMenuPage::*h)()) {
    QPushButton* b = MakeButton(panel, QString::fromLatin1(name), QString::fromLatin1(text), at);
    connect(b, &QPushButton::clicked, this, h);
    return b;
  };
  menustartbutton = button("menustartbutton", "Start new race", QRect(22, 288, 456, 34),
                           &InGameMenuPage::menustartbuttonClick);
  buysellstocksbutton = button("buysellstocksbutton", "Buy/sell cow stocks",
                               QRect(22, 334, 222, 30), &InGameMenuPage::buysellstocksbuttonClick);
  Viewplayerstatsbutton =
      button("Viewplayerstatsbutton", "View player stats", QRect(256, 334, 222, 30),
             &InGameMenuPage::ViewplayerstatsbuttonClick);
  viewlastheatbutton = button("viewlastheatbutton", "View last heat results",
                              QRect(22, 372, 222, 30), &InGameMenuPage::viewlastheatbuttonClick);
  viewtoptenbutton = button("viewtoptenbutton", "View top ten cows", QRect(256, 372, 222, 30),
                            &InGameMenuPage::viewtoptenbuttonClick);
  saveandexitbutton = button("saveandexitbutton", "Save and exit game", QRect(22, 418, 456, 30),
                             &InGameMenuPage::saveandexitbuttonClick);

  settingsbutton = button("settingsbutton", "Settings", QRect(22, 456, 222, 30),
                          &InGameMenuPage::settingsbuttonClick);
  stufftoknowbutton = button("stufftoknowbutton", "Stuff to know", QRect(256, 456, 222, 30),
                             &InGameMenuPage::stufftoknowbuttonClick);

  savepanel = new SavePanel(form_, panel, this);
  FocusWhenShown(panel);
}

void InGameMenuPage::Enter() {
  // Back from a heat (or a side page after one): the game as it stands now is
  // kept in pastura.auto. A failed write is reported and the game goes on.
  Guarded([] { WriteAutosaveIfDue(); });
  const MenuPageData shown = EnterMenuPage();
  Label10->setText(ShownText(shown.heatLabel));
  // Rows beyond the players in play are emptied, so a smaller game never
  // shows the players of an earlier one.
  ShowGridText(pgrid, shown.standings);
  pgrid->clearSelection();
}

void InGameMenuPage::menustartbuttonClick() {
  auto* bet = qobject_cast<BetPage*>(form_.page(TForm1::betpage));
  if (bet) bet->ShowStatsGrid();
  StartHeat();
  form_.ShowPage(TForm1::betpage);
  DrawDoubleUpHeat();
}

void InGameMenuPage::buysellstocksbuttonClick() {
  if (auto* market = qobject_cast<MarketPage*>(form_.page(TForm1::buysellcows))) market->Open();
  form_.ShowPage(TForm1::buysellcows);
}

void InGameMenuPage::saveandexitbuttonClick() {
  savepanel->Open();
}

void InGameMenuPage::settingsbuttonClick() {
  if (auto* page = qobject_cast<SettingsPage*>(form_.page(TForm1::settings))) {
    page->OpenFrom(TForm1::ingamemenu);
  }
}

// The rules during a game; "Back" comes back here.
void InGameMenuPage::stufftoknowbuttonClick() {
  if (auto* page = qobject_cast<StuffToKnowPage*>(form_.page(TForm1::stufftoknow))) {
    page->OpenFrom(TForm1::ingamemenu);
  }
}

void InGameMenuPage::ViewplayerstatsbuttonClick() {
  if (auto* view = qobject_cast<PlayerViewPage*>(form_.page(TForm1::viewplayer))) {
    view->OpenWithPlayerList();
  }
  form_.ShowPage(TForm1::viewplayer);
}

void InGameMenuPage::viewlastheatbuttonClick() {
  form_.ShowPage(TForm1::lastheatresults);
}

void InGameMenuPage::viewtoptenbuttonClick() {
  form_.ShowPage(TForm1::viewtoptencows);
}

void InGameMenuPage::pgridClick(int row) {
  const int player = PlayerOfStandingsRow(row);
  if (player == 0) return;  // a row that holds nobody in play opens nothing
  auto* view = qobject_cast<PlayerViewPage*>(form_.page(TForm1::viewplayer));
  if (!view) return;
  view->OpenForPlayer(player);
  form_.ShowPage(TForm1::viewplayer);
}

}  // namespace pastura
