#include "shell/install_layout.h"

#include <system_error>

#include "game/file_error.h"

namespace pastura {

namespace fs = std::filesystem;

std::optional<InstallLayout> FindInstallLayout(const std::string& programFolder,
                                               const char* xdgDataHome, const char* home) {
  const fs::path bin(programFolder);
  if (bin.filename() != "bin") return std::nullopt;
  std::error_code error;
  const fs::path share = bin.parent_path() / "share" / "pastura3" / "data";
  if (!fs::is_directory(share, error)) return std::nullopt;
  fs::path base;
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    base = xdgDataHome;
  } else if (home && fs::path(home).is_absolute()) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return std::nullopt;
  }
  return InstallLayout{share, base / "pastura3"};
}

void EnterUserFolder(const InstallLayout& layout) {
  const fs::path data = layout.userFolder / "data";
  std::error_code error;
  fs::create_directories(data, error);
  if (error) throw FileError(data.string(), "cannot be made: " + error.message());
  for (const fs::directory_entry& entry : fs::directory_iterator(layout.shareData, error)) {
    if (!entry.is_regular_file(error)) continue;
    const fs::path link = data / entry.path().filename();
    const fs::file_status status = fs::symlink_status(link, error);
    if (fs::exists(status)) {
      if (!fs::is_symlink(status)) continue;  // the player's own file
      if (fs::read_symlink(link, error) == entry.path()) continue;
      fs::remove(link, error);
    }
    // A link that cannot be made leaves that file missing, which the game
    // reports where it needs it; the rest still works.
    fs::create_symlink(entry.path(), link, error);
  }
  fs::current_path(layout.userFolder, error);
  if (error) throw FileError(layout.userFolder.string(), "cannot be entered: " + error.message());
}

}  // namespace pastura
