// The options panel "- Options -" on page 0 (registry care: high scores, cow
// names, statistics, save games, autoruns) and the autorun prompt `Panel23`.
#pragma once

#include <QFrame>
#include <functional>

class QLineEdit;
class QPushButton;

namespace pastura {

class MainMenuPage;
class PageSwitch;

class OptionsPanel : public QFrame {
  Q_OBJECT

 public:
  OptionsPanel(PageSwitch& form, MainMenuPage& menu);

  QPushButton* clearhighscorebutton;
  QPushButton* editloadsavecownames;
  QPushButton* resetcowstatsbutton;
  QPushButton* restorecownamesbutton;
  QPushButton* clearsavegamesbutton;
  QPushButton* autorunsbutton;
  QPushButton* mainmenubutton;

  void clearhighscorebuttonClick();
  void editloadsavecownamesClick();
  void resetcowstatsbuttonClick();
  void restorecownamesbuttonClick();
  void clearsavegamesbuttonClick();
  void autorunsbuttonClick();
  void mainmenubuttonClick();

 private:
  PageSwitch& form_;
  MainMenuPage& menu_;
};

// "Do how many autoruns?": a positive count hands the screen to the race
// window in autorun mode; anything else leaves the prompt where it is.
class AutorunPrompt : public QFrame {
  Q_OBJECT

 public:
  // Hands the screen to the race window for `count` autoruns (autorunMode is
  // already set). The program installs it.
  using OpenRaceWindow = std::function<void(int count)>;

  explicit AutorunPrompt(QWidget* parent);
  void setOpenRaceWindow(OpenRaceWindow open) { openRaceWindow_ = std::move(open); }

  QLineEdit* Memo15;
  QPushButton* ColorButton11;

  // Shown with the focus in the field.
  void Open();
  void ColorButton11Click();

 private:
  OpenRaceWindow openRaceWindow_;
};

}  // namespace pastura
