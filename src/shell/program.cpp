#include "shell/program.h"

#include <QCheckBox>

#include "events/event_hooks.h"
#include "events/event_window.h"
#include "game/problem_report.h"
#include "game/scope_guard.h"
#include "game/services.h"
#include "meeting/autorun.h"
#include "meeting/game_session.h"
#include "meeting/heat_cycle.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/race_rows.h"
#include "meeting/results_page.h"
#include "platform/asset_catalog.h"
#include "platform/scaled_host.h"
#include "platform/sdl_sound.h"
#include "race/race2d_host.h"
#include "race/race2d_window.h"
#include "race/race3d_run.h"
#include "race/race3d_window.h"
#include "race/race_replay.h"
#include "shell/main_menu_page.h"
#include "shell/main_window.h"
#include "shell/page_table.h"
#include "shell/settings.h"
#include "shell/start_up.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/keyboard.h"

namespace pastura {

namespace {
// "Use 3d race engine" on the settings page picks the 3D window for the heat.
bool Use3dRace() {
  return CurrentSettings().use3dRace;
}

// Gives the screen to another window, which `open` shows. When opening it
// throws, `back` hides what was opened and the main window takes the screen
// back before the failure goes on to be reported: the player is never left
// with nothing on the screen.
template <typename Open, typename Back>
void HandOver(TForm1& main, Open open, Back back) {
  main.ReleaseScreen();
  ScopeGuard guard([&] {
    back();
    main.TakeScreen();
  });
  open();
  guard.Dismiss();
}
}  // namespace

Program::Program(const CommandLine& commandLine) {
  InstallKeyboard();
  // The player's settings, before any window is made; "-window" asks for a
  // window this time without changing what is stored.
  std::string settingsProblem;
  CurrentSettings() = ReadGameSettings(&settingsProblem);
  if (!settingsProblem.empty()) ReportError(settingsProblem);
  if (commandLine.windowed) CurrentSettings().fullScreen = false;
  SoundDevice::Instance().SetLevels(CurrentSettings().EffectsLevel(),
                                    CurrentSettings().MusicLevel());
  form1_ = new TForm1(commandLine);
  form2_ = std::make_unique<TForm2>();
  form4_ = std::make_unique<TForm4>();
  SetDialogPresenter(std::make_unique<WindowDialogPresenter>(*form2_, *form4_));
  // A mesh or picture the game goes on without is shown in the error box.
  SetProblemReport([](const std::string& message) { ReportError(message); });

  raceWaves_ = std::make_unique<SdlWaveList>(kRaceWaveFolder, RaceWaveList());
  TForm1* main = form1_;
  auto* race = new TForm3(*raceWaves_, [main](TForm3::HandBack to) {
    if (ReplayRunning()) {
      // Back from a replay: the game as it was, still on the results page.
      EndRaceReplay();
      main->TakeScreen();
      return;
    }
    EndRaceRecording();
    main->TakeScreen();
    main->ShowPage(to == TForm3::HandBack::MainMenu ? TForm1::mainmenu : TForm1::cownewsprompter);
    // Back from autoruns the prompt is gone: put the menu up even when the
    // window system does not report the activation.
    if (to == TForm3::HandBack::MainMenu) main->FormActivate();
  });
  race->setAutorunLoop(RunAutoruns);
  race->setBoardTexts(MeetingRaceBoard());
  ScaledHost* raceHost = HostRaceWindow(*race, commandLine);
  form3Owner_ = raceHost;
  form3_ = race;
  // Closing the race window in a game asks first; once closed, the program ends.
  raceHost->setCloseGuard([] { return LeaveGameAsked(kQuitGameQuestion); });
  QObject::connect(raceHost, &ScaledHost::closed, raceHost, [main] { main->Quit(); });
  if (!CurrentSettings().fullScreen) raceHost->SetMode(DisplayMode::Windowed);
  // The 3D window (races, intro, credits) on the same screen, shown and
  // hidden as it shows and hides itself.
  form6_ = new TForm6;
  auto* sceneHost = new ScaledHost(
      form6_, form6_->size(),
      CurrentSettings().fullScreen ? DisplayMode::FullScreen : DisplayMode::Windowed);
  sceneHost->setFollowContent(true);
  form6Owner_ = sceneHost;
  // A changed setting takes effect at once.
  auto applyMode = [main, raceHost, sceneHost](DisplayMode mode) {
    main->SetFullScreen(mode == DisplayMode::FullScreen);
    raceHost->SetMode(mode);
    sceneHost->SetMode(mode);
  };
  SetSettingsApplier([applyMode](const GameSettings& s) {
    SoundDevice::Instance().SetLevels(s.EffectsLevel(), s.MusicLevel());
    applyMode(s.fullScreen ? DisplayMode::FullScreen : DisplayMode::Windowed);
  });
  // F11 and Alt+Enter switch every window at once for this run; the settings
  // page shows the switch and stores it only when the player saves there.
  ScaledHost::SetModeSwitch([applyMode](DisplayMode mode) {
    CurrentSettings().fullScreen = mode == DisplayMode::FullScreen;
    applyMode(mode);
  });
  // "Ok" on the conditions page: the main window gives up the screen and its
  // sound, the race window takes them for the heat.
  InstallPages(*form1_, [this, main, race] {
    BeginRaceRecording(Use3dRace());
    if (Use3dRace()) {
      HandOver(
          *main,
          [this] {
            game.sceneMode = kSceneRace;
            form6_->Open();
          },
          [this] { form6_->hide(); });
      return;
    }
    HandOver(
        *main,
        [race] {
          SoundDevice::Instance().Open();
          race->setStartSequence(CurrentSettings().startSequence);
          race->PrepareForRace();
          race->Open();
        },
        [this] { form3Owner_->hide(); });
  });
  // "Replay race" on the results page: the race window the heat was shown in
  // runs it again from its recording; the game is put back when it hands back.
  if (auto* results = dynamic_cast<ResultsPage*>(form1_->page(TForm1::cownewsprompter))) {
    results->setReplayRace([this, main, race] {
      const bool in3d = LastRace().in3d;
      BeginRaceReplay();
      HandOver(
          *main,
          [this, race, in3d] {
            if (in3d) {
              game.sceneMode = kSceneRace;
              form6_->Open();
              return;
            }
            SoundDevice::Instance().Open();
            race->setStartSequence(CurrentSettings().startSequence);
            race->PrepareForRace();
            race->Open();
          },
          [this] {
            EndRaceReplay();
            form6_->hide();
            form3Owner_->hide();
          });
    });
  }
  // The autorun prompt's "OK": the same hand-over, for a batch of autoruns.
  form1_->mainMenu().Panel23->setOpenRaceWindow([this, main, race](int count) {
    HandOver(
        *main,
        [race, count] {
          SoundDevice::Instance().Open();
          race->PrepareForAutoruns(count);
          race->Open();
        },
        [this, main] {
          form3Owner_->hide();
          main->FormActivate();
        });
  });

  // Hot seat: the next human is named before the turn begins, unless the
  // player turned it off.
  SetTurnAnnouncer([](const std::string& text) {
    if (CurrentSettings().passMessage) ShowMessage(text);
  });
  form5_ = std::make_unique<TForm5>();
  SetHeatCycleHooks(std::make_unique<EventHooks>(*form5_));
  sceneHost->setCloseGuard([] { return LeaveGameAsked(kQuitGameQuestion); });
  QObject::connect(sceneHost, &ScaledHost::closed, sceneHost, [main] { main->Quit(); });
  form6_->setCloseGuard([] { return LeaveGameAsked(kQuitGameQuestion); },
                        [main = form1_] { main->Quit(); });
  form6_->setDataDirectory(QString::fromStdString(DataPath()));
  form6_->setBoardTexts(MeetingRaceBoard());
  form6_->setHandBack([main = form1_] {
    if (ReplayRunning()) {
      EndRaceReplay();
      main->TakeScreen();
      return;
    }
    EndRaceRecording();
    main->TakeScreen();
    if (main->Notebook->currentIndex() == TForm1::cowconditions)
      main->ShowPage(TForm1::cownewsprompter);
  });
  // "View intro", "Thanks to" and the first-run panel's OK: the 3D window
  // takes the screen in intro or credits mode and hands back to the menu.
  form6_->setIntroMusicFile(QString::fromUtf8(kIntroWaveFile));
  form6_->setIntroHandBack([main = form1_] {
    main->TakeScreen();
    main->ShowPage(TForm1::mainmenu);
    main->FormActivate();
  });
  form1_->mainMenu().setOpenSceneWindow([this, main = form1_](int mode) {
    HandOver(
        *main,
        [this, mode] {
          game.sceneMode = mode;
          form6_->Open();
        },
        [this, main] {
          form6_->hide();
          main->ShowPage(TForm1::mainmenu);
        });
  });
}

Program::~Program() {
  SetSettingsApplier({});
  SetTurnAnnouncer({});
  SetDialogPresenter(nullptr);
  SetProblemReport(nullptr);
  SetHeatCycleHooks(nullptr);  // the event window goes with this program
  ScaledHost::SetModeSwitch({});
  delete form6Owner_;
  form5_.reset();
  delete form3Owner_;
  raceWaves_.reset();
  form4_.reset();
  form2_.reset();
  delete form1_->host();
  SoundDevice::Instance().Close();
}

void Program::Start() {
  form1_->TakeScreen();
}

}  // namespace pastura
