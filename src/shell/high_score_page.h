// Page 1: "- Greatest Cattlers In History - ", the twenty best scores.
#pragma once

#include "ui/notebook_page.h"

class QPushButton;
class QTableWidget;

namespace pastura {

class PageSwitch;

class HighScorePage : public NotebookPage {
  Q_OBJECT

 public:
  explicit HighScorePage(PageSwitch& form);

  QTableWidget* highscoregrid;  // row 0 the header, rows 1..20 the table
  QPushButton* highscoremenubutton;

  // Shows the table as the high-score routines left it.
  void Enter() override;
  void highscoremenubuttonClick();

 private:
  PageSwitch& form_;
};

}  // namespace pastura
