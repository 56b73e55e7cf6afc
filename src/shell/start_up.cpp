#include "shell/start_up.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "game/damaged_file.h"
#include "game/file_io.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/services.h"
#include "game/state.h"
#include "meeting/game_session.h"

namespace pastura {

std::optional<std::string> InitialiseGameAtStartUp() {
  std::error_code error;
  game.startDirectory = std::filesystem::current_path(error).string();
  game.autorunMode = false;
  game.doubleUpHeat = false;
  game.lastHeatKnown = false;
  game.gameLoaded = false;
  game.currentHeat = 0;
  Reseed();
  FillConditionTexts();
  // A save killed half-way leaves its temporary behind; nothing else uses it.
  RemoveLeftoverTemporaries({kRegistryFileName, kSaveFileName, kAutosaveFileName, kIntroWaveFile});
  std::optional<std::string> problem = StartUpRegistry();
  game.currentSoundName.clear();
  return problem;
}

bool EnsureSaveFile(std::string* problem) {
  if (PathTaken(kSaveFileName)) {
    try {
      // The five slots must be there, in a regular file; a slot's own content
      // is checked when it is loaded.
      ReadFileRecord(kSaveFileName, 0, kSaveFileSize);
      return false;
    } catch (const FileError& error) {
      const SetAside aside = SetDamagedFileAside(kSaveFileName, error, std::time(nullptr));
      if (PathTaken(kSaveFileName) && aside.movedTo.empty()) {
        // Still there and kept from writing: nothing is made in its place.
        if (problem) *problem = aside.message;
        return false;
      }
      if (problem) *problem = aside.message + " A new save file with five empty slots was made.";
    }
  }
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
