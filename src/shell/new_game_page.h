// Page 4 "- Start new game - ": ten player slots (a name box beside a choice
// group "Player": "Human", "Computer", "None"), the game options, "Back" (or
// Escape) to the main menu and "Done" (or Enter in a name).
#pragma once

#include <array>
#include <functional>
#include <vector>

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
  // Hosting a game across machines: a human seat marked "open" is for a
  // player who joins from another computer; unmarked, it is played here.
  std::array<QCheckBox*, 10> playeropen{};
  QCheckBox* randomcowbox;  // "Each player starts with a random cow"
  QComboBox* heatsbox;      // "Number of heats"
  QPushButton* startgamebackbutton;
  QPushButton* startgamedonebutton;

  // Opened to host a game across machines ({.network = true}), or not.
  void Open(const PageArgs& args) override;
  // Opened from the main menu: the default slots and "50 (Full season)"; the
  // random-cow box keeps its state; the focus goes to slot 1's name.
  void Enter() override;
  // What the page holds now.
  NewGameForm Form() const;
  // Hosting: the seats played at this computer.
  std::vector<int> SeatsHere() const;
  // What "Done" does when hosting: the form and the seats played here.
  void setHost(std::function<void(const NewGameForm&, const std::vector<int>&)> host) {
    host_ = std::move(host);
  }

  void startgamebackbuttonClick();
  void startgamedonebuttonClick();

 private:
  // The open marks and the name fields' width, from hosting and each slot's kind.
  void UpdateOpenMarks();

  PageSwitch& form_;
  bool hosting_ = false;
  std::function<void(const NewGameForm&, const std::vector<int>&)> host_;
};

}  // namespace pastura
