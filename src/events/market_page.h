// Page 8 "buysellcows": a human player picks a name from the list, then buys
// cows from the bank and sells them back on the market grid `stock`.
#pragma once

#include "game/actions.h"
#include "ui/notebook_page.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace pastura {

class PageSwitch;

class MarketPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit MarketPage(PageSwitch& form);

  QFrame* buysellchooseplayerpanel;
  QLabel* Label21;  // "- Choose player -"
  QListWidget* ListBox1;
  QLabel* marketnote;  // no player to list: why
  QFrame* buysellpanel;
  QTableWidget* stock;
  QLabel* Label22;  // "Player: " + name
  QLabel* Label23;  // "Money: " + money
  QLabel* Label24;
  QPushButton* buybutton;
  QPushButton* sellbutton;
  QPushButton* buysellchangebutton;
  QPushButton* buyselldonebutton;

  // Entering the page rebuilds the market view and offers the player list.
  void Enter() override;

  // The line `index` of the list chosen: its player trades.
  void ListBox1Click(int index);
  void buybuttonClick();
  void sellbuttonClick();
  // Buys or sells the chosen cow for the chosen player.
  void Trade(ActionKind kind);
  void buysellchangebuttonClick();
  void buyselldonebuttonClick();

  // The player chosen in the list, 1..playerCount (0 before a choice).
  int marketPlayer() const { return marketPlayer_; }

 private:
  // The selected row of `stock`, 0 when none is selected.
  int SelectedRow() const;

  PageSwitch& form_;
  int marketPlayer_ = 0;
};

}  // namespace pastura
