// pastura.dat: the fresh registry, byte-exact round trips and bad files.
#include "game/registry_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "file_fixture.h"
#include "game/file_io.h"
#include "game/high_scores.h"

namespace pastura {
namespace {

using Registry = testing::FileTest;
using testing::PutI32;
using testing::PutText;

// 6200 hand-made bytes: the cow table of the fixture, then a high-score block
// with a byte in an unused name place that must survive.
Bytes RegistryBytes() {
  // Resizing to 6200 leaves 440 bytes after the cow table: 20 names of 18 bytes from 5760, then 20
  // scores from 6120.
  Bytes b = testing::CowTableBytes();
  b.resize(kRegistryFileSize);
  for (int k = 1; k <= 20; ++k) {
    PutText(b, 5760 + (k - 1) * 18, "H" + std::to_string(k));
    // Scores fall from 20000 to 1000, so row 3 is (21 - 3) x 1000 = 18000.
    PutI32(b, 6120 + (k - 1) * 4, (21 - k) * 1000);
  }
  // The last byte of row 1's 18-byte name lies past the text H1, so it is unused.
  b[5760 + 17] = 0x99;
  return b;
}

// Queues every draw a fresh registry takes: a skill and a look per cow, then 19 draws for the
// initials. The test checks that none are left over.
void ScriptFreshRegistry(ScriptedRandom& random) {
  for (int i = 1; i <= kCows; ++i) {
    random.Push((i - 1) % 6 + 1);  // skill
    random.Push((i - 1) % 9 + 1);  // look
  }
  for (int left = 20; left >= 2; --left) random.Push(1);  // initials in list order
}

TEST_F(Registry, StartingWithoutTheFileMakesAFreshRegistryAndWritesNothing) {
  game.registry[5].races = 99;
  // Set beforehand: the counters must come back zero, while this reserved byte must survive.
  game.registry[5].reserved56[0] = 1;
  ScriptFreshRegistry(*world.random);
  // nullopt means there is no problem to report, since no file was there to fail.
  EXPECT_EQ(StartUpRegistry(), std::nullopt);
  EXPECT_EQ(world.random->remaining(), 0u);
  EXPECT_EQ(world.random->reseeds(), 2) << "new registry, then default high scores";
  for (int i = 1; i <= kCows; ++i) {
    const TCowRecord& c = game.registry[i];
    EXPECT_EQ(c.number, i);
    EXPECT_EQ(c.races + c.firsts + c.seconds + c.thirds + c.lasts, 0);
    EXPECT_EQ(c.recentPlaces, (Table<std::int8_t, 10>{}));
    EXPECT_EQ(c.skill, (i - 1) % 6 + 1);
    EXPECT_EQ(c.look, (i - 1) % 9 + 1);
    EXPECT_EQ(c.name.str(), kDefaultCowNames[static_cast<std::size_t>(i - 1)]);
  }
  EXPECT_EQ(game.registry[5].reserved56[0], 1) << "reserved bytes are never written";
  EXPECT_EQ(game.highScores[1].name.str(), kDefaultInitials[0]);
  EXPECT_EQ(game.highScores[20].score, 100000);
  // No file appears, so start-up alone never creates the registry file.
  EXPECT_TRUE(Entries().empty());
}

TEST(DefaultCowNames, FitTheirFieldAndDifferFromEachOther) {
  std::set<std::string> names;
  for (const char* n : kDefaultCowNames) {
    EXPECT_LE(std::string(n).size(), 19u) << n;
    EXPECT_FALSE(std::string(n).empty());
    names.insert(n);
  }
  // 60 distinct names, one for each cow, each within the 19-character name field.
  EXPECT_EQ(names.size(), 60u);
  EXPECT_STREQ(kDefaultCowNames[0], "Billy The Cow");
  EXPECT_STREQ(kDefaultCowNames[33], "The Lawnmover");
  EXPECT_STREQ(kDefaultCowNames[48], "Roza");
  EXPECT_STREQ(kDefaultCowNames[50], "Bad Breath");
}

TEST_F(Registry, ReadsAndWritesBackByteForByte) {
  Bytes bytes = RegistryBytes();
  // Bytes past 6200 are ignored, and the save writes exactly 6200, so the comparison below
  // truncates first.
  bytes.resize(6300, 0x42);  // a longer file is read from its first 6200 bytes
  Spill(kRegistryFileName, bytes);
  LoadRegistry();
  EXPECT_EQ(game.registry[2].name.str(), "Cow 2");
  EXPECT_EQ(game.registry[2].reserved56[1], 0xC1);
  EXPECT_EQ(game.registry[60].races, 160);
  EXPECT_EQ(game.highScores[3].name.str(), "H3");
  EXPECT_EQ(game.highScores[3].score, 18000);

  SaveRegistry();
  bytes.resize(kRegistryFileSize);
  EXPECT_EQ(Slurp(kRegistryFileName), bytes);
  // Only the registry file is left, with no temporary beside it.
  EXPECT_EQ(Entries(), (std::vector<std::string>{kRegistryFileName}));
}

TEST_F(Registry, AnUnreadableFileIsReportedAndKeepsTheState) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", {}, "pastura.dat: is 0 bytes, expected at least 6200"},
      {"one byte short", Bytes(6199, 1), "pastura.dat: is 6199 bytes, expected at least 6200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case resets first, so the kept values below come from this case alone.
    ResetGameState();
    game.registry[1].name.set("Kept");
    game.highScores[1].score = 42;
    Spill(kRegistryFileName, c.bytes);
    try {
      LoadRegistry();
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.file(), kRegistryFileName);
    }
    EXPECT_EQ(game.registry[1].name.str(), "Kept");
    EXPECT_EQ(game.highScores[1].score, 42);

    // At start-up the same file gives a fresh registry and the report.
    // The file is moved aside for the user, so that no later write replaces it.
    ScriptFreshRegistry(*world.random);
    const std::optional<std::string> problem = StartUpRegistry();
    ASSERT_TRUE(problem.has_value());
    const std::string moved = ". It was moved aside as ";
    // The report starts with the load message. The text after the moved-aside phrase, up to the
    // next full stop and space, is the new file name.
    EXPECT_EQ(problem->substr(0, problem->find(moved)), c.message);
    // The fresh registry replaced the kept name with the first default name.
    EXPECT_EQ(game.registry[1].name.str(), "Billy The Cow");
    EXPECT_FALSE(PathTaken(kRegistryFileName));
    const std::size_t name = problem->find(moved) + moved.size();
    const std::string aside = problem->substr(name, problem->find(". ", name) - name);
    EXPECT_EQ(Slurp(aside), c.bytes) << aside;
    // Removing the moved file leaves the directory empty for the next case.
    std::filesystem::remove(aside);
  }
}

TEST_F(Registry, GarbledFieldsLoadSafely) {
  Bytes bytes = RegistryBytes();
  bytes[34] = 0;           // cow 1's number
  bytes[96 + 35] = 9;      // cow 2's skill
  PutI32(bytes, 92, -3);   // cow 1's look
  bytes[96 + 36] = 77;     // cow 2's name length
  // 5760 + 18 is row 2's length byte; the high-score name field holds 17 characters.
  bytes[5760 + 18] = 200;  // high-score row 2's name length
  Spill(kRegistryFileName, bytes);
  LoadRegistry();
  // Number 0 becomes the index and look -3 becomes 1. Skill 9 is clamped to 6, and the name
  // lengths are cut to 19 and 17.
  EXPECT_EQ(game.registry[1].number, 1);
  EXPECT_EQ(game.registry[1].look, 1);
  EXPECT_EQ(game.registry[2].skill, 6);
  EXPECT_EQ(game.registry[2].name.length, 19);
  EXPECT_EQ(game.highScores[2].name.length, 17);
}

TEST_F(Registry, ResetAndRestoreTouchOnlyTheirOwnFields) {
  Spill(kRegistryFileName, RegistryBytes());
  LoadRegistry();
  const auto loaded = game.registry;

  // Two draws per cow, skill then look, in the order the fresh registry takes them.
  for (int i = 1; i <= kCows; ++i) world.random->Push(6), world.random->Push(9);
  ResetCowStats();
  for (int i = 1; i <= kCows; ++i) {
    TCowRecord expected = loaded[i];
    // Only counters, recent places, skill and look change; the name and reserved bytes must equal
    // the loaded cow's.
    expected.races = expected.firsts = expected.seconds = expected.thirds = expected.lasts = 0;
    expected.recentPlaces.fill(0);
    expected.skill = 6;
    expected.look = 9;
    EXPECT_EQ(game.registry[i], expected) << "cow " << i;
  }

  // Starting again from the loaded table keeps the name check apart from the reset.
  game.registry = loaded;
  RestoreCowNames();
  for (int i = 1; i <= kCows; ++i) {
    TCowRecord expected = loaded[i];
    expected.name.set(kDefaultCowNames[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(game.registry[i], expected) << "cow " << i;
  }
}

}  // namespace
}  // namespace pastura
