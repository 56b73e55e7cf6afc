// Page 10 "viewtoptencows": the ten cows of the registry in the best recent form.
#pragma once

#include "shell/notebook_page.h"

class QPushButton;
class QTableWidget;

namespace pastura {

class TForm1;

class TopTenPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit TopTenPage(TForm1& form);

  QTableWidget* topcow;
  QPushButton* ColorButton3;  // "OK"

  void Enter() override;
  void ColorButton3Click();

 private:
  TForm1& form_;
};

}  // namespace pastura
