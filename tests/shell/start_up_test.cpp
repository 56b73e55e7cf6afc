#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"
#include "scratch_dir.h"
#include "support/recorders.h"

namespace pastura {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class StartUp : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  testing::World world;
  StartUp() { world.UseSeed(7); }
};

TEST_F(StartUp, FreshStartWritesFiveEmptySlotsAndNoRegistry) {
  game.gameLoaded = true;
  game.currentHeat = 9;
  EXPECT_EQ(InitialiseGameAtStartUp(), std::nullopt);
  EXPECT_TRUE(EnsureSaveFile());

  EXPECT_FALSE(game.gameLoaded);
  EXPECT_EQ(game.currentHeat, 0);
  EXPECT_EQ(game.highScores[1].score, 2000000);
  EXPECT_EQ(game.highScores[20].score, 100000);
  EXPECT_EQ(std::filesystem::file_size(kSaveFileName), 5u * 7728u);
  for (const std::string& name : ReadSlotNames()) EXPECT_EQ(name, "Empty");
  EXPECT_FALSE(std::filesystem::exists(kRegistryFileName));
  EXPECT_EQ(game.startDirectory, std::filesystem::current_path().string());
}

TEST_F(StartUp, ExistingSaveFileIsLeftAlone) {
  const std::vector<unsigned char> mine(5 * 7728, 0x41);
  WriteBytes(kSaveFileName, mine);
  EXPECT_FALSE(EnsureSaveFile());
  EXPECT_EQ(ReadBytes(kSaveFileName), mine);
}

TEST_F(StartUp, UnreadableRegistryIsReportedAndAFreshOneUsed) {
  const std::vector<unsigned char> shortFile(100, 0x07);
  WriteBytes(kRegistryFileName, shortFile);
  const std::optional<std::string> problem = InitialiseGameAtStartUp();

  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find(kRegistryFileName), std::string::npos) << *problem;
  // A playable registry: the skill-0 cows of a half-read file never reach a heat.
  for (int cow = 1; cow <= kCows; ++cow) {
    EXPECT_GE(game.registry[cow].skill, 1) << cow;
    EXPECT_LE(game.registry[cow].skill, 6) << cow;
    EXPECT_FALSE(game.registry[cow].name.str().empty()) << cow;
  }
  EXPECT_EQ(game.highScores[1].score, 2000000);
  // The bad file is kept for the user, out of the way of the next write.
  EXPECT_FALSE(std::filesystem::exists(kRegistryFileName));
  std::vector<std::string> aside;
  for (const auto& e : std::filesystem::directory_iterator("."))
    if (e.path().filename().string().rfind("pastura.dat.damaged-", 0) == 0)
      aside.push_back(e.path().filename());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), shortFile);
  EXPECT_NE(problem->find("moved aside as " + aside[0]), std::string::npos) << *problem;
}

TEST_F(StartUp, DamagedSaveFileIsMovedAsideAndANewOneMade) {
  const std::vector<unsigned char> mine(5 * 7728 - 1, 0x41);
  WriteBytes(kSaveFileName, mine);
  std::string problem;
  EXPECT_TRUE(EnsureSaveFile(&problem));
  EXPECT_EQ(problem.rfind("pastura.sav: is 38639 bytes, expected at least 38640. It was moved "
                          "aside as pastura.sav.damaged-",
                          0),
            0u)
      << problem;
  for (const std::string& name : ReadSlotNames()) EXPECT_EQ(name, "Empty");
  const std::string aside = problem.substr(problem.find("pastura.sav.damaged-"), 35);
  EXPECT_EQ(ReadBytes(aside), mine) << aside;
}

TEST_F(StartUp, LeftoverTemporariesOfTheGamesFilesAreRemoved) {
  for (const char* name : {"pastura.dat.tmp-Ab3xY9", "pastura.sav.tmp-000000", "pastura.sav.tmp-1",
                           "herd.cow.tmp-abcdef", "pastura.sav.tmp-abcdefg"})
    WriteBytes(name, {1});
  InitialiseGameAtStartUp();
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator("."))
    if (e.is_regular_file()) left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  // Only names the game's own writes make are removed.
  EXPECT_EQ(left, (std::vector<std::string>{"herd.cow.tmp-abcdef", "pastura.sav.tmp-1",
                                            "pastura.sav.tmp-abcdefg"}));
}

TEST_F(StartUp, MainMenuNeedsTheUnpackedIntroOrIgnore) {
  struct Case {
    bool waveThere;
    bool ignore;
    bool menu;
  };
  for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                       Case{true, true, true}}) {
    std::filesystem::remove(kIntroWaveFile);
    if (c.waveThere) WriteBytes(kIntroWaveFile, {1, 2, 3});
    CommandLine line;
    line.ignoreIntro = c.ignore;
    EXPECT_EQ(MainMenuOnActivation(line), c.menu) << c.waveThere << c.ignore;
  }
}

}  // namespace
}  // namespace pastura
