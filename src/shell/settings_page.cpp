#include "shell/settings_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>

#include "meeting/meeting_state.h"
#include "platform/translation_qt.h"
#include "shell/settings_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"
#include "ui/text_scale_qt.h"

namespace pastura {

namespace {

constexpr const char* kRoomProperty = "room";

// Only the box and its text take a click: no wider than they are, and no
// wider than the room it was given.
void FitBox(QCheckBox* box) {
  box->resize(std::min(box->sizeHint().width(), box->property(kRoomProperty).toInt()),
              box->height());
}

QCheckBox* MakeBox(QWidget* parent, const char* name, const QString& text, QRect at) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(at);
  box->setFont(GameFont(10));
  box->setStyleSheet(LimeTextStyle("QCheckBox"));
  box->setProperty(kRoomProperty, at.width());
  FitBox(box);
  return box;
}

QSlider* MakeSlider(QWidget* parent, const char* name, QRect at) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QString::fromLatin1(name));
  slider->setGeometry(at);
  slider->setRange(0, 100);
  slider->setSingleStep(5);
  slider->setPageStep(10);
  slider->setStyleSheet(SliderStyle());
  return slider;
}

// The button of a language: 0 for the system's, then GameLanguages() in order.
int LanguageButton(const std::string& language) {
  return static_cast<int>(GameLanguages().indexOf(QString::fromStdString(language))) + 1;
}

}  // namespace

SettingsPage::SettingsPage(PageSwitch& form) : form_(form) {
  QFrame* panel = MakePanel(this, QStringLiteral("settingspanel"), QRect(200, 24, 400, 546));
  MakeCaption(panel, Tr("SettingsPage", "- Settings -"), QRect(0, 10, 400, 28), 14)
      ->setAlignment(Qt::AlignCenter);
  MakeCaption(panel, Tr("SettingsPage", "Effects volume"), QRect(20, 54, 360, 22), 11);
  effectsvolumeslider = MakeSlider(panel, "effectsvolumeslider", QRect(20, 80, 250, 24));
  effectsmutebox =
      MakeBox(panel, "effectsmutebox", Tr("SettingsPage", "Mute"), QRect(290, 80, 90, 24));
  MakeCaption(panel, Tr("SettingsPage", "Music volume"), QRect(20, 116, 360, 22), 11);
  musicvolumeslider = MakeSlider(panel, "musicvolumeslider", QRect(20, 142, 250, 24));
  musicmutebox =
      MakeBox(panel, "musicmutebox", Tr("SettingsPage", "Mute"), QRect(290, 142, 90, 24));
  fullscreenbox =
      MakeBox(panel, "fullscreenbox", Tr("SettingsPage", "Full screen"), QRect(20, 190, 360, 24));
  use3dbox =
      MakeBox(panel, "use3dbox", Tr("SettingsPage", "Use 3d race engine"), QRect(20, 224, 360, 24));
  startsequencebox = MakeBox(panel, "startsequencebox", Tr("SettingsPage", "Race start sequence"),
                             QRect(20, 258, 360, 24));
  passmessagebox = MakeBox(panel, "passmessagebox",
                           Tr("SettingsPage", "\"Pass to <name>\" before each player's bets"),
                           QRect(20, 292, 360, 24));
  MakeCaption(panel, Tr("SettingsPage", "Language"), QRect(20, 322, 360, 22), 11);
  languages_ = new QButtonGroup(this);
  // Each language is named in itself, so a player can find their own.
  const QString languageNames[4] = {Tr("SettingsPage", "System"), QStringLiteral("English"),
                                    QStringLiteral("Deutsch"), QStringLiteral("Español")};
  for (int i = 0; i < 4; ++i) {
    QRadioButton* button = MakeRadio(panel, QStringLiteral("languagebutton%1").arg(i),
                                     languageNames[i], QRect(20 + 90 * i, 346, 90, 24));
    languages_->addButton(button, i);
    languagebutton[i] = button;
  }
  languagebutton[0]->setToolTip(Tr("SettingsPage", "The language the system is set to"));
  colourlanesbox =
      MakeBox(panel, "colourlanesbox", Tr("SettingsPage", "Colour-blind-safe lane colours"),
              QRect(20, 378, 360, 24));
  colourlanesbox->setToolTip(
      Tr("SettingsPage",
         "The lanes' saddle cloths in colours told apart with red-green colour blindness too"));
  MakeCaption(panel, Tr("SettingsPage", "Text size"), QRect(20, 412, 90, 22), 10);
  textsizegroup = new QButtonGroup(this);
  for (std::size_t i = 0; i < kTextPercents.size(); ++i) {
    const int percent = kTextPercents[i];
    QRadioButton* choice = MakeRadio(panel, QStringLiteral("textsize%1").arg(percent),
                                     QStringLiteral("%1 %").arg(percent),
                                     QRect(120 + 86 * static_cast<int>(i), 410, 80, 24));
    choice->setToolTip(
        Tr("SettingsPage", "The pages and dialogs with their text at %1 percent").arg(percent));
    textsizegroup->addButton(choice, percent);
  }
  effectsvolumeslider->setToolTip(
      Tr("SettingsPage", "Sounds of the races, the events and the news"));
  musicvolumeslider->setToolTip(Tr("SettingsPage", "The intro music and the tunes"));
  startsequencebox->setToolTip(
      Tr("SettingsPage", "Off: the 2D race starts with the start signal, without the countdown"));
  passmessagebox->setToolTip(
      Tr("SettingsPage",
         "Before each human player's turn, a message says whose turn it is, so the others can "
         "look away"));
  MakeCaption(panel, Tr("SettingsPage", "Race pace"), QRect(20, 434, 360, 22), 11);
  racepacegroup = new QButtonGroup(panel);
  racepacegroup->setObjectName(QStringLiteral("racepacegroup"));
  const QString paces[3] = {Tr("SettingsPage", "Normal"), Tr("SettingsPage", "Fast (2x)"),
                            Tr("SettingsPage", "Result only")};
  const char* paceNames[3] = {"racepacenormal", "racepacefast", "racepaceresult"};
  for (int k = 0; k < 3; ++k) {
    racepacegroup->addButton(MakeRadio(panel, QString::fromLatin1(paceNames[k]), paces[k],
                                       QRect(20 + k * 120, 458, 116, 24)),
                             k);
  }
  racepacegroup->button(0)->setToolTip(Tr("SettingsPage", "The cows run at their own pace"));
  racepacegroup->button(1)->setToolTip(Tr("SettingsPage", "The race runs twice as fast"));
  racepacegroup->button(2)->setToolTip(
      Tr("SettingsPage", "No race window: the results come straight after the conditions"));
  // Where a game hosted at this computer listens for the others.
  MakeCaption(panel, Tr("SettingsPage", "Network port"), QRect(20, 504, 120, 22), 10);
  portbox = new QSpinBox(panel);
  portbox->setObjectName(QStringLiteral("portbox"));
  portbox->setGeometry(144, 502, 96, 26);
  portbox->setRange(1024, 65535);
  portbox->setFont(GameFont(10));
  portbox->setStyleSheet(FieldStyle());
  settingsbackbutton = MakeButton(panel, QStringLiteral("settingsbackbutton"),
                                  Tr("SettingsPage", "Back"), QRect(260, 498, 120, 34));
  OnClick(settingsbackbutton, this, &SettingsPage::settingsbackbuttonClick);
  SetEscapeButton(this, settingsbackbutton);

  for (QSlider* slider : {effectsvolumeslider, musicvolumeslider}) {
    connect(slider, &QSlider::valueChanged, this,
            [this] { Guarded([this] { ControlChanged(); }); });
  }
  for (QCheckBox* box : {effectsmutebox, musicmutebox, fullscreenbox, use3dbox, startsequencebox,
                         passmessagebox, colourlanesbox}) {
    connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { ControlChanged(); }); });
  }
  connect(portbox, &QSpinBox::valueChanged, this,
          [this] { Guarded([this] { ControlChanged(); }); });
  for (QButtonGroup* group : {languages_, textsizegroup, racepacegroup}) {
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
      if (on) Guarded([this] { ControlChanged(); });
    });
  }
}

void SettingsPage::changeEvent(QEvent* e) {
  // The captions are made again in the new language: the boxes take their
  // new widths.
  if (e->type() == QEvent::LanguageChange) {
    for (QCheckBox* box : findChildren<QCheckBox*>()) FitBox(box);
  }
  NotebookPage::changeEvent(e);
}

void SettingsPage::Enter() {
  const GameSettings& s = CurrentSettings();
  const QSignalBlocker b1(effectsvolumeslider), b2(musicvolumeslider), b3(effectsmutebox),
      b4(musicmutebox), b5(fullscreenbox), b6(use3dbox), b7(startsequencebox), b8(passmessagebox),
      b9(colourlanesbox), b10(textsizegroup), b12(racepacegroup), b13(portbox);
  effectsvolumeslider->setValue(s.effectsVolume);
  musicvolumeslider->setValue(s.musicVolume);
  effectsmutebox->setChecked(s.effectsMuted);
  musicmutebox->setChecked(s.musicMuted);
  fullscreenbox->setChecked(s.fullScreen);
  use3dbox->setChecked(s.use3dRace);
  startsequencebox->setChecked(s.startSequence);
  passmessagebox->setChecked(s.passMessage);
  const QSignalBlocker b11(languages_);
  languagebutton[LanguageButton(s.language)]->setChecked(true);
  colourlanesbox->setChecked(s.colourSafeLanes);
  if (QAbstractButton* size = textsizegroup->button(s.textPercent)) size->setChecked(true);
  racepacegroup->button(static_cast<int>(s.racePace))->setChecked(true);
  portbox->setValue(s.networkPort);
  settingsbackbutton->setFocus();
}

void SettingsPage::ControlChanged() {
  GameSettings s;
  s.effectsVolume = effectsvolumeslider->value();
  s.musicVolume = musicvolumeslider->value();
  s.effectsMuted = effectsmutebox->isChecked();
  s.musicMuted = musicmutebox->isChecked();
  s.fullScreen = fullscreenbox->isChecked();
  s.use3dRace = use3dbox->isChecked();
  s.startSequence = startsequencebox->isChecked();
  s.passMessage = passmessagebox->isChecked();
  const int chosen = std::max(languages_->checkedId(), 0);
  s.language = chosen == 0 ? std::string() : GameLanguages()[chosen - 1].toStdString();
  s.colourSafeLanes = colourlanesbox->isChecked();
  s.textPercent = textsizegroup->checkedId() > 0 ? textsizegroup->checkedId() : 100;
  s.racePace = static_cast<RacePace>(std::clamp(racepacegroup->checkedId(), 0, 2));
  s.networkPort = portbox->value();
  ChangeSettings(s);
}

void SettingsPage::Open(const PageArgs& args) {
  returnTo_ = args.returnTo >= 0 ? args.returnTo : PageSwitch::MainMenu;
}

void SettingsPage::settingsbackbuttonClick() {
  form_.ShowPage(returnTo_);
}

}  // namespace pastura
