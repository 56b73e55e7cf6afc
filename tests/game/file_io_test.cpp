// Whole-file reads and the write that either replaces a file or leaves it be.
#include "game/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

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
  EXPECT_EQ(ErrorOf([] { ReadWholeFile("folder", 0); }), "folder: is a folder, not a file");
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

// Each step of a whole-file write fails in turn, as a full or broken disk
// would make it: the old file stays whole, nothing is left behind and the
// error names the file and the step. Only a failed folder sync comes after
// the new file is in place, and its message says so.
TEST_F(FileIo, EveryFailingStepOfAWriteIsReportedAndKeepsTheOldFile) {
  struct Case {
    WriteStep step;
    const char* message;
    bool replaced;
  };
  const Case cases[] = {
      {WriteStep::Open, "f.dat: cannot create a temporary file in .: no space left on device",
       false},
      {WriteStep::Write, "f.dat: cannot write: no space left on device", false},
      {WriteStep::Flush, "f.dat: cannot flush to disk: no space left on device", false},
      {WriteStep::Rename, "f.dat: cannot replace: no space left on device", false},
      {WriteStep::FolderSync,
       "f.dat: was written, but its folder could not be flushed to disk (no space left on "
       "device); the new content may be lost if the power fails now",
       true},
  };
  for (const Case& c : cases) {
    Spill("f.dat", Bytes(50, 1));
    InjectWriteFault(c.step, ENOSPC);
    const std::string error = ErrorOf([] { WriteFileAtomically("f.dat", Bytes(20, 2)); });
    InjectWriteFault(std::nullopt);
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(Slurp("f.dat"), c.replaced ? Bytes(20, 2) : Bytes(50, 1)) << c.message;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"f.dat"})) << c.message;
  }
}

TEST_F(FileIo, TemporariesAreNamedAfterTheFileAndOnlyThoseAreCleanedUp) {
  // A write killed after its temporary was made: the rename never happens.
  InjectWriteFault(WriteStep::Rename);
  ErrorOf([] { WriteFileAtomically("f.dat", Bytes(3, 3)); });
  InjectWriteFault(std::nullopt);
  EXPECT_EQ(Entries(), std::vector<std::string>{}) << "a failed write removes its own temporary";

  std::filesystem::create_directory("sub");
  Spill("sub/f.dat.tmp-a1B2c3", {1});
  Spill("sub/f.dat.tmp-a1B2c", {1});
  Spill("sub/g.dat.tmp-a1B2c3", {1});
  std::filesystem::create_directory("sub/f.dat.tmp-folder");
  EXPECT_EQ(RemoveLeftoverTemporaries({"sub/f.dat"}),
            std::vector<std::string>{"sub/f.dat.tmp-a1B2c3"});
  EXPECT_TRUE(std::filesystem::exists("sub/f.dat.tmp-a1B2c"));
  EXPECT_TRUE(std::filesystem::exists("sub/g.dat.tmp-a1B2c3"));
  EXPECT_TRUE(std::filesystem::is_directory("sub/f.dat.tmp-folder"));
}

TEST_F(FileIo, AWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
  std::filesystem::create_directory("real");
  Spill("real/f.dat", Bytes(5, 1));
  std::filesystem::create_symlink("real/f.dat", "hop.dat");
  std::filesystem::create_symlink("hop.dat", "f.dat");  // a link to a link
  WriteFileAtomically("f.dat", Bytes{4, 5, 6});
  EXPECT_TRUE(std::filesystem::is_symlink("f.dat"));
  EXPECT_TRUE(std::filesystem::is_symlink("hop.dat"));
  EXPECT_EQ(Slurp("real/f.dat"), (Bytes{4, 5, 6}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"f.dat", "hop.dat", "real"}));

  // A dangling link gets its target made.
  std::filesystem::create_symlink("real/new.dat", "new.dat");
  WriteFileAtomically("new.dat", Bytes{7});
  EXPECT_TRUE(std::filesystem::is_symlink("new.dat"));
  EXPECT_EQ(Slurp("real/new.dat"), (Bytes{7}));
}

TEST_F(FileIo, AFileKeptFromWritingIsNeverReplaced) {
  Spill("f.dat", Bytes(5, 1));
  KeepFromWriting("f.dat");
  EXPECT_EQ(ErrorOf([] {
              WriteFileAtomically("f.dat", Bytes(2, 2));
            }).rfind("f.dat: could not be loaded", 0),
            0u);
  AllowWriting("f.dat");
  EXPECT_EQ(Slurp("f.dat"), Bytes(5, 1));
  WriteFileAtomically("f.dat", Bytes(2, 2));
  EXPECT_EQ(Slurp("f.dat"), Bytes(2, 2));
}

TEST_F(FileIo, RecordsAreReadWithinTheirBoundsOnly) {
  Bytes bytes(100);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  Spill("r.dat", bytes);
  EXPECT_EQ(ReadFileRecord("r.dat", 10, 3), (Bytes{10, 11, 12}));
  EXPECT_EQ(ErrorOf([] { ReadFileRecord("r.dat", 90, 20); }),
            "r.dat: is 100 bytes, expected at least 110");
  // A huge sparse file is refused from its size alone, before anything is read.
  { std::ofstream out("huge.dat", std::ios::binary); }
  std::filesystem::resize_file("huge.dat", std::uint64_t{64} << 30);
  EXPECT_EQ(ErrorOf([] { ReadFileRecord("huge.dat", 0, 6200); }),
            "huge.dat: is 68719476736 bytes, more than the 1048576 bytes it may have");
  EXPECT_EQ(ErrorOf([] { ReadWholeFile("r.dat", 0, 99); }),
            "r.dat: is 100 bytes, more than the 99 bytes it may have");
}

}  // namespace
}  // namespace pastura
