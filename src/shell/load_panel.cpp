#include "shell/load_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "game/save_file.h"
#include "meeting/game_session.h"
#include "meeting/meeting_state.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "shell/main_menu_page.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

LoadPanel::LoadPanel(PageSwitch& form, MainMenuPage& menu)
    : QFrame(&menu), form_(form), menu_(menu) {
  QFrame* self = MakePanel(this, QStringLiteral("loadpanelframe"), QRect(0, 0, 300, 322));
  setObjectName(QStringLiteral("loadpanel"));
  setGeometry(250, 70, 300, 322);
  auto* caption = MakeCaption(self, Tr("LoadPanel", "- Load game -"), QRect(0, 10, 300, 28), 14);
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
  loadhostbox = new QCheckBox(Tr("LoadPanel", "Host it on the network"), self);
  loadhostbox->setObjectName(QStringLiteral("loadhostbox"));
  loadhostbox->setGeometry(12, 48 + kSaveSlots * 37, 276, 24);
  loadhostbox->setFont(GameFont(10));
  loadhostbox->setStyleSheet(LimeTextStyle("QCheckBox"));
  loadcancelbutton = MakeButton(self, QStringLiteral("loadcancelbutton"), Tr("LoadPanel", "Cancel"),
                                QRect(9, 48 + kSaveSlots * 37 + 32, 282, 29));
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
  hide();
  menu_.mainmenupanel->show();
  if (loadhostbox->isChecked() && hostSlot_) {
    hostSlot_(slot);
    return;
  }
  // An empty slot says "This game is empty" and the menu stays.
  Action load = Act(ActionKind::LoadGame);
  load.number = slot;
  form_.Send(load);
}

void LoadPanel::loadcancelbuttonClick() {
  hide();
  menu_.mainmenupanel->show();
}

}  // namespace pastura
