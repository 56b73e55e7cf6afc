// Page 8 "buysellcows": a human player picks a name from the list, then buys
// cows from the bank and sells them back on the market grid `stock`.
#pragma once

#include "shell/notebook_page.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace pastura {

class TForm1;

class MarketPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit MarketPage(TForm1& form);

  QFrame* buysellchooseplayerpanel;
  QLabel* Label21;  // "- Choose player -"
  QListWidget* ListBox1;
  QFrame* buysellpanel;
  QTableWidget* stock;
  QLabel* Label22;  // "Player: " + name
  QLabel* Label23;  // "Money: " + money
  QLabel* Label24;
  QPushButton* buybutton;
  QPushButton* sellbutton;
  QPushButton* buysellchangebutton;
  QPushButton* buyselldonebutton;

  // Rebuilds the market view and offers the player list (the in-game menu's
  // "Buy/sell cow stocks" calls it before showing the page).
  void Open();

  void ListBox1Click(int index);
  void buybuttonClick();
  void sellbuttonClick();
  void buysellchangebuttonClick();
  void buyselldonebuttonClick();

 private:
  // The selected row of `stock`, 0 when none is selected.
  int SelectedRow() const;

  TForm1& form_;
};

}  // namespace pastura
