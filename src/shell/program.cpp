#include "shell/program.h"

#include <QCheckBox>

#include "events/event_hooks.h"
#include "events/event_window.h"
#include "game/services.h"
#include "meeting/game_pages.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/results_page.h"
#include "platform/asset_catalog.h"
#include "platform/scaled_host.h"
#include "platform/sdl_sound.h"
#include "race/race2d_host.h"
#include "race/race2d_window.h"
#include "race/race3d_run.h"
#include "race/race3d_window.h"
#include "race/race_replay.h"
#include "shell/dialogs.h"
#include "shell/main_menu_page.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

namespace pastura {

namespace {
// The in-game menu's "Use 3d race engine" box (hidden, unchecked) picks the
// 3D window for the heat.
bool Use3dRace(TForm1& main) {
  auto* menu = dynamic_cast<InGameMenuPage*>(main.page(TForm1::ingamemenu));
  return menu && menu->use3dbox->isChecked();
}
}  // namespace

Program::Program(const CommandLine& commandLine) {
  form1_ = new TForm1(commandLine);
  form2_ = std::make_unique<TForm2>();
  form4_ = std::make_unique<TForm4>();
  SetDialogPresenter(std::make_unique<WindowDialogPresenter>(*form2_, *form4_));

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
  form3Owner_ = HostRaceWindow(*race, commandLine);
  form3_ = race;
  // "Ok" on the conditions page: the main window gives up the screen and its
  // sound, the race window takes them for the heat.
  InstallGamePages(*form1_, [this, main, race] {
    main->ReleaseScreen();
    BeginRaceRecording(Use3dRace(*main));
    if (Use3dRace(*main)) {
      sceneMode = kSceneRace;
      form6_->Open();
      return;
    }
    SoundDevice::Instance().Open();
    race->PrepareForRace();
    race->Open();
  });
  // "Replay race" on the results page: the race window the heat was shown in
  // runs it again from its recording; the game is put back when it hands back.
  if (auto* results = dynamic_cast<ResultsPage*>(form1_->page(TForm1::cownewsprompter))) {
    results->setReplayRace([this, main, race] {
      const bool in3d = LastRace().in3d;
      BeginRaceReplay();
      main->ReleaseScreen();
      try {
        if (in3d) {
          sceneMode = kSceneRace;
          form6_->Open();
        } else {
          SoundDevice::Instance().Open();
          race->PrepareForRace();
          race->Open();
        }
      } catch (...) {
        EndRaceReplay();
        main->TakeScreen();
        throw;
      }
    });
  }
  // The autorun prompt's "OK": the same hand-over, for a batch of autoruns.
  form1_->mainMenu().Panel23->setOpenRaceWindow([main, race](int count) {
    main->ReleaseScreen();
    SoundDevice::Instance().Open();
    race->PrepareForAutoruns(count);
    race->Open();
  });

  form5_ = std::make_unique<TForm5>();
  SetHeatCycleHooks(std::make_unique<EventHooks>(*form5_));
  form6_ = std::make_unique<TForm6>();
  form6_->setDataDirectory(QString::fromStdString(DataPath()));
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
    main->ReleaseScreen();
    sceneMode = mode;
    form6_->Open();
  });
}

Program::~Program() {
  SetDialogPresenter(nullptr);
  SetHeatCycleHooks(nullptr);  // the event window goes with this program
  form6_.reset();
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
