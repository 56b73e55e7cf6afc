// Page 15: "Stuff to know", the rules in brief.
#pragma once

#include <QStringList>

#include "ui/notebook_page.h"

class QPlainTextEdit;
class QPushButton;

namespace pastura {

// The lines of the rules text, one per line of the page, in the language in
// use.
QStringList StuffToKnowLines();

class StuffToKnowPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit StuffToKnowPage(PageSwitch& form);

  QPlainTextEdit* rulesmemo;
  QPushButton* rulesbackbutton;

  void Enter() override;
  // "Back" returns to the page that opened this one (the main menu unless told).
  void Open(const PageArgs& args) override;
  void rulesbackbuttonClick();

 private:
  PageSwitch& form_;
  int returnTo_ = PageSwitch::MainMenu;
};

}  // namespace pastura
