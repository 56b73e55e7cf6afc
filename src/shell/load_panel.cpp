#include "shell/load_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "game/save_file.h"
#include "meeting/end_page.h"
#include "meeting/game_session.h"
#include "meeting/grid_view.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/results_page.h"
#include "platform/game_text.h"
#include "shell/error_report.h"
#include "shell/main_menu_page.h"
#include "shell/main_window.h"
#include "shell/style.h"
#include "ui/keyboard.h"

namespace pastura {

LoadPanel::LoadPanel(TForm1& form, MainMenuPage& menu) : QFrame(&menu), form_(form), menu_(menu) {
  QFrame* self = MakePanel(this, QStringLiteral("loadpanelframe"), QRect(0, 0, 300, 290));
  setObjectName(QStringLiteral("loadpanel"));
  setGeometry(250, 70, 300, 290);
  auto* caption = MakeCaption(self, QStringLiteral("- Load game -"), QRect(0, 10, 300, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  using Handler = void (LoadPanel::*)();
  const std::array<Handler, kSaveSlots> handlers{
      &LoadPanel::loadbutton1Click, &LoadPanel::loadbutton2Click, &LoadPanel::loadbutton3Click,
      &LoadPanel::loadbutton4Click, &LoadPanel::loadbutton5Click};
  for (int n = 1; n <= kSaveSlots; ++n) {
    QPushButton* b = MakeButton(self, QStringLiteral("loadbutton%1").arg(n), QString(),
                                QRect(9, 48 + (n - 1) * 37, 282, 29));
    OnClick(b, this, handlers[static_cast<std::size_t>(n - 1)]);
    loadbutton[static_cast<std::size_t>(n - 1)] = b;
  }
  loadcancelbutton = MakeButton(self, QStringLiteral("loadcancelbutton"), QStringLiteral("Cancel"),
                                QRect(9, 48 + kSaveSlots * 37 + 8, 282, 29));
  OnClick(loadcancelbutton, this, &LoadPanel::loadcancelbuttonClick);
  SetEscapeButton(this, loadcancelbutton);
  hide();
}

void LoadPanel::Open() {
  const auto names = ReadSlotNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    loadbutton[i]->setText(ShownText(names[i]));
  }
  menu_.mainmenupanel->hide();
  show();
  raise();
}

void LoadPanel::LoadSlot(int slot) {
  const bool loaded = LoadGame(slot);
  hide();
  menu_.mainmenupanel->show();
  if (!loaded) return;  // "This game is empty" has been shown; the menu stays
  BeginGame();
  EmptyStandingsGrids();
  form_.ShowPage(TForm1::ingamemenu);
}

void LoadPanel::EmptyStandingsGrids() {
  if (auto* menu = qobject_cast<InGameMenuPage*>(form_.page(TForm1::ingamemenu))) {
    ClearGridRows(menu->pgrid, 1);
  }
  if (auto* end = qobject_cast<EndPage*>(form_.page(TForm1::theend))) ClearGridRows(end->fgrid, 1);
  if (auto* results = qobject_cast<ResultsPage*>(form_.page(TForm1::cownewsprompter))) {
    ClearGridRows(results->whowon, 1);
  }
}

void LoadPanel::loadcancelbuttonClick() {
  hide();
  menu_.mainmenupanel->show();
}

}  // namespace pastura
