// Page 15: "Stuff to know", the rules in brief.
#pragma once

#include <QStringList>

#include "shell/notebook_page.h"

class QPlainTextEdit;
class QPushButton;

namespace pastura {

class TForm1;

// The lines of the rules text, one per line of the page.
const QStringList& StuffToKnowLines();

class StuffToKnowPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit StuffToKnowPage(TForm1& form);

  QPlainTextEdit* rulesmemo;
  QPushButton* rulesbackbutton;

  // Turns to this page; "Back" returns to `returnPage` (the main menu, or
  // the in-game menu during a game).
  void OpenFrom(int returnPage);

  void rulesbackbuttonClick();

 private:
  TForm1& form_;
  int returnPage_ = 0;
};

}  // namespace pastura
