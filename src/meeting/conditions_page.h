// Page 7 "cowconditions": every bet and every cow's condition revealed just
// before the race; "Ok" hands the screen to the race window.
#pragma once

#include <functional>

#include "ui/notebook_page.h"

class QPushButton;
class QTableWidget;

namespace pastura {

class PageSwitch;

class ConditionsPage : public NotebookPage {
  Q_OBJECT

 public:
  // `openRace` hands the screen to the race window for this heat.
  ConditionsPage(PageSwitch& form, std::function<void()> openRace);

  QTableWidget* condition;
  QTableWidget* betg;
  QPushButton* ColorButton1;  // "Ok"

  // Stakeless bets cancelled, both grids filled, conditions turned into race
  // modifiers; the focus on "Ok".
  void Enter() override;
  void ColorButton1Click();

 private:
  PageSwitch& form_;
  std::function<void()> openRace_;
};

}  // namespace pastura
