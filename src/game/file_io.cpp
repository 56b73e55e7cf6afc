#include "game/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace pastura {

namespace {

std::string SystemReason(int error) {
  return std::strerror(error);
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
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (it may flush).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Bytes ReadWholeFile(const std::string& path, std::size_t minimumSize) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    if (error == ENOENT) throw FileError(path, "file not found");
    throw FileError(path, "cannot open: " + SystemReason(error));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw FileError(path, "cannot read: " + SystemReason(errno));
  if (!S_ISREG(st.st_mode)) throw FileError(path, "is not a regular file");

  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, "cannot read: " + SystemReason(errno));
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  RequireSize(path, bytes, minimumSize);
  return bytes;
}

void RequireSize(const std::string& path, ByteView bytes, std::size_t minimumSize) {
  if (bytes.size() < minimumSize) {
    throw FileError(path, "is " + std::to_string(bytes.size()) + " bytes, expected at least " +
                              std::to_string(minimumSize));
  }
}

void WriteFileAtomically(const std::string& path, ByteView bytes) {
  mode_t mode = 0666;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) throw FileError(path, "is not a regular file");
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      throw FileError(path, "is write-protected");
    }
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  std::string temp = path + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  Descriptor fd(::mkstemp(name.data()));
  if (fd.get() < 0) {
    throw FileError(
        path, "cannot create a temporary file in " + FolderOf(path) + ": " + SystemReason(errno));
  }
  temp.assign(name.data());

  auto fail = [&](const std::string& what, int error) {
    ::unlink(temp.c_str());
    throw FileError(path, what + ": " + SystemReason(error));
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      fail("cannot write", errno);
    }
    done += static_cast<std::size_t>(put);
  }
  if (::fchmod(fd.get(), mode) != 0) fail("cannot set permissions", errno);
  if (::fsync(fd.get()) != 0) fail("cannot flush", errno);
  if (!fd.Close()) fail("cannot close", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot replace", errno);

  // Make the rename itself durable; a failure here leaves the new file in place.
  Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace pastura
