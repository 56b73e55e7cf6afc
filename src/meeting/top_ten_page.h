// Page 10 "viewtoptencows": the ten cows of the registry in the best recent form.
#pragma once

#include "ui/notebook_page.h"

class QPushButton;
class QTableWidget;

namespace pastura {

class PageSwitch;

class TopTenPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit TopTenPage(PageSwitch& form);

  QTableWidget* topcow;
  QPushButton* ColorButton3;  // "OK"

  void Enter() override;
  void ColorButton3Click();

 private:
  PageSwitch& form_;
};

}  // namespace pastura
