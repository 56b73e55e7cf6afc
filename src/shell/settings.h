// The player's settings: sound levels, full screen, the 3D race, the start
// sequence and the hot-seat message. They are kept with QSettings in the
// user's configuration folder (pastura3/pastura3.conf there), never in the
// game's own files, and the program reads them once at start-up.
#pragma once

#include <functional>

namespace pastura {

struct GameSettings {
  int effectsVolume = 100;  // percent of each wave's own volume
  int musicVolume = 100;
  bool effectsMuted = false;
  bool musicMuted = false;
  bool fullScreen = true;  // "-window" on the command line still starts in a window
  bool use3dRace = false;  // "Use 3d race engine"
  bool startSequence = true;
  bool passMessage = true;  // "Pass to <name>" before each human's turn
  bool operator==(const GameSettings&) const = default;

  int EffectsLevel() const { return effectsMuted ? 0 : effectsVolume; }
  int MusicLevel() const { return musicMuted ? 0 : musicVolume; }
};

// Reads the stored settings; what is missing or out of range takes its default.
GameSettings ReadGameSettings();
void WriteGameSettings(const GameSettings& settings);

// The settings of this run: read at start-up, changed by the settings page.
GameSettings& CurrentSettings();

// What makes a change take effect at once (sound levels, full screen); the
// program installs it. ChangeSettings stores the new settings, keeps them as
// the current ones and runs it.
using SettingsApplier = std::function<void(const GameSettings&)>;
void SetSettingsApplier(SettingsApplier apply);
void ChangeSettings(const GameSettings& settings);

}  // namespace pastura
