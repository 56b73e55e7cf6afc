// The load panel "- Load game -" on page 0: five buttons captioned with the
// slot names, and "Cancel". Loading a game opens the in-game menu.
#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "game/record_codec.h"

class QCheckBox;
class QPushButton;

namespace pastura {

class MainMenuPage;
class PageSwitch;

class LoadPanel : public QFrame {
  Q_OBJECT

 public:
  LoadPanel(PageSwitch& form, MainMenuPage& menu);

  std::array<QPushButton*, kSaveSlots> loadbutton{};  // slot n is loadbutton[n - 1]
  QCheckBox* loadhostbox;  // "Host it on the network": the saved game's other seats open again
  QPushButton* loadcancelbutton;

  // What loading does when the game is to be hosted across machines.
  void setHostSlot(std::function<void(int slot)> host) { hostSlot_ = std::move(host); }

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
  std::function<void(int)> hostSlot_;
};

}  // namespace pastura
