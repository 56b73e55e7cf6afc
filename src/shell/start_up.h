// What the main window does to the game state and the working directory when
// it is created and when it becomes active. Plain logic: the window calls it
// and shows what it reports.
#pragma once

#include <optional>
#include <string>

#include "platform/command_line.h"

namespace pastura {

// The intro music and its unpacked form, relative to the working directory.
inline constexpr const char* kIntroMusicFile = "data/intro.mp3";
inline constexpr const char* kIntroWaveFile = "data/intro.wav";

// Flags cleared, generator re-seeded, condition texts filled, temporaries
// left by a killed save removed, registry and
// high scores loaded (or made fresh), game.currentSoundName emptied. When
// pastura.dat could not be read the returned text says why; the game then
// goes on with a fresh registry.
std::optional<std::string> InitialiseGameAtStartUp();

// Creates pastura.sav with five empty slots when it does not exist. Returns
// whether it was created. A pastura.sav that cannot be read (too short, not a
// regular file) is moved aside as pastura.sav.damaged-<date-time> first, and
// `problem` says so; when it cannot be moved it is left as it is.
bool EnsureSaveFile(std::string* problem = nullptr);

// True once the intro music has been unpacked (the sign that the first run is done).
bool IntroUnpacked();

// On activation the main menu shows once the intro is unpacked or "-ignore"
// was given; the first-run panel otherwise.
bool MainMenuOnActivation(const CommandLine& commandLine);

}  // namespace pastura
