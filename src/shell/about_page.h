// Page 14: about the game, its build and the people who made it.
#pragma once

#include "ui/notebook_page.h"

class QLabel;
class QPushButton;

namespace pastura {

class PageSwitch;

class AboutPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit AboutPage(PageSwitch& form);

  QLabel* aboutpicture;
  QLabel* versionlabel;
  QLabel* seedlabel;  // the seed of a "-seed N" game
  QLabel* creditlabel;
  QPushButton* aboutbackbutton;

  // The version label is written each time the page is shown.
  void Enter() override;
  void aboutbackbuttonClick();

 private:
  PageSwitch& form_;
};

}  // namespace pastura
