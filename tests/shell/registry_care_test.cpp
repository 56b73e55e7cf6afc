// The options panel's questions, the autorun count, the cow statistics grids
// and renaming a cow, as rules over the game state and the files.
#include "game/registry_care.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"
#include "scratch_dir.h"
#include "support/recorders.h"

namespace pastura {
namespace {

namespace fs = std::filesystem;

class RegistryCare : public ::testing::Test {
 protected:
  RegistryCare() {
    world.UseSeed(7);
    MakeFreshRegistry();
    for (int i = 1; i <= kCows; ++i) {
      TCowRecord& c = game.registry[i];
      c.races = 10 + i;
      c.firsts = i % 4;
      c.seconds = 2;
      c.thirds = 3;
      c.lasts = 1;
      c.recentPlaces.fill(5);
      c.name.set("Custom " + std::to_string(i));
    }
  }
  testing::ScratchDir dir;
  testing::World world;
};

struct Question {
  const char* text;
  std::function<bool()> action;
  const char* file;
};

const Question kQuestions[] = {
    {"Are you sure you wanna clear highscore?", ClearHighScoresAsked, kRegistryFileName},
    {"Are you sure you wanna reset and randomize all cow skills?", ResetCowStatsAsked,
     kRegistryFileName},
    {"Are you sure you wanna restore original cow names?", RestoreCowNamesAsked, kRegistryFileName},
    {"Are you sure you wanna clear save games?", ClearSaveGamesAsked, kSaveFileName},
};

TEST_F(RegistryCare, NoChangesNothingAndWritesNothing) {
  const auto registry = game.registry;
  const auto scores = game.highScores;
  for (const Question& q : kQuestions) {
    world.dialogs->answers.push_back(false);
    EXPECT_FALSE(q.action()) << q.text;
    EXPECT_EQ(world.dialogs->questions.back(), q.text);
  }
  EXPECT_TRUE(game.registry == registry);
  EXPECT_TRUE(game.highScores == scores);
  EXPECT_FALSE(fs::exists(kRegistryFileName));
  EXPECT_FALSE(fs::exists(kSaveFileName));
}

TEST_F(RegistryCare, YesWritesItsFileAtOnce) {
  for (const Question& q : kQuestions) {
    fs::remove(q.file);
    world.dialogs->answers.push_back(true);
    EXPECT_TRUE(q.action()) << q.text;
    EXPECT_TRUE(fs::exists(q.file)) << q.text;
  }
  // The registry file holds the state as the last question left it.
  EXPECT_EQ(testing::ReadBytes(kRegistryFileName), EncodeRegistryFile());
  EXPECT_EQ(fs::file_size(kSaveFileName), kSaveFileSize);
  for (const std::string& name : ReadSlotNames()) EXPECT_EQ(name, kEmptySlotName);
}

TEST_F(RegistryCare, ResetKeepsNamesAndRestoreChangesOnlyNames) {
  world.dialogs->answers = {true, true};
  ASSERT_TRUE(ResetCowStatsAsked());
  for (int i = 1; i <= kCows; ++i) {
    const TCowRecord& c = game.registry[i];
    EXPECT_EQ(c.name.str(), "Custom " + std::to_string(i));
    EXPECT_EQ(c.races + c.firsts + c.seconds + c.thirds + c.lasts, 0) << i;
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(c.recentPlaces[k], 0) << i;
  }
  game.registry[9].races = 4;
  auto before = game.registry;
  ASSERT_TRUE(RestoreCowNamesAsked());
  for (int i = 1; i <= kCows; ++i) {
    EXPECT_EQ(game.registry[i].name.str(), kDefaultCowNames[static_cast<std::size_t>(i - 1)]);
    before[i].name = game.registry[i].name;
  }
  EXPECT_TRUE(game.registry == before);
}

TEST(AutorunCount, ReadsTheFirstLineAsAWholeNumber) {
  const struct {
    const char* text;
    int count;
  } cases[] = {{"0", 0}, {"-5", -5}, {"", 0}, {"3", 3}, {"12x", 12}, {"abc", 0}, {"7\n9", 7}};
  for (const auto& c : cases) EXPECT_EQ(AutorunCount(c.text), c.count) << c.text;
}

TEST(BeginAutoruns, OnlyAPositiveCountStartsABatch) {
  testing::World world;
  for (int count : {0, -5}) {
    EXPECT_FALSE(BeginAutoruns(count));
    EXPECT_FALSE(game.autorunMode);
  }
  EXPECT_TRUE(BeginAutoruns(1));
  EXPECT_TRUE(game.autorunMode);
}

TEST_F(RegistryCare, StatisticsGridsShowEveryCowByNumber) {
  TCowRecord& c = game.registry[17];
  c.recentPlaces.fill(0);
  c.recentPlaces[1] = 3;
  c.recentPlaces[2] = 10;
  c.recentPlaces[3] = 1;
  const GridText stats = CowStatsGridText();
  const GridText results = CowResultsGridText();
  ASSERT_EQ(stats.rows.size(), 61u);
  ASSERT_EQ(results.rows.size(), 61u);
  EXPECT_EQ(stats.rows[0],
            (std::vector<std::string>{"Num.", "Cow", "Races", "1st", "2nd", "3rd", "10th"}));
  EXPECT_EQ(stats.rows[17],
            (std::vector<std::string>{"17", "Custom 17", "27", "1", "2", "3", "1"}));
  EXPECT_EQ(results.rows[0], (std::vector<std::string>{"Num.", "Cow", "1", "2", "3", "4", "5", "6",
                                                       "7", "8", "9", "10"}));
  // Three races: three places, newest first, then seven zeros.
  EXPECT_EQ(results.rows[17], (std::vector<std::string>{"17", "Custom 17", "3", "10", "1", "0", "0",
                                                        "0", "0", "0", "0", "0"}));
  EXPECT_EQ(results.rows[60][1], "Custom 60");
}

TEST_F(RegistryCare, RenamingCapitalisesAndCutsToNineteen) {
  const auto before = game.registry;
  const std::string typed = "abcdefghijklmnopqrstuvwxy";  // 25 characters
  EXPECT_EQ(FinishRenaming(5, typed, false), "Abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(game.registry[5].name.str(), "Abcdefghijklmnopqrs");
  auto expected = before;
  expected[5].name.set("Abcdefghijklmnopqrs");
  EXPECT_TRUE(game.registry == expected);  // statistics kept, no other cow touched

  // A row outside the cows renames cow 1.
  for (int row : {0, 61}) {
    EXPECT_EQ(FinishRenaming(row, "row " + std::to_string(row), false),
              "Row " + std::to_string(row));
    EXPECT_EQ(game.registry[1].name.str(), "Row " + std::to_string(row));
  }
}

TEST_F(RegistryCare, AnEmptyRenameKeepsTheOldName) {
  game.registry[7].name.set("Brian Blind");
  game.registry[7].races = 12;
  for (const char* typed : {"", " ", "  \t "}) {
    SCOPED_TRACE(std::string("typed \"") + typed + "\"");
    EXPECT_EQ(FinishRenaming(7, typed, false), "Brian Blind");
    EXPECT_EQ(game.registry[7].name.str(), "Brian Blind");
    EXPECT_EQ(game.registry[7].races, 12);
  }
  // Clearing the stats was chosen on its own: it still happens, the name stays.
  testing::World scripted;
  game.registry[7].name.set("Brian Blind");
  game.registry[7].races = 12;
  scripted.random->Push(2);  // skill
  scripted.random->Push(5);  // look
  EXPECT_EQ(FinishRenaming(7, "", true), "Brian Blind");
  EXPECT_EQ(game.registry[7].name.str(), "Brian Blind");
  EXPECT_EQ(game.registry[7].races, 0);
  EXPECT_EQ(game.registry[7].skill, 2);
}

TEST_F(RegistryCare, ClearingStatsDrawsSkillAndLookForThatCowOnly) {
  testing::World scripted;  // a fresh state with every cow zeroed
  game.registry[8].races = 9;
  game.registry[8].lasts = 2;
  game.registry[8].recentPlaces.fill(4);
  game.registry[9].races = 5;
  scripted.random->Push(4);  // skill 1..6
  scripted.random->Push(7);  // look 1..9
  EXPECT_EQ(FinishRenaming(8, "daisy", true), "Daisy");
  const TCowRecord& c = game.registry[8];
  EXPECT_EQ(c.name.str(), "Daisy");
  EXPECT_EQ(c.races + c.lasts, 0);
  EXPECT_EQ(c.skill, 4);
  EXPECT_EQ(c.look, 7);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(c.recentPlaces[k], 0);
  EXPECT_EQ(game.registry[9].races, 5);
}

}  // namespace
}  // namespace pastura
