// Page 15: "Stuff to know", the rules in brief.
#pragma once

#include <QStringList>

#include "ui/notebook_page.h"

class QPlainTextEdit;
class QPushButton;

namespace pastura {

class PageSwitch;

// The lines of the rules text, one per line of the page.
const QStringList& StuffToKnowLines();

class StuffToKnowPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit StuffToKnowPage(PageSwitch& form);

  QPlainTextEdit* rulesmemo;
  QPushButton* rulesbackbutton;

  void rulesbackbuttonClick();

 private:
  PageSwitch& form_;
};

}  // namespace pastura
