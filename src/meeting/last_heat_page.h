// Page 11 "lastheatresults": the finishing order of the last heat.
#pragma once

#include "ui/notebook_page.h"

class QPushButton;
class QTableWidget;

namespace pastura {

class PageSwitch;

class LastHeatPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit LastHeatPage(PageSwitch& form);

  QTableWidget* lastheat;
  QPushButton* ColorButton4;  // "OK"

  // Fills the grid when the last heat is known; otherwise the grid keeps its
  // old rows and "no record of last heat" is shown over the page.
  void Enter() override;
  void ColorButton4Click();

 private:
  PageSwitch& form_;
};

}  // namespace pastura
