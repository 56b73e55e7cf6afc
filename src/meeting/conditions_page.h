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
  explicit ConditionsPage(PageSwitch& form);

  QTableWidget* condition;
  QTableWidget* betg;
  QPushButton* ColorButton1;  // "Ok"

  // Stakeless bets cancelled, both grids filled, conditions turned into race
  // modifiers; the focus on "Ok".
  void Enter() override;
  void ColorButton1Click();

 private:
  PageSwitch& form_;
};

}  // namespace pastura
