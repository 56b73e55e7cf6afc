#include "meeting/save_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/save_file.h"
#include "game/table_seats.h"
#include "meeting/game_session.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {
constexpr int kSaveNameMax = 31;
}

SavePanel::SavePanel(PageSwitch& form, QWidget* menuPanel, QWidget* parent)
    : QFrame(parent), form_(form), menuPanel_(menuPanel) {
  setObjectName(QStringLiteral("savepanel"));
  setGeometry(250, 70, 300, 400);
  QFrame* panel = MakePanel(this, QStringLiteral("savepanelframe"), QRect(0, 0, 300, 400));
  auto* caption =
      MakeCaption(panel, Tr("SavePanel", "- Quit and save -"), QRect(0, 10, 300, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  using Handler = void (SavePanel::*)();
  const std::array<Handler, kSaveSlots> handlers{
      &SavePanel::savebutton1Click, &SavePanel::savebutton2Click, &SavePanel::savebutton3Click,
      &SavePanel::savebutton4Click, &SavePanel::savebutton5Click};
  int y = 48;
  for (int n = 1; n <= kSaveSlots; ++n) {
    QPushButton* b =
        MakeButton(panel, QStringLiteral("savebutton%1").arg(n), QString(), QRect(9, y, 282, 29));
    OnClick(b, this, handlers[static_cast<std::size_t>(n - 1)]);
    savebutton[static_cast<std::size_t>(n - 1)] = b;
    y += 37;
  }
  savenote = MakeCaption(panel, QString(), QRect(9, 48, 282, y - 56), 11);
  savenote->setObjectName(QStringLiteral("savenote"));
  savenote->setWordWrap(true);
  savenote->setAlignment(Qt::AlignCenter);
  savenote->hide();
  auto button = [&](const char* name, const QString& text, void (SavePanel::*h)()) {
    y += 4;
    QPushButton* b = MakeButton(panel, QString::fromLatin1(name), text, QRect(9, y, 282, 29));
    OnClick(b, this, h);
    y += 33;
    return b;
  };
  quitnosavebutton = button("quitnosavebutton", Tr("SavePanel", "Quit and don't save"),
                            &SavePanel::quitnosavebuttonClick);
  savecancelbutton =
      button("savecancelbutton", Tr("SavePanel", "Cancel"), &SavePanel::savecancelbuttonClick);
  SetEscapeButton(this, savecancelbutton);
  quitseasonbutton = button("quitseasonbutton", Tr("SavePanel", "Quit season and go to main menu"),
                            &SavePanel::quitseasonbuttonClick);
  hide();
  BuildNamePrompt(parent);
}

void SavePanel::BuildNamePrompt(QWidget* parent) {
  savenamepanel = MakePanel(parent, QStringLiteral("savenamepanel"), QRect(220, 200, 360, 120));
  auto* label = MakeCaption(savenamepanel, Tr("SavePanel", "Enter save game name:"),
                            QRect(12, 10, 336, 24), 12);
  label->setAlignment(Qt::AlignCenter);
  savenamebox = new QLineEdit(savenamepanel);
  savenamebox->setObjectName(QStringLiteral("savenamebox"));
  savenamebox->setGeometry(12, 42, 336, 27);
  savenamebox->setMaxLength(kSaveNameMax);
  AcceptNameCharactersOnly(savenamebox);
  savenamebox->setFont(GameFont(10));
  // Enter in the box saves exactly as "OK" does.
  connect(savenamebox, &QLineEdit::returnPressed, this,
          [this] { Guarded([this] { savenameokbuttonClick(); }); });
  savenameokbutton = MakeButton(savenamepanel, QStringLiteral("savenameokbutton"),
                                Tr("SavePanel", "OK"), QRect(12, 80, 90, 29));
  OnClick(savenameokbutton, this, &SavePanel::savenameokbuttonClick);
  savecontinuebutton = MakeButton(savenamepanel, QStringLiteral("savecontinuebutton"),
                                  Tr("SavePanel", "Save and continue"), QRect(110, 80, 140, 29));
  OnClick(savecontinuebutton, this, &SavePanel::savecontinuebuttonClick);
  savenamecancelbutton = MakeButton(savenamepanel, QStringLiteral("savenamecancelbutton"),
                                    Tr("SavePanel", "Cancel"), QRect(258, 80, 90, 29));
  OnClick(savenamecancelbutton, this, &SavePanel::savenamecancelbuttonClick);
  SetEscapeButton(savenamepanel, savenamecancelbutton);
  savenamepanel->hide();
}

namespace {
// A game followed from the host's computer is saved there alone: here there
// is nothing to choose a slot for.
bool SavedElsewhere() {
  return Seats().network && !PlaysHere(0);
}
}  // namespace

void SavePanel::Open() {
  const auto names = ReadSlotNames();
  const bool elsewhere = SavedElsewhere();
  for (std::size_t i = 0; i < names.size(); ++i) {
    savebutton[i]->setText(ShownText(names[i]));
    savebutton[i]->setVisible(!elsewhere);
  }
  savenote->setText(ShownText("Only the host can save a game played across machines."));
  savenote->setVisible(elsewhere);
  menuPanel_->hide();
  show();
  raise();
}

void SavePanel::ChooseSlot(int slot) {
  if (SavedElsewhere()) return;
  savenamebox->clear();
  saveSlot = slot;
  hide();
  savenamepanel->show();
  savenamepanel->raise();
  savenamebox->setFocus();
}

void SavePanel::quitnosavebuttonClick() {
  if (!LeaveGameAsked(kQuitGameQuestion)) return;  // "No": the game goes on
  form_.Quit();
}

void SavePanel::savecancelbuttonClick() {
  hide();
  menuPanel_->show();
}

// The game is abandoned: only a saved game can be taken up again.
void SavePanel::quitseasonbuttonClick() {
  if (!LeaveGameAsked(kQuitSeasonQuestion)) return;  // "No": the panel stays
  hide();
  menuPanel_->show();
  form_.ShowPage(PageSwitch::MainMenu);
}

// The game lives on in its slot: nothing is lost by the quit.
void SavePanel::savenameokbuttonClick() {
  Action save = Act(ActionKind::SaveGame);
  save.number = saveSlot;
  save.text = TypedText(savenamebox->text());
  form_.Send(save);
  savenamepanel->hide();
  menuPanel_->show();
  if (meeting.stage == Stage::NoGame) form_.Quit();
}

void SavePanel::savecontinuebuttonClick() {
  Action save = Act(ActionKind::SaveGame);
  save.number = saveSlot;
  save.text = TypedText(savenamebox->text());
  save.flag = true;  // and play on
  form_.Send(save);
  savenamepanel->hide();
  menuPanel_->show();
}

void SavePanel::savenamecancelbuttonClick() {
  savenamepanel->hide();
  show();
}

}  // namespace pastura
