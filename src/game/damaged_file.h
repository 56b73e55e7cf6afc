// A game file that cannot be loaded is never written over: before the game
// makes a fresh one in its place, the damaged one is moved aside as
// "<name>.damaged-<date-time>", where the player can still find it.
#pragma once

#include <ctime>
#include <string>

#include "game/file_error.h"

namespace pastura {

// What became of a damaged file.
struct SetAside {
  // The name it was moved to; empty when nothing was moved (nothing there to
  // move, or the move failed).
  std::string movedTo;
  // The message for the player: the load error, then what became of the file.
  std::string message;
};

// Moves the file at `path` aside after `error` kept it from loading. Through a
// symbolic link the file the link leads to is moved, so the link stays and a
// fresh file is later written through it. When the file cannot be moved, it is
// kept from writing (KeepFromWriting) and the message says so. `now` names the
// copy; callers pass std::time(nullptr).
SetAside SetDamagedFileAside(const std::string& path, const FileError& error, std::time_t now);

// "<name>.damaged-YYYYMMDD-HHMMSS" in local time.
std::string DamagedName(const std::string& path, std::time_t now);

}  // namespace pastura
