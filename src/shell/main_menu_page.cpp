#include "shell/main_menu_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "game/file_error.h"
#include "game/high_scores.h"
#include "game/scope_guard.h"
#include "meeting/game_session.h"
#include "meeting/meeting_state.h"
#include "platform/translation_qt.h"
#include "race/race3d_run.h"
#include "shell/intro_unpack.h"
#include "shell/start_up.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {
QString FirstRunText() {
  return Tr("MainMenuPage",
            "Pastura will now unpack needed data and then show the game intro. If your computer "
            "doesn't have any 3d hardware it is recommended you mark skip 3d intro.");
}
constexpr QRect kFirstRunGeometry(150, 200, 500, 170);
constexpr int kUnpackingHeight = 98;
constexpr int kMenuButtonTop = 48;
constexpr int kMenuButtonStep = 37;
}  // namespace

MainMenuPage::MainMenuPage(PageSwitch& form) : form_(form) {
  BuildMainMenu();
  loadpanel = new LoadPanel(form, *this);
  networkpanel = new NetworkPanel(*this);
  optionspanel = new OptionsPanel(form, *this);
  Panel23 = new AutorunPrompt(this);
  // Escape on the autorun prompt goes back to the options it was chosen from.
  SetEscapeAction(Panel23, [this] {
    Panel23->hide();
    optionspanel->show();
    optionspanel->raise();
  });
  BuildFirstRun();
  FocusWhenShown(mainmenupanel);
  FocusWhenShown(firstrunpanel);
}

void MainMenuPage::BuildMainMenu() {
  mainmenupanel = MakePanel(this, QStringLiteral("mainmenupanel"), QRect(250, 70, 300, 430));
  auto* caption =
      MakeCaption(mainmenupanel, Tr("MainMenuPage", "- Main Menu -"), QRect(0, 10, 300, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  auto add = [&](const char* name, const QString& text, void (MainMenuPage::*handler)()) {
    QPushButton* b = MakeButton(mainmenupanel, QString::fromLatin1(name), text,
                                QRect(9, kMenuButtonTop, 282, 29));
    OnClick(b, this, handler);
    return b;
  };
  continuegamebutton = add("continuegamebutton", Tr("MainMenuPage", "Continue game"),
                           &MainMenuPage::continuegamebuttonClick);
  startnewgamebutton = add("startnewgamebutton", Tr("MainMenuPage", "Start new game"),
                           &MainMenuPage::startnewgamebuttonClick);
  hostgamebutton = add("hostgamebutton", Tr("MainMenuPage", "Host network game"),
                       &MainMenuPage::hostgamebuttonClick);
  joingamebutton = add("joingamebutton", Tr("MainMenuPage", "Join network game"),
                       &MainMenuPage::joingamebuttonClick);
  loadgamebutton = add("loadgamebutton", Tr("MainMenuPage", "Load save game"),
                       &MainMenuPage::loadgamebuttonClick);
  viewhighscoresbutton = add("viewhighscoresbutton", Tr("MainMenuPage", "View highscores"),
                             &MainMenuPage::viewhighscoresbuttonClick);
  viewcowstatsbutton = add("viewcowstatsbutton", Tr("MainMenuPage", "View cow stats"),
                           &MainMenuPage::viewcowstatsbuttonClick);
  stufftoknowbutton = add("stufftoknowbutton", Tr("MainMenuPage", "Stuff to know"),
                          &MainMenuPage::stufftoknowbuttonClick);
  optionsbutton =
      add("optionsbutton", Tr("MainMenuPage", "Options"), &MainMenuPage::optionsbuttonClick);
  settingsbutton =
      add("settingsbutton", Tr("MainMenuPage", "Settings"), &MainMenuPage::settingsbuttonClick);
  aboutbutton = add("aboutbutton", Tr("MainMenuPage", "About"), &MainMenuPage::aboutbuttonClick);
  quitbutton = add("quitbutton", Tr("MainMenuPage", "Quit"), &MainMenuPage::quitbuttonClick);
  viewintrobutton =
      add("viewintrobutton", Tr("MainMenuPage", "View intro"), &MainMenuPage::viewintrobuttonClick);
  thankstobutton =
      add("thankstobutton", Tr("MainMenuPage", "Thanks to"), &MainMenuPage::thankstobuttonClick);
  UpdateMenuButtons();
}

void MainMenuPage::UpdateMenuButtons() {
  continuegamebutton->setVisible(AutosaveExists());
  int y = kMenuButtonTop;
  for (QPushButton* b : mainmenupanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (b->isHidden()) continue;
    b->move(b->x(), y);
    y += kMenuButtonStep;
  }
  // The panel grows with the buttons and stays centred on the page.
  const int height = y + 8;
  mainmenupanel->setGeometry(250, (600 - height) / 2, 300, height);
}

void MainMenuPage::BuildFirstRun() {
  firstrunpanel = MakePanel(this, QStringLiteral("firstrunpanel"), kFirstRunGeometry);
  firstrunlabel = MakeCaption(firstrunpanel, FirstRunText(), QRect(16, 12, 468, 80), 11);
  firstrunlabel->setObjectName(QStringLiteral("firstrunlabel"));
  firstrunlabel->setWordWrap(true);
  firstrunlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  skip3dbox = new QCheckBox(Tr("MainMenuPage", "skip 3d intro"), firstrunpanel);
  skip3dbox->setObjectName(QStringLiteral("skip3dbox"));
  skip3dbox->setGeometry(16, 120, 200, 24);
  skip3dbox->setFont(GameFont(10));
  skip3dbox->setStyleSheet(LimeTextStyle("QCheckBox"));
  firstrunokbutton = MakeButton(firstrunpanel, QStringLiteral("firstrunokbutton"),
                                Tr("MainMenuPage", "OK"), QRect(394, 124, 90, 29));
  OnClick(firstrunokbutton, this, &MainMenuPage::firstrunokbuttonClick);
  unpackprogress = new QProgressBar(firstrunpanel);
  unpackprogress->setObjectName(QStringLiteral("unpackprogress"));
  unpackprogress->setGeometry(16, 56, 468, 22);
  unpackprogress->setRange(0, 1000);
  unpackprogress->setTextVisible(false);
  unpackprogress->setStyleSheet(ProgressStyle());
  firstrunpanel->hide();
  ResetFirstRun();
}

void MainMenuPage::ResetFirstRun() {
  firstrunpanel->setGeometry(kFirstRunGeometry);
  firstrunlabel->setText(FirstRunText());
  firstrunlabel->setGeometry(16, 12, 468, 80);
  skip3dbox->show();
  firstrunokbutton->show();
  unpackprogress->hide();
  unpackprogress->setValue(0);
}

void MainMenuPage::Enter() {
  UpdateMenuButtons();
}

void MainMenuPage::ShowMainMenu() {
  firstrunpanel->hide();
  optionspanel->hide();
  loadpanel->hide();
  Panel23->hide();
  UpdateMenuButtons();
  // A game across machines being joined or hosted keeps its panel up.
  mainmenupanel->setVisible(networkpanel->isHidden());
}

void MainMenuPage::ShowFirstRun() {
  // The menu stays out of reach until the music is unpacked.
  mainmenupanel->hide();
  networkpanel->hide();
  optionspanel->hide();
  loadpanel->hide();
  Panel23->hide();
  ResetFirstRun();
  firstrunpanel->show();
  firstrunpanel->raise();
  // OK is what a player goes on with: Enter right away unpacks, and the check
  // box is one Tab away.
  firstrunokbutton->setFocus(Qt::OtherFocusReason);
}

// --- Main menu --------------------------------------------------------------

// The game kept after its last heat. A damaged autosave is reported by the
// error report and moved aside as pastura.auto.damaged-<date-time>, so the next
// autosave cannot replace it; nothing of it is loaded.
void MainMenuPage::continuegamebuttonClick() {
  // Once a damaged autosave is moved aside, its button goes too.
  ScopeGuard refresh([this] { UpdateMenuButtons(); });
  form_.Send(Act(ActionKind::ContinueGame));
}

// The new-game page puts its defaults in place when it is entered.
void MainMenuPage::startnewgamebuttonClick() {
  form_.ShowPage(PageSwitch::NewGame);
}

// Where the room is held first; then the new-game page marks which human
// seats are played here and which are open for players who join from their
// own computers.
void MainMenuPage::hostgamebuttonClick() {
  networkpanel->OpenHost([this] { form_.ShowPage(PageSwitch::NewGame, {.network = true}); });
}

void MainMenuPage::joingamebuttonClick() {
  networkpanel->OpenJoin();
}

// Both need the intro music; without it they do nothing.
void MainMenuPage::viewintrobuttonClick() {
  if (IntroUnpacked() && openScene_) openScene_(kSceneIntro);
}

void MainMenuPage::thankstobuttonClick() {
  if (IntroUnpacked() && openScene_) openScene_(kSceneCredits);
}

void MainMenuPage::viewhighscoresbuttonClick() {
  ShowHighScores();
  form_.ShowPage(PageSwitch::HighScore);
}

void MainMenuPage::loadgamebuttonClick() {
  loadpanel->Open();
}

// The page fills both grids from the registry when it is entered.
void MainMenuPage::viewcowstatsbuttonClick() {
  form_.ShowPage(PageSwitch::CowStats);
}

void MainMenuPage::optionsbuttonClick() {
  mainmenupanel->hide();
  optionspanel->show();
  optionspanel->raise();
}

void MainMenuPage::stufftoknowbuttonClick() {
  form_.ShowPage(PageSwitch::StuffToKnow, {.returnTo = PageSwitch::MainMenu});
}

void MainMenuPage::settingsbuttonClick() {
  form_.ShowPage(PageSwitch::Settings, {.returnTo = PageSwitch::MainMenu});
}

void MainMenuPage::aboutbuttonClick() {
  form_.ShowPage(PageSwitch::About);
}

void MainMenuPage::quitbuttonClick() {
  form_.Quit();
}

// --- First run --------------------------------------------------------------

void MainMenuPage::ShowUnpackProgress(std::size_t done, std::size_t total) {
  if (total > 0) {
    unpackprogress->setValue(static_cast<int>(done * 1000 / total));
    firstrunlabel->setText(
        Tr("MainMenuPage", "Unpacking the intro music: %1 %").arg(done * 100 / total));
  }
  // Repaint, but keep the player's input out until the unpacking is over.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainMenuPage::firstrunokbuttonClick() {
  firstrunlabel->setText(Tr("MainMenuPage", "Unpacking the intro music: 0 %"));
  firstrunlabel->setGeometry(16, 12, 468, 36);
  skip3dbox->hide();
  firstrunokbutton->hide();
  firstrunpanel->resize(firstrunpanel->width(), kUnpackingHeight);
  unpackprogress->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  unpacking_ = true;
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  try {
    UnpackIntro(form_.commandLine(),
                [this](std::size_t done, std::size_t total) { ShowUnpackProgress(done, total); });
  } catch (const std::exception& e) {
    // A missing or damaged intro must not keep the player from the game:
    // say so, and go on to the menu. The next start offers to unpack again.
    unpacking_ = false;
    introGivenUp_ = true;
    QApplication::restoreOverrideCursor();
    ShowMainMenu();
    ReportError(MessageForPlayer(e) + ". The game goes on without the intro.");
    return;
  }
  unpacking_ = false;
  // The 3D window takes a moment to build its scene: the panel says so
  // until it takes the screen.
  if (!skip3dbox->isChecked()) {
    firstrunlabel->setText(Tr("MainMenuPage", "Starting the intro ....."));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  firstrunpanel->hide();
  if (!skip3dbox->isChecked()) viewintrobuttonClick();
  QApplication::restoreOverrideCursor();
  ShowMainMenu();
}

}  // namespace pastura
