// Page 14: about the game, its build and the people who made it.
#pragma once

#include "shell/notebook_page.h"

class QLabel;
class QPushButton;

namespace pastura {

class TForm1;

class AboutPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit AboutPage(TForm1& form);

  QLabel* aboutpicture;
  QLabel* versionlabel;
  QLabel* seedlabel;  // the seed of a "-seed N" game
  QLabel* creditlabel;
  QPushButton* aboutbackbutton;

  // The version label is written each time the page is shown.
  void Enter() override;
  void aboutbackbuttonClick();

 private:
  TForm1& form_;
};

}  // namespace pastura
