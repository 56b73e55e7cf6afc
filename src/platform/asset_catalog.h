// The built-in sounds and pictures the windows carry, by list. The files live
// in assets/ and are compiled in as Qt resources under the paths given here;
// the asset test walks these lists to check that every one is there.
#pragma once

#include <span>
#include <string_view>

namespace pastura {

struct WaveEntry {
  std::string_view name;
  bool looped;
};

struct PictureEntry {
  std::string_view name;
  int width;
  int height;
  bool transparent;  // black (or the colour at pixel 1,1) shows the picture behind
};

// Resource folders: a wave `n` of a list is ":/<folder>/<n>.wav", a picture
// ":/<folder>/<n>.png".
inline constexpr std::string_view kMainWaveFolder = "waves/main";
inline constexpr std::string_view kRaceWaveFolder = "waves/race2d";
inline constexpr std::string_view kSceneWaveFolder = "waves/scene3d";
inline constexpr std::string_view kRacePictureFolder = "pictures/race2d";
inline constexpr std::string_view kScenePictureFolder = "pictures/scene3d";
inline constexpr std::string_view kShellPictureFolder = "pictures/shell";
inline constexpr std::string_view kEventPictureFolder = "pictures/events";

// The main window's wave list.
std::span<const WaveEntry> MainWaveList();
// The 2D race window's wave list.
std::span<const WaveEntry> RaceWaveList();
// The 3D window's wave list, in index order (index 0 first).
std::span<const WaveEntry> SceneWaveList();

// The tunes among the waves of every list ("babyblue", "queen", "dd"): the
// player's music level applies to them, the effects level to all others.
bool IsMusicWave(std::string_view name);

// The 2D race window's pictures ("cow1".."cow10", "backg").
std::span<const PictureEntry> RacePictureList();
// The 3D window's pictures ("cowsus", "logo", "twinkle1".."twinkle5").
std::span<const PictureEntry> ScenePictureList();
// Pictures of the main window and the event window ("about", "icon", "eventback").
std::span<const PictureEntry> ShellPictureList();

// Resource path of a wave or picture of a folder, e.g. ":/waves/main/date.wav".
std::string ResourcePath(std::string_view folder, std::string_view name, std::string_view ext);

}  // namespace pastura
