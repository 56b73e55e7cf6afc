// Page 16 "settings": the player's settings, reached from the main menu and
// from the in-game menu; "Back" returns to the page it was opened from. Every
// change is stored and takes effect at once.
#pragma once

#include "ui/notebook_page.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QSlider;
class QSpinBox;

namespace pastura {

class PageSwitch;

class SettingsPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit SettingsPage(PageSwitch& form);

  QSlider* effectsvolumeslider;
  QCheckBox* effectsmutebox;
  QSlider* musicvolumeslider;
  QSpinBox* portbox;  // "Network port": where a game hosted here listens
  QCheckBox* musicmutebox;
  QCheckBox* fullscreenbox;
  QCheckBox* use3dbox;  // "Use 3d race engine"
  QCheckBox* startsequencebox;
  QCheckBox* passmessagebox;
  // The language: the system's, English, Deutsch, Español.
  QRadioButton* languagebutton[4];
  QCheckBox* colourlanesbox;    // the colour-blind-safe lane cloths
  QButtonGroup* textsizegroup;  // "Text size": ids 100, 125, 150
  // The race's pace: ids 0 "Normal", 1 "Fast (2x)", 2 "Result only".
  QButtonGroup* racepacegroup;
  QPushButton* settingsbackbutton;

  // "Back" returns to the page that opened this one (the main menu unless told).
  void Open(const PageArgs& args) override;
  // The controls as the current settings are.
  void Enter() override;

  void settingsbackbuttonClick();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  // Any control changed: the settings the controls now show.
  void ControlChanged();

  PageSwitch& form_;
  int returnTo_ = PageSwitch::MainMenu;
  QButtonGroup* languages_;
};

}  // namespace pastura
