// Page 5 "ingamemenu": the standings of the game in progress (`pgrid`), the
// heat label `Label10`, and the buttons that start a heat or open the side pages.
#pragma once

#include "ui/notebook_page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace pastura {

class LineChartView;
class ChatPanel;
class SavePanel;
class PageSwitch;

class InGameMenuPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit InGameMenuPage(PageSwitch& form);

  QLabel* Label10;
  QTableWidget* pgrid;
  QPushButton* menustartbutton;
  QPushButton* buysellstocksbutton;
  QPushButton* Viewplayerstatsbutton;
  QPushButton* viewlastheatbutton;
  QPushButton* viewtoptenbutton;
  QPushButton* saveandexitbutton;
  QPushButton* settingsbutton;     // "Settings"
  QPushButton* stufftoknowbutton;  // "Stuff to know", back to this menu
  // "- Quit and save -" and its name prompt, in place of the menu panel.
  SavePanel* savepanel;
  LineChartView* moneychart;  // each player's money after each heat
  ChatPanel* chat;            // a game across machines: the room's chat

  // The heat label and the standings, recomputed.
  void Enter() override;

  void menustartbuttonClick();
  void buysellstocksbuttonClick();
  void ViewplayerstatsbuttonClick();
  void viewlastheatbuttonClick();
  void viewtoptenbuttonClick();
  void saveandexitbuttonClick();
  void settingsbuttonClick();
  void stufftoknowbuttonClick();
  void pgridClick(int row);

 private:
  PageSwitch& form_;
};

}  // namespace pastura
