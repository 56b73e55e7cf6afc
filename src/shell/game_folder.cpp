#include "shell/game_folder.h"

#include "game/services.h"

namespace pastura {

GameFolderLock::GameFolderLock(const QString& file) : lock_(file) {
  // A game may run for hours: only a lock whose process is gone is stale,
  // never one that is merely old.
  lock_.setStaleLockTime(0);
}

bool GameFolderLock::TryLock() {
  return lock_.tryLock(0);
}

bool ClaimGameFolder(GameFolderLock& lock) {
  if (lock.TryLock()) return true;
  ShowMessage(kAlreadyRunningText);
  return false;
}

}  // namespace pastura
