#include "shell/start_up.h"

#include <filesystem>
#include <system_error>

#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/services.h"
#include "game/state.h"

namespace pastura {

std::string startDirectory;

std::optional<std::string> InitialiseGameAtStartUp() {
  std::error_code error;
  startDirectory = std::filesystem::current_path(error).string();
  game.autorunMode = false;
  game.doubleUpHeat = false;
  game.lastHeatKnown = false;
  game.gameLoaded = false;
  game.currentHeat = 0;
  Reseed();
  FillConditionTexts();
  std::optional<std::string> problem = StartUpRegistry();
  currentSoundName.clear();
  return problem;
}

bool EnsureSaveFile() {
  std::error_code error;
  if (std::filesystem::exists(kSaveFileName, error)) return false;
  CreateSaveFile();
  return true;
}

bool IntroUnpacked() {
  std::error_code error;
  return std::filesystem::exists(kIntroWaveFile, error);
}

bool MainMenuOnActivation(const CommandLine& commandLine) {
  return commandLine.ignoreIntro || IntroUnpacked();
}

}  // namespace pastura
