// Page 0: the main menu panel, the load panel, the options panel with its
// autorun prompt, and the first-run panel that unpacks the intro music.
#pragma once

#include <functional>

#include "shell/load_panel.h"
#include "shell/network_panel.h"
#include "shell/options_panel.h"
#include "ui/notebook_page.h"

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace pastura {

class PageSwitch;

class MainMenuPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit MainMenuPage(PageSwitch& form);

  QFrame* mainmenupanel;
  QPushButton* continuegamebutton;  // "Continue game": only while pastura.auto exists
  QPushButton* startnewgamebutton;
  QPushButton* hostgamebutton;  // "Host network game"
  QPushButton* joingamebutton;  // "Join network game"
  QPushButton* loadgamebutton;
  QPushButton* viewhighscoresbutton;
  QPushButton* viewcowstatsbutton;
  QPushButton* stufftoknowbutton;
  QPushButton* optionsbutton;
  QPushButton* settingsbutton;  // "Settings"
  QPushButton* aboutbutton;
  QPushButton* quitbutton;
  QPushButton* viewintrobutton;
  QPushButton* thankstobutton;

  LoadPanel* loadpanel;
  NetworkPanel* networkpanel;
  OptionsPanel* optionspanel;
  AutorunPrompt* Panel23;

  QFrame* firstrunpanel;
  QLabel* firstrunlabel;
  QCheckBox* skip3dbox;
  QPushButton* firstrunokbutton;
  QProgressBar* unpackprogress;

  // Turning to page 0: the menu buttons as the files now stand.
  void Enter() override;
  // Activation: the main menu (the other panels hidden), or the first-run panel.
  void ShowMainMenu();
  void ShowFirstRun();
  bool unpacking() const { return unpacking_; }
  // The intro could not be unpacked this run: the menu shows without it.
  bool introGivenUp() const { return introGivenUp_; }
  // What "View intro" and "Thanks to" do with the 3D window's mode once the
  // intro music is there.
  void setOpenSceneWindow(std::function<void(int sceneMode)> open) { openScene_ = std::move(open); }

  void continuegamebuttonClick();
  void startnewgamebuttonClick();
  void hostgamebuttonClick();
  void joingamebuttonClick();
  void loadgamebuttonClick();
  void viewhighscoresbuttonClick();
  void viewcowstatsbuttonClick();
  void stufftoknowbuttonClick();
  void optionsbuttonClick();
  void settingsbuttonClick();
  void aboutbuttonClick();
  void quitbuttonClick();
  void viewintrobuttonClick();
  void thankstobuttonClick();
  void firstrunokbuttonClick();

 private:
  void BuildMainMenu();
  // Which menu buttons show, from the state and the files, stacked without gaps.
  void UpdateMenuButtons();
  void BuildFirstRun();
  void ResetFirstRun();
  void ShowUnpackProgress(std::size_t done, std::size_t total);

  PageSwitch& form_;
  std::function<void(int)> openScene_;
  bool unpacking_ = false;
  bool introGivenUp_ = false;
};

}  // namespace pastura
