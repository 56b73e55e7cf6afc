// Whole-file reads and the write that either replaces a file or leaves it be.
#include "game/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "file_fixture.h"

namespace pastura {
namespace {

using FileIo = testing::FileTest;

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileError& e) {
    return e.what();
  }
  return "no error";
}

TEST_F(FileIo, ReadErrorsNameTheFileAndTheFault) {
  Spill("three", {1, 2, 3});
  std::filesystem::create_directory("folder");
  EXPECT_EQ(ErrorOf([] { ReadWholeFile("missing.dat", 1); }), "missing.dat: file not found");
  EXPECT_EQ(ErrorOf([] { ReadWholeFile("three", 4); }), "three: is 3 bytes, expected at least 4");
  EXPECT_EQ(ErrorOf([] { ReadWholeFile("folder", 0); }), "folder: is not a regular file");
  EXPECT_EQ(ReadWholeFile("three", 3), (Bytes{1, 2, 3}));
}

TEST_F(FileIo, WriteReplacesTheFileAndKeepsItsPermissions) {
  Spill("f.dat", Bytes(100, 7));
  ::chmod("f.dat", 0640);
  WriteFileAtomically("f.dat", Bytes{9, 8});
  EXPECT_EQ(Slurp("f.dat"), (Bytes{9, 8}));
  struct stat st {};
  ASSERT_EQ(::stat("f.dat", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"f.dat"}));
}

TEST_F(FileIo, FailedWritesLeaveTheOldFileAndNoTemporary) {
  Spill("old.dat", Bytes(50, 1));
  ::chmod("old.dat", 0444);
  EXPECT_EQ(ErrorOf([] { WriteFileAtomically("old.dat", Bytes(10, 2)); }),
            "old.dat: is write-protected");
  EXPECT_EQ(ErrorOf([] {
              WriteFileAtomically("nowhere/new.dat", Bytes(10, 2));
            }).rfind("nowhere/new.dat: cannot create a temporary file in nowhere", 0),
            0u);
  ::chmod("old.dat", 0644);

  // A disk that fills up half-way: the file size limit makes the write fail.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const std::string error = ErrorOf([] { WriteFileAtomically("old.dat", Bytes(6200, 2)); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error.rfind("old.dat: cannot write", 0), 0u) << error;

  EXPECT_EQ(Slurp("old.dat"), Bytes(50, 1));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"old.dat"}));
}

}  // namespace
}  // namespace pastura
