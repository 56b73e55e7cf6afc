// Where an installed game finds its data and keeps the player's files. A game
// started from <prefix>/bin with <prefix>/share/pastura3/data beside it keeps
// pastura.dat, pastura.sav and its autosave in $XDG_DATA_HOME/pastura3/ (by
// default ~/.local/share/pastura3/) and works there: data/ in that folder
// holds a link to every shipped picture, sound and mesh, beside the player's
// own pictures, which take the place of a shipped one of the same name. A
// game started from a build tree (scripts/play.sh) is not installed and works
// in its working directory as always.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pastura {

struct InstallLayout {
  std::filesystem::path shareData;   // <prefix>/share/pastura3/data
  std::filesystem::path userFolder;  // $XDG_DATA_HOME/pastura3
};

// The layout of a program in `programFolder`, or nullopt when it is not an
// installed one. `xdgDataHome` and `home` are the environment's values (null
// when unset); an XDG_DATA_HOME that is not absolute is ignored, as the base
// directory rules ask.
std::optional<InstallLayout> FindInstallLayout(const std::string& programFolder,
                                               const char* xdgDataHome, const char* home);

// Makes the user folder and its data/, links every shipped file that data/
// does not hold (and mends links into another install), then makes the user
// folder the working directory. The player's own files are never touched.
// Throws FileError naming the folder that could not be made or entered.
void EnterUserFolder(const InstallLayout& layout);

}  // namespace pastura
