// The quit-and-save panel "- Quit and save -" on page 5, shown in place of
// the in-game menu panel, and the name prompt that follows the choice of a
// slot. "OK" saves and ends the program; "Save and continue" saves and goes
// back to the in-game menu. Quitting without saving and giving up the season
// ask first.
#pragma once

#include <QFrame>
#include <array>

#include "game/record_codec.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pastura {

class PageSwitch;

class SavePanel : public QFrame {
  Q_OBJECT

 public:
  // `menuPanel` is the in-game menu panel this one stands in for.
  SavePanel(PageSwitch& form, QWidget* menuPanel, QWidget* parent);

  std::array<QPushButton*, kSaveSlots> savebutton{};  // slot n is savebutton[n - 1]
  // In the slots' place at a computer that joined a game across machines:
  // only the host saves it.
  QLabel* savenote;
  QPushButton* quitnosavebutton;
  QPushButton* savecancelbutton;
  QPushButton* quitseasonbutton;

  // The name prompt "Enter save game name:".
  QFrame* savenamepanel;
  QLineEdit* savenamebox;
  QPushButton* savenameokbutton;
  QPushButton* savecontinuebutton;  // "Save and continue"
  QPushButton* savenamecancelbutton;

  // The slot chosen for the save, 1..5.
  int saveSlot = 0;

  // "Save and exit game": the slot names as captions, this panel in place of the menu.
  void Open();

  void savebutton1Click() { ChooseSlot(1); }
  void savebutton2Click() { ChooseSlot(2); }
  void savebutton3Click() { ChooseSlot(3); }
  void savebutton4Click() { ChooseSlot(4); }
  void savebutton5Click() { ChooseSlot(5); }
  void quitnosavebuttonClick();
  void savecancelbuttonClick();
  void quitseasonbuttonClick();
  void savenameokbuttonClick();
  void savecontinuebuttonClick();
  void savenamecancelbuttonClick();

 private:
  void ChooseSlot(int slot);
  void BuildNamePrompt(QWidget* parent);

  PageSwitch& form_;
  QWidget* menuPanel_;
};

}  // namespace pastura
