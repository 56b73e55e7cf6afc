// Page 1: "- Greatest Cattlers In History - ", the twenty best scores.
#pragma once

#include "shell/notebook_page.h"

class QPushButton;
class QTableWidget;

namespace pastura {

class TForm1;

class HighScorePage : public NotebookPage {
  Q_OBJECT

 public:
  explicit HighScorePage(TForm1& form);

  QTableWidget* highscoregrid;  // row 0 the header, rows 1..20 the table
  QPushButton* highscoremenubutton;

  // Shows the table as the high-score routines left it.
  void Enter() override;
  void highscoremenubuttonClick();

 private:
  TForm1& form_;
};

}  // namespace pastura
