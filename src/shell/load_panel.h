// The load panel "- Load game -" on page 0: five buttons captioned with the
// slot names, and "Cancel". Loading a game opens the in-game menu.
#pragma once

#include <QFrame>
#include <array>

#include "game/record_codec.h"

class QPushButton;

namespace pastura {

class MainMenuPage;
class PageSwitch;

class LoadPanel : public QFrame {
  Q_OBJECT

 public:
  LoadPanel(PageSwitch& form, MainMenuPage& menu);

  std::array<QPushButton*, kSaveSlots> loadbutton{};  // slot n is loadbutton[n - 1]
  QPushButton* loadcancelbutton;

  // "Load save game": the slot names as captions, the panel in place of the menu.
  void Open();

  void loadbutton1Click() { LoadSlot(1); }
  void loadbutton2Click() { LoadSlot(2); }
  void loadbutton3Click() { LoadSlot(3); }
  void loadbutton4Click() { LoadSlot(4); }
  void loadbutton5Click() { LoadSlot(5); }
  void loadcancelbuttonClick();

 private:
  void LoadSlot(int slot);

  PageSwitch& form_;
  MainMenuPage& menu_;
};

}  // namespace pastura
