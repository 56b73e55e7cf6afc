// The load panel "- Load game -" on page 0: five buttons captioned with the
// slot names, and "Cancel". Loading a game opens the in-game menu.
#pragma once

#include <QFrame>
#include <array>

#include "game/record_codec.h"

class QPushButton;

namespace pastura {

class MainMenuPage;
class TForm1;

class LoadPanel : public QFrame {
  Q_OBJECT

 public:
  LoadPanel(TForm1& form, MainMenuPage& menu);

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

  // The grids of the game that was running before must not show through a
  // loaded or continued one.
  void EmptyStandingsGrids();

 private:
  void LoadSlot(int slot);

  TForm1& form_;
  MainMenuPage& menu_;
};

}  // namespace pastura
