#include "shell/program.h"

#include "game/services.h"
#include "meeting/game_pages.h"
#include "platform/asset_catalog.h"
#include "platform/scaled_host.h"
#include "platform/sdl_sound.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/other_windows.h"

#if __has_include("race/race2d_window.h")
#include "race/race2d_host.h"
#include "race/race2d_window.h"
#define PASTURA_HAS_RACE2D 1
#endif

namespace pastura {

Program::Program(const CommandLine& commandLine) {
  form1_ = new TForm1(commandLine);
  form2_ = std::make_unique<TForm2>();
  form4_ = std::make_unique<TForm4>();
  SetDialogPresenter(std::make_unique<WindowDialogPresenter>(*form2_, *form4_));

  raceWaves_ = std::make_unique<SdlWaveList>(kRaceWaveFolder, RaceWaveList());
#ifdef PASTURA_HAS_RACE2D
  TForm1* main = form1_;
  auto* race = new TForm3(*raceWaves_, [main](TForm3::HandBack to) {
    main->TakeScreen();
    main->ShowPage(to == TForm3::HandBack::MainMenu ? TForm1::mainmenu : TForm1::cownewsprompter);
  });
  form3Owner_ = HostRaceWindow(*race, commandLine);
  form3_ = race;
  // "Ok" on the conditions page: the main window gives up the screen and its
  // sound, the race window takes them for the heat.
  InstallGamePages(*form1_, [main, race] {
    main->ReleaseScreen();
    SoundDevice::Instance().Open();
    race->PrepareForRace();
    race->Open();
  });
#else
  auto* race = new QWidget;
  race->setObjectName(QStringLiteral("TForm3"));
  race->setWindowTitle(QStringLiteral("Pastura 3"));
  race->setFixedSize(640, 480);
  form3_ = race;
  form3Owner_ = race;
  InstallGamePages(*form1_, {});
#endif

  form5_ = std::make_unique<TForm5>();
  form6_ = std::make_unique<TForm6>();
}

Program::~Program() {
  SetDialogPresenter(nullptr);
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
