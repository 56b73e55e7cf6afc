/*
 * Reads and replaces the game's files through POSIX calls. Reads open only regular files, never
 * block on open, and check the size limits against the opened descriptor before reading with
 * pread. WriteFileAtomically writes a uniquely named temporary file next to the target and makes
 * it durable, then renames it over the target and flushes the folder. It refuses any path recorded
 * by KeepFromWriting until AllowWriting removes it. Two pieces of process-wide state are shared by
 * the writers: that set of kept paths, and the fault that tests inject through InjectWriteFault.
 */
#include "game/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <set>

namespace pastura {

namespace {

// Empty means no fault. When set, the step fails with faultError on every write until
// InjectWriteFault clears it.
std::optional<WriteStep> faultStep;
int faultError = EIO;

// Keyed by the exact path string given to KeepFromWriting, and compared against the unresolved
// path that WriteFileAtomically receives.
std::set<std::string>& KeptFiles() {
  static std::set<std::string> kept;
  return kept;
}

// A step of a write fails when a test asked it to.
int InjectedFault(WriteStep step) {
  return faultStep == step ? faultError : 0;
}

std::string SystemReason(int error) {
  std::string text = std::strerror(error);
  // Lower-cased so the reason reads naturally after "cannot write: " and similar prefixes.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  // The source is left at -1, so only one object closes the descriptor; this is what lets
  // OpenRegular return one.
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (it may flush).
  bool Close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor never closes the number again, even when the close
    // fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // Examples: "a" gives ".", "/a" gives "/", and "x/y/z" gives "x/y".
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a file that is not a regular file is, in plain words.
std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

[[noreturn]] void ThrowOpenError(const std::string& path, int error) {
  if (error == ENOENT) {
    struct stat link {};
    // ENOENT from stat on a dangling link would otherwise read as a plain missing file.
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      throw FileError(path, "is a link to a file that does not exist (" + ResolveLinks(path) + ")");
    }
    throw FileError(path, "file not found");
  }
  if (error == EACCES || error == EPERM) throw FileError(path, "cannot be read: permission denied");
  if (error == ELOOP) throw FileError(path, "is a loop of symbolic links");
  throw FileError(path, "cannot be opened: " + SystemReason(error));
}

std::string TooShort(std::uint64_t size, std::uint64_t minimumSize) {
  return "is " + std::to_string(size) + " bytes, expected at least " + std::to_string(minimumSize);
}

// Opens a regular file for reading without ever blocking, and checks its
// size against the limits before anything is read.
Descriptor OpenRegular(const std::string& path, std::uint64_t minimumSize,
                       std::uint64_t maximumSize) {
  // Look before opening: opening a device can have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) ThrowOpenError(path, errno);
  if (!S_ISREG(st.st_mode)) throw FileError(path, NotAFile(st.st_mode));
  // With O_NONBLOCK, a pipe swapped in after the stat cannot hang the open, and O_NOCTTY keeps a
  // terminal from becoming the controlling one.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) ThrowOpenError(path, errno);
  // The name may have been swapped for something else between the two looks.
  if (::fstat(fd.get(), &st) != 0) throw FileError(path, "cannot be read: " + SystemReason(errno));
  if (!S_ISREG(st.st_mode)) throw FileError(path, NotAFile(st.st_mode));
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // Both limits use the size of what was actually opened, not of what stat saw.
  if (size < minimumSize) throw FileError(path, TooShort(size, minimumSize));
  if (size > maximumSize) {
    throw FileError(path, "is " + std::to_string(size) + " bytes, more than the " +
                              std::to_string(maximumSize) + " bytes it may have");
  }
  return fd;
}

// Reads up to `size` bytes from `offset`; fewer only at the end of the file.
Bytes ReadAt(const std::string& path, int fd, std::uint64_t offset, std::size_t size) {
  Bytes bytes(size);
  std::size_t done = 0;
  while (done < size) {
    // pread leaves the file offset alone and is retried on EINTR; a return of 0 ends the loop
    // early, and the result is shrunk to what arrived.
    const ssize_t got =
        ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, "cannot be read: " + SystemReason(errno));
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Not the game's random source: a temporary's name must not use up a draw.
  static std::mt19937 engine{std::random_device{}()};
  // sizeof counts the terminating NUL, so the 62 characters are indices 0..61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix(6, 'x');
  for (char& c : suffix) c = kLetters[pick(engine)];
  return suffix;
}

constexpr const char* kTempMarker = ".tmp-";
constexpr std::size_t kSuffixLength = 6;

bool IsTemporaryOf(const std::string& entry, const std::string& base) {
  const std::string prefix = base + kTempMarker;
  // For base "save.dat" this matches only "save.dat.tmp-" followed by exactly six letters or
  // digits, the names RandomSuffix produces.
  if (entry.size() != prefix.size() + kSuffixLength || entry.compare(0, prefix.size(), prefix) != 0)
    return false;
  return std::all_of(entry.begin() + static_cast<long>(prefix.size()), entry.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

bool PathTaken(const std::string& path) {
  struct stat st {};
  // lstat, so a dangling link counts as taken; FileExists instead follows links and accepts only a
  // regular file.
  return ::lstat(path.c_str(), &st) == 0;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Bytes ReadFileRecord(const std::string& path, std::size_t offset, std::size_t size) {
  // The record's end is the minimum size, so a file too short for it is refused before anything is
  // read.
  const Descriptor fd = OpenRegular(path, offset + size, kMaxRecordFileSize);
  Bytes bytes = ReadAt(path, fd.get(), offset, size);
  // The file shrank while it was read.
  if (bytes.size() < size) throw FileError(path, TooShort(offset + bytes.size(), offset + size));
  return bytes;
}

Bytes ReadWholeFile(const std::string& path, std::size_t minimumSize, std::size_t maximumSize) {
  const Descriptor fd = OpenRegular(path, minimumSize, maximumSize);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw FileError(path, "cannot be read: " + SystemReason(errno));
  // Never more than the limit, even when the file grows while it is read.
  Bytes bytes = ReadAt(path, fd.get(), 0, static_cast<std::size_t>(st.st_size));
  RequireSize(path, bytes, minimumSize);
  return bytes;
}

void RequireSize(const std::string& path, ByteView bytes, std::size_t minimumSize) {
  if (bytes.size() < minimumSize) throw FileError(path, TooShort(bytes.size(), minimumSize));
}

std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  // The kernel's own limit on links followed in one lookup.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    // One byte beyond any expected length: a readlink that fills the buffer may be truncated, so
    // resolution stops there.
    std::vector<char> target(static_cast<std::size_t>(std::max<off_t>(st.st_size, 255)) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return current;
    std::string next(target.data(), static_cast<std::size_t>(length));
    if (next.empty()) return current;
    // A relative target is relative to the link's folder; a link named without any slash keeps the
    // target relative to the working directory.
    if (next[0] != '/') {
      const std::string folder = FolderOf(current);
      next = (current.find('/') == std::string::npos ? std::string() : folder + "/") + next;
    }
    current = next;
  }
  return current;
}

void WriteFileAtomically(const std::string& path, ByteView bytes) {
  // Checked before anything on disk is touched.
  if (KeptFiles().count(path) != 0) {
    throw FileError(path,
                    "could not be loaded nor moved aside, so it is not written over; move or "
                    "remove it, then try again");
  }
  // Through a link, the file it leads to is replaced; the link stays.
  const std::string target = ResolveLinks(path);
  mode_t mode = 0666;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) throw FileError(path, NotAFile(old.st_mode));
    // The rename would replace the file regardless of its own permissions, so the protection is
    // enforced here.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      throw FileError(path, "is write-protected");
    }
    // An existing file keeps its permission bits; a new one gets 0666 less the umask, which is
    // read by setting it and then restoring it (umask 022 gives 0644).
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  const std::string folder = FolderOf(target);
  std::string temp;
  int openError = InjectedFault(WriteStep::Open);
  int raw = -1;
  // Up to 100 fresh names are tried while EEXIST persists; any other error stops the loop, and an
  // injected Open fault skips it entirely so raw stays -1.
  for (int attempt = 0; attempt < 100 && openError == 0; ++attempt) {
    temp = target + kTempMarker + RandomSuffix();
    // Created private with O_EXCL; fchmod gives the final mode before the rename, so the target
    // never appears with other permissions.
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
    if (raw >= 0) break;
    if (errno != EEXIST) openError = errno;
  }
  Descriptor fd(raw);
  if (fd.get() < 0) {
    throw FileError(path, "cannot create a temporary file in " + folder + ": " +
                              SystemReason(openError != 0 ? openError : EEXIST));
  }

  // Every failure up to the rename removes the temporary file and leaves the target untouched.
  auto fail = [&](const std::string& what, int error) {
    ::unlink(temp.c_str());
    throw FileError(path, what + ": " + SystemReason(error));
  };

  std::size_t done = 0;
  if (const int error = InjectedFault(WriteStep::Write)) fail("cannot write", error);
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      fail("cannot write", errno);
    }
    done += static_cast<std::size_t>(put);
  }
  if (::fchmod(fd.get(), mode) != 0) fail("cannot set permissions", errno);
  if (const int error = InjectedFault(WriteStep::Flush)) fail("cannot flush to disk", error);
  // The data is synced and the descriptor closed (which may report a deferred write error) before
  // the name points at the new file.
  if (::fsync(fd.get()) != 0) fail("cannot flush to disk", errno);
  if (!fd.Close()) fail("cannot flush to disk", errno);
  if (const int error = InjectedFault(WriteStep::Rename)) fail("cannot replace", error);
  // The temporary file is in the target's folder, so the rename replaces the target in one step.
  if (::rename(temp.c_str(), target.c_str()) != 0) fail("cannot replace", errno);

  // Make the rename itself durable. The new file is in place by now, so a
  // failure says so rather than claiming the old content is kept.
  int syncError = InjectedFault(WriteStep::FolderSync);
  if (syncError == 0) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // errno here comes from whichever of open or fsync failed.
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) syncError = errno;
    // Some file systems cannot sync a folder at all; that is no fault.
    if (syncError == EINVAL || syncError == EROFS) syncError = 0;
  }
  if (syncError != 0) {
    throw FileError(path, "was written, but its folder could not be flushed to disk (" +
                              SystemReason(syncError) +
                              "); the new content may be lost if the power fails now");
  }
}

// Returns an open descriptor that the caller owns and must close. The file is created with 0644
// next to the path as given, without resolving links; on failure the name is cleared and a
// FileError is thrown.
int CreateTemporaryFor(const std::string& path, std::string& temporary) {
  int error = EEXIST;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + kTempMarker + RandomSuffix();
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    error = errno;
    if (error != EEXIST) break;
  }
  temporary.clear();
  throw FileError(
      path, "cannot create a temporary file in " + FolderOf(path) + ": " + SystemReason(error));
}

// For each file, the folder its links lead to is scanned for that name's temporaries. Unreadable
// folders are skipped, and the full paths actually removed are returned.
std::vector<std::string> RemoveLeftoverTemporaries(const std::vector<std::string>& files) {
  std::vector<std::string> removed;
  for (const std::string& file : files) {
    const std::string target = ResolveLinks(file);
    const std::string folder = FolderOf(target);
    const std::string base = BaseName(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) continue;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
      if (IsTemporaryOf(entry->d_name, base)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    // The names are collected first and unlinked only after closedir, so the folder is not changed
    // while it is being read.
    for (const std::string& name : names) {
      // A target without a slash lies in the working directory, so the bare name is used.
      const std::string full = target.find('/') == std::string::npos ? name : folder + "/" + name;
      struct stat st {};
      // Only plain files the game could have made; never a folder or a link.
      if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0)
        removed.push_back(full);
    }
  }
  return removed;
}

void KeepFromWriting(const std::string& path) {
  KeptFiles().insert(path);
}

void AllowWriting(const std::string& path) {
  KeptFiles().erase(path);
}

void InjectWriteFault(std::optional<WriteStep> step, int error) {
  // Passing nullopt as the step clears the fault; the error is used only while a step is set.
  faultStep = step;
  faultError = error;
}

}  // namespace pastura
