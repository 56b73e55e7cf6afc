// Page 4 "- Start new game - ": ten player slots (a name box beside a choice
// group "Player": "Human", "Computer", "None"), the game options, "Back" (or
// Escape) to the main menu and "Done" (or Enter in a name).
#pragma once

#include <array>

#include "ui/notebook_page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace pastura {

class PageSwitch;
struct NewGameForm;

class NewGamePage : public NotebookPage {
  Q_OBJECT

 public:
  explicit NewGamePage(PageSwitch& form);

  std::array<QLineEdit*, 10> playername{};     // slot n at index n - 1
  std::array<QButtonGroup*, 10> playerkind{};  // ids 0 Human, 1 Computer, 2 None
  std::array<QGroupBox*, 10> playergroup{};
  QCheckBox* randomcowbox;  // "Each player starts with a random cow"
  QComboBox* heatsbox;      // "Number of heats"
  QPushButton* startgamebackbutton;
  QPushButton* startgamedonebutton;

  // Opened from the main menu: the default slots and "50 (Full season)"; the
  // random-cow box keeps its state; the focus goes to slot 1's name.
  void Enter() override;
  // What the page holds now.
  NewGameForm Form() const;

  void startgamebackbuttonClick();
  void startgamedonebuttonClick();

 private:
  PageSwitch& form_;
};

}  // namespace pastura
