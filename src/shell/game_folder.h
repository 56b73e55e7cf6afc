// One game per folder: a running game holds pastura.lock in its working
// directory. A second start there is refused before it reads or writes any
// of the game's files. A lock left by a game that crashed is stale (its
// process is gone) and is taken over.
#pragma once

#include <QLockFile>
#include <QString>

namespace pastura {

inline constexpr const char* kGameLockFileName = "pastura.lock";
inline constexpr const char* kAlreadyRunningText =
    "Pastura 3 is already running in this folder. Play on in that window, or close it "
    "first.";

class GameFolderLock {
 public:
  explicit GameFolderLock(const QString& file = QString::fromLatin1(kGameLockFileName));
  // One attempt, no waiting. False while another live process holds the lock.
  bool TryLock();
  bool IsLocked() const { return lock_.isLocked(); }

 private:
  QLockFile lock_;
};

// Takes the folder for this game. When another running game holds it, says
// so with the information dialog and returns false: the caller then exits
// without touching any file.
bool ClaimGameFolder(GameFolderLock& lock);

}  // namespace pastura
