// Name files: the 60 cow records, 5760 bytes.
#include "game/name_file.h"

#include <gtest/gtest.h>

#include "file_fixture.h"
#include "game/file_io.h"
#include "game/registry_file.h"

namespace pastura {
namespace {

using NameFile = testing::FileTest;

TEST_F(NameFile, ReadsAndWritesEveryByteOfTheCows) {
  const Bytes bytes = testing::CowTableBytes();
  Spill("herd.cow", bytes);
  // Set before the read, so the check after it shows that reading a name file leaves the high
  // scores alone.
  game.highScores[1].score = 77;
  ReadNameFile("herd.cow");
  EXPECT_EQ(game.registry[9].name.str(), "Cow 9");
  EXPECT_EQ(game.registry[9].seconds, 29);
  EXPECT_EQ(game.highScores[1].score, 77);
  WriteNameFile("copy.cow");
  // The copy must equal the input byte for byte, so for these bytes writing is the exact inverse
  // of reading.
  EXPECT_EQ(Slurp("copy.cow"), bytes);
}

TEST_F(NameFile, ARegistryFileLoadsItsCowPart) {
  Spill("herd.cow", testing::CowTableBytes());
  ReadNameFile("herd.cow");
  SaveRegistry();
  const auto cows = game.registry;
  // The reset between saving and reading makes the comparison rest on what the registry file gives
  // back. Its first 5760 bytes are the same cow table.
  ResetGameState();
  ReadNameFile(kRegistryFileName);
  EXPECT_EQ(game.registry, cows);
}

TEST_F(NameFile, AShortOrMissingFileKeepsTheRegistry) {
  Bytes shortFile = testing::CowTableBytes();
  shortFile.pop_back();
  Spill("short.cow", shortFile);
  game.registry[1].name.set("Kept");
  try {
    ReadNameFile("short.cow");
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    // The message gives the file name, its actual size and the 5760-byte minimum that the cow
    // table needs.
    EXPECT_EQ(std::string(e.what()), "short.cow: is 5759 bytes, expected at least 5760");
  }
  EXPECT_THROW(ReadNameFile("missing.cow"), FileError);
  EXPECT_EQ(game.registry[1].name.str(), "Kept");
}

}  // namespace
}  // namespace pastura
