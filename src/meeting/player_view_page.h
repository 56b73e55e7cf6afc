// Page 9 "viewplayer": a player's cash, stable and position curve, opened
// with a list of players ("View player stats") or for a standings row.
#pragma once

#include "shell/notebook_page.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace pastura {

class PositionCurveImage;
class TForm1;

class PlayerViewPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit PlayerViewPage(TForm1& form);

  QFrame* viewplayerchooseplayerpanel;  // "- Choose player -"
  QListWidget* ListBox2;
  QFrame* viewplayerpanel;
  QLabel* Label48;  // name
  QLabel* Label38;  // cash
  QTableWidget* ejergrid;
  QLabel* Label37;  // total cow value
  QLabel* Label39;  // total
  QLabel* positioncurvelabel;
  PositionCurveImage* Image17;
  QPushButton* ColorButton2;  // "OK"

  // "View player stats": the list of players to choose from.
  void OpenWithPlayerList();
  // A click on a standings row: that player at once.
  void OpenForPlayer(int player);

  void ListBox2Click(int index);
  void ColorButton2Click();

 private:
  void ShowPlayer(int player);

  TForm1& form_;
};

}  // namespace pastura
