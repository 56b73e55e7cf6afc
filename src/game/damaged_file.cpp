#include "game/damaged_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/file_io.h"

namespace pastura {

std::string DamagedName(const std::string& path, std::time_t now) {
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return path + ".damaged-" + stamp;
}

SetAside SetDamagedFileAside(const std::string& path, const FileError& error, std::time_t now) {
  SetAside result;
  const std::string problem = error.what();
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    result.message = problem + ".";  // nothing there to protect
    return result;
  }
  std::string victim = path;
  if (S_ISLNK(st.st_mode)) {
    struct stat target {};
    // A link to nothing: there is nothing to lose, a write makes the file.
    if (::stat(path.c_str(), &target) != 0) {
      result.message = problem + ".";
      return result;
    }
    // Through a link only a plain file is moved: never a device or a folder
    // somewhere else on the system.
    if (S_ISREG(target.st_mode))
      victim = ResolveLinks(path);
    else
      victim.clear();
  }

  if (victim.empty()) {
    // Not a failure to move: the game will not move what lies elsewhere on
    // the system. The link is the player's to remove.
    KeepFromWriting(path);
    result.message = problem + ". It is a link to " + ResolveLinks(path) +
                     ", which the game does not move aside, so it will not write over it; "
                     "remove the link to start afresh.";
    return result;
  }
  int moveError = EPERM;
  {
    const std::string base = DamagedName(victim, now);
    std::string name = base;
    for (int n = 2; PathTaken(name) && n < 1000; ++n) name = base + "-" + std::to_string(n);
    if (!PathTaken(name) && std::rename(victim.c_str(), name.c_str()) == 0) {
      AllowWriting(path);
      result.movedTo = name;
      result.message = problem + ". It was moved aside as " + name + ".";
      return result;
    }
    moveError = errno;
  }
  KeepFromWriting(path);
  result.message = problem + ". It could not be moved aside (" + std::strerror(moveError) +
                   "), so the game will not write over it.";
  return result;
}

}  // namespace pastura
