// A file that cannot be loaded is moved aside before anything replaces it.
#include "game/damaged_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file_fixture.h"
#include "game/file_io.h"

namespace pastura {
namespace {

using DamagedFile = testing::FileTest;

// 12 December 2026, 20:45:01 in whatever zone the test runs: the name is
// built from the same local time.
constexpr std::time_t kNow = 1797108301;

// The pre-existing file at the exact dated name forces SetDamagedFileAside to look for the next
// free name instead of overwriting it. The expected result is that name with "-2" appended.
TEST_F(DamagedFile, IsMovedAsideUnderItsDateAndTheMessageSaysWhere) {
  Spill("pastura.dat", Bytes(7, 7));
  const std::string aside = DamagedName("pastura.dat", kNow);
  // rfind with position 0 matches only at the start, so this is a prefix test. The digits the
  // local zone may change are left out of the prefix and covered only by the length check below.
  EXPECT_EQ(aside.rfind("pastura.dat.damaged-2026121", 0), 0u) << aside;
  EXPECT_EQ(aside.size(), std::string("pastura.dat.damaged-20261212-204501").size());
  Spill(aside, {1});  // an earlier copy of the same second is kept too

  const SetAside result =
      SetDamagedFileAside("pastura.dat", FileError("pastura.dat", "is 7 bytes"), kNow);
  EXPECT_EQ(result.movedTo, aside + "-2");
  // The message is the FileError text, then a full stop, then the name the file now has.
  EXPECT_EQ(result.message, "pastura.dat: is 7 bytes. It was moved aside as " + aside + "-2.");
  EXPECT_EQ(Slurp(aside + "-2"), Bytes(7, 7));
  EXPECT_EQ(Slurp(aside), Bytes{1});
  // With the original path gone, the write on the next line is expected to succeed and must not
  // throw.
  EXPECT_FALSE(std::filesystem::exists("pastura.dat"));
  WriteFileAtomically("pastura.dat", Bytes{2});  // the fresh file may now be written
}

// The link is resolved before moving, so the dated name is built from the target path under
// "real/". The link itself is left in place, so a later write through it lands in the target.
TEST_F(DamagedFile, ThroughALinkTheTargetMovesAndTheLinkStays) {
  std::filesystem::create_directory("real");
  Spill("real/pastura.sav", Bytes(3, 3));
  std::filesystem::create_symlink("real/pastura.sav", "pastura.sav");
  const SetAside result = SetDamagedFileAside("pastura.sav", FileError("pastura.sav", "x"), kNow);
  EXPECT_EQ(result.movedTo, DamagedName("real/pastura.sav", kNow));
  EXPECT_EQ(Slurp(result.movedTo), Bytes(3, 3));
  EXPECT_TRUE(std::filesystem::is_symlink("pastura.sav"));
  WriteFileAtomically("pastura.sav", Bytes{9});
  EXPECT_EQ(Slurp("real/pastura.sav"), Bytes{9});
}

// The folder is made read-only, so the rename cannot happen. The user object drops root only until
// the closing brace, which comes before the folder is made writable again.
TEST_F(DamagedFile, OneThatCannotBeMovedIsNeverWrittenOver) {
  std::filesystem::create_directory("locked");
  Spill("locked/pastura.dat", Bytes(7, 7));
  ::chmod("locked", 0555);
  SetAside result;
  {
    const auto user = OrdinaryUser();
    result =
        SetDamagedFileAside("locked/pastura.dat", FileError("locked/pastura.dat", "bad"), kNow);
  }
  // An empty movedTo means nothing was moved. The message then carries the system's error text in
  // parentheses.
  EXPECT_TRUE(result.movedTo.empty());
  EXPECT_EQ(result.message,
            "locked/pastura.dat: bad. It could not be moved aside (Permission denied), so the "
            "game will not write over it.");
  EXPECT_THROW(WriteFileAtomically("locked/pastura.dat", Bytes{1}), FileError);
  ::chmod("locked", 0755);
  AllowWriting("locked/pastura.dat");
  EXPECT_EQ(Slurp("locked/pastura.dat"), Bytes(7, 7));
}

// One link points at a device and one points at nothing. Neither is moved, but only the device
// link gets the longer refusal message and a write that throws.
TEST_F(DamagedFile, ALinkToADeviceOrToNothingIsLeftAlone) {
  std::filesystem::create_symlink("/dev/null", "pastura.dat");
  std::filesystem::create_symlink("gone", "pastura.sav");
  const SetAside device = SetDamagedFileAside("pastura.dat", FileError("pastura.dat", "x"), kNow);
  EXPECT_TRUE(device.movedTo.empty());
  EXPECT_EQ(device.message,
            "pastura.dat: x. It is a link to /dev/null, which the game does not move aside, so it "
            "will not write over it; remove the link to start afresh.");
  EXPECT_THROW(WriteFileAtomically("pastura.dat", Bytes{1}), FileError);
  // The device is still there, so it was not renamed aside.
  EXPECT_TRUE(std::filesystem::exists("/dev/null"));
  AllowWriting("pastura.dat");
  const SetAside nothing = SetDamagedFileAside("pastura.sav", FileError("pastura.sav", "x"), kNow);
  EXPECT_TRUE(nothing.movedTo.empty());
  // A dangling link has nothing behind it to move, so the message is just the error and a full
  // stop.
  EXPECT_EQ(nothing.message, "pastura.sav: x.");
  // No dated copy was created; only the two links remain.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"pastura.dat", "pastura.sav"}));
}

}  // namespace
}  // namespace pastura
