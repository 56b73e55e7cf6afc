// The life of a game beside the heat cycle: the autosave written after a
// heat, Continue, the damaged autosave, the question before a game is lost,
// and the lasting high scores of a finished game.
#include "meeting/game_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/file_error.h"
#include "game/file_io.h"
#include "game/high_scores.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "meeting_fixture.h"
#include "shell/scratch_dir.h"

namespace pastura {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class GameSession : public ::testing::Test {
 protected:
  GameSession() {
    testing::SetUpRegistry();
    testing::SetUpPlayers(3, 2, 40000);
    game.players[3].money = 12345;
    game.heatCount = 5;
    game.currentHeat = 2;
    game.startedWithCow = true;
    AddCowToStable(2, 7);
  }

  testing::ScratchDir dir;
  testing::Heat heat;  // a reset state with recorders
};

TEST_F(GameSession, TheAutosaveIsOneSlotWrittenOnlyForAGameInProgress) {
  EXPECT_FALSE(WriteAutosaveIfDue()) << "no game in progress";
  EXPECT_FALSE(AutosaveExists());
  BeginGame();
  game.currentHeat = 2;
  EXPECT_TRUE(WriteAutosaveIfDue());
  const auto bytes = ReadBytes(kAutosaveFileName);
  ASSERT_EQ(bytes.size(), 7728u);
  const Bytes expected = EncodeSaveRecord(CurrentGameRecord(kAutosaveName));
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin()));
}

TEST_F(GameSession, ContinueRestoresTheGameAndResumesAtTheNextHeatOrTheEnd) {
  BeginGame();
  ASSERT_TRUE(WriteAutosaveIfDue());
  const TSaveGameRecord saved = CurrentGameRecord(kAutosaveName);
  ResetGameState();
  ResetMeetingState();
  EXPECT_EQ(ContinueAutosave(), Page::InGameMenu);
  EXPECT_TRUE(CurrentGameRecord(kAutosaveName) == saved);
  EXPECT_TRUE(GameInProgress());
  EXPECT_TRUE(game.gameLoaded);
  EXPECT_TRUE(AutosaveExists()) << "continuing keeps the file until the next heat replaces it";

  // Written once the game was set up, before its first heat: a game lost
  // in heat 1 resumes there.
  game.currentHeat = 0;
  ASSERT_TRUE(WriteAutosaveIfDue());
  ResetGameState();
  EXPECT_EQ(ContinueAutosave(), Page::InGameMenu);
  EXPECT_EQ(game.currentHeat, 0);

  // Kept after the last heat: the game resumes on its end page.
  game.currentHeat = 5;
  ASSERT_TRUE(WriteAutosaveIfDue());
  ResetGameState();
  EXPECT_EQ(ContinueAutosave(), Page::End);
  EXPECT_EQ(game.currentHeat, 5);
}

// The copies of pastura.auto moved aside, by name.
std::vector<std::string> DamagedAutosaves() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(std::string(kAutosaveFileName) + ".damaged-", 0) == 0) names.push_back(name);
  }
  return names;
}

TEST_F(GameSession, ADamagedAutosaveIsReportedMovedAsideWholeAndNothingOfItIsLoaded) {
  BeginGame();
  ASSERT_TRUE(WriteAutosaveIfDue());
  const auto good = ReadBytes(kAutosaveFileName);
  auto withInt = [&](std::size_t offset, std::int32_t value) {
    auto bytes = good;
    for (std::size_t i = 0; i < 4; ++i) {
      bytes[offset + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
    return bytes;
  };
  auto allComputers = good;
  for (int p = 0; p < 3; ++p) {
    allComputers[static_cast<std::size_t>(p) * 144 + 92] = 1;  // isComputer
  }
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  const std::vector<Case> cases = {
      {"empty file", {}},
      {"cut short", std::vector<unsigned char>(good.begin(), good.begin() + 7000)},
      {"a byte too long",
       [&] {
         auto b = good;
         b.push_back(0);
         return b;
       }()},
      {"no players", withInt(7680, 0)},
      {"no human player", allComputers},
      {"eleven players", withInt(7680, 11)},
      {"no heats", withInt(7688, 0)},
      {"fifty-one heats", withInt(7688, 51)},
      {"before the first heat", withInt(7684, -1)},
      {"beyond the last heat", withInt(7684, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(kAutosaveFileName, c.bytes);
    ResetGameState();
    ResetMeetingState();
    for (const std::string& name : DamagedAutosaves()) std::filesystem::remove(name);
    game.playerCount = 7;  // a mark that nothing was committed
    try {
      ContinueAutosave();
      ADD_FAILURE() << "loaded";
    } catch (const GameError& error) {
      EXPECT_NE(std::string(error.what()).find("moved aside as pastura.auto.damaged-"),
                std::string::npos)
          << error.what();
    }
    EXPECT_EQ(game.playerCount, 7);
    EXPECT_FALSE(GameInProgress());
    // The next heat's autosave cannot replace it: it is kept whole, aside.
    EXPECT_FALSE(AutosaveExists());
    const auto aside = DamagedAutosaves();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
  }
}

TEST_F(GameSession, LosingAGameAsksFirstAndOnlyYesGivesItUp) {
  // Outside a game nothing is asked.
  EXPECT_TRUE(LeaveGameAsked(kQuitGameQuestion));
  EXPECT_TRUE(heat.dialogs->questions.empty());

  BeginGame();
  ASSERT_TRUE(WriteAutosaveIfDue());
  heat.dialogs->answers = {false, true};
  EXPECT_FALSE(LeaveGameAsked(kQuitSeasonQuestion));
  EXPECT_TRUE(GameInProgress());
  EXPECT_TRUE(AutosaveExists());
  EXPECT_TRUE(LeaveGameAsked(kQuitGameQuestion));
  EXPECT_FALSE(GameInProgress());
  EXPECT_FALSE(AutosaveExists()) << "an abandoned game cannot be continued";
  EXPECT_EQ(heat.dialogs->questions,
            (std::vector<std::string>{kQuitSeasonQuestion, kQuitGameQuestion}));
}

TEST_F(GameSession, AFinishedGameWritesTheRegistryAndTheHighScoresAtOnce) {
  BeginGame();
  ASSERT_TRUE(WriteAutosaveIfDue());
  EXPECT_FALSE(FileExists(kRegistryFileName));
  for (int row = 1; row <= kHighScoreRows; ++row) {
    game.highScores[row].name.set("AB");
    game.highScores[row].score = (21 - row) * 100000;
  }
  game.players[1].money = 1500000;
  game.currentHeat = 5;
  EnterHighScores();
  game.registry[4].races = 33;
  RecordFinishedGame();
  EXPECT_FALSE(GameInProgress());
  EXPECT_FALSE(AutosaveExists());
  ASSERT_TRUE(FileExists(kRegistryFileName));
  const auto entered = game.highScores;
  const auto registry = game.registry;
  ResetGameState();
  LoadRegistry();
  EXPECT_TRUE(game.highScores == entered);
  EXPECT_EQ(game.highScores[6].name.str(), "P1*");
  EXPECT_EQ(game.highScores[6].score, 1500000);
  EXPECT_TRUE(game.registry == registry);
}

}  // namespace
}  // namespace pastura
