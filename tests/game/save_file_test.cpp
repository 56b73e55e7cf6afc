// pastura.sav: five slots of 7728 bytes.
#include "game/save_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "file_fixture.h"
#include "game/file_io.h"

namespace pastura {
namespace {

using SaveFile = testing::FileTest;
using testing::PutI32;

// A game in progress: two humans and a computer, free cows, heat 7 of 10.
void SetUpGame() {
  for (int c = 1; c <= kCows; ++c) {
    game.registry[c].number = static_cast<std::uint8_t>(c);
    game.registry[c].skill = static_cast<std::int8_t>((c - 1) % 6 + 1);
    game.registry[c].name.set("Cow " + std::to_string(c));
    game.registry[c].races = c;
    // The value matches skill x 5000, so a save and load can leave this state as it is.
    game.market[c].value = game.registry[c].skill * 5000;
  }
  game.playerCount = 3;
  for (int p = 1; p <= 3; ++p) {
    game.players[p].number = static_cast<std::uint8_t>(p);
    game.players[p].name.set("P" + std::to_string(p));
    game.players[p].money = 1000 * p;
    game.players[p].rankByHeat[7] = static_cast<std::uint8_t>(p);
  }
  game.players[3].isComputer = 1;
  // AddCowToStable also writes the market owner, keeping each stable and each owner in step.
  AddCowToStable(1, 12);
  AddCowToStable(2, 40);
  AddCowToStable(3, 1);
  game.currentHeat = 7;
  game.heatCount = 10;
  game.startedWithCow = true;
}

// The player keeps pastura.sav elsewhere behind a link: a save goes to the
// file the link leads to, the link stays, and a failed save changes neither
// the file nor the game.
TEST_F(SaveFile, ASaveThroughALinkKeepsTheLinkAndAFailedOneKeepsEverything) {
  std::filesystem::create_directory("games");
  // The link is relative to the test directory. Each write below must follow it to games/mine.sav
  // and leave the link in place.
  std::filesystem::create_symlink("games/mine.sav", kSaveFileName);
  CreateSaveFile();
  ASSERT_TRUE(std::filesystem::is_symlink(kSaveFileName));
  SetUpGame();
  SaveGame(2, "Linked");
  EXPECT_TRUE(std::filesystem::is_symlink(kSaveFileName));
  EXPECT_EQ(ReadSlotNames()[1], "Linked");
  const Bytes saved = Slurp("games/mine.sav");
  EXPECT_EQ(saved.size(), kSaveFileSize);

  const auto players = game.players;
  // The disk-full error comes at the rename, the write's last step. The target keeps its earlier
  // bytes and game.players stays as it was.
  InjectWriteFault(WriteStep::Rename, ENOSPC);
  EXPECT_THROW(SaveGame(3, "Lost"), FileError);
  InjectWriteFault(std::nullopt);
  EXPECT_EQ(Slurp("games/mine.sav"), saved);
  EXPECT_TRUE(std::filesystem::is_symlink(kSaveFileName));
  EXPECT_TRUE(game.players == players);
  // Only the directory and the link are in the test directory; in the directory, the one entry is
  // the target.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"games", kSaveFileName}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("games"), {}), 1)
      << "no temporary left beside the target";
}

TEST_F(SaveFile, AFreshFileHasFiveEmptySlots) {
  CreateSaveFile();
  Bytes slot(kSaveSlotSize, 0);
  // Each empty slot is all zero except the slot name: length 5 at 7692 and the word Empty from
  // 7693.
  slot[7692] = 5;
  std::copy_n("Empty", 5, slot.begin() + 7693);
  Bytes expected;
  for (int n = 0; n < 5; ++n) expected.insert(expected.end(), slot.begin(), slot.end());
  EXPECT_EQ(Slurp(kSaveFileName), expected);
  EXPECT_EQ(ReadSlotNames(),
            (std::array<std::string, 5>{"Empty", "Empty", "Empty", "Empty", "Empty"}));

  game.players[1].name.set("Untouched");
  // Every slot reports the empty-game dialog and returns false without touching the game.
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(LoadGame(n));
  EXPECT_EQ(world.dialogs->messages, std::vector<std::string>(5, "This game is empty"));
  EXPECT_EQ(game.players[1].name.str(), "Untouched");
  EXPECT_FALSE(game.gameLoaded);
}

TEST_F(SaveFile, SavingIntoSlotThreeChangesOnlyItsBytes) {
  Bytes before(kSaveFileSize);
  // A byte pattern that differs from its neighbours, so any stray change shows.
  for (std::size_t i = 0; i < before.size(); ++i) before[i] = static_cast<std::uint8_t>(i * 7 + 3);
  Spill(kSaveFileName, before);
  SetUpGame();
  SaveGame(3, "Tuesday night");
  const Bytes after = Slurp(kSaveFileName);
  ASSERT_EQ(after.size(), kSaveFileSize);
  // Slot 3 spans bytes 2 x 7728 = 15456 up to 3 x 7728 = 23184; everything outside it must be
  // untouched.
  EXPECT_TRUE(std::equal(after.begin(), after.begin() + 15456, before.begin()));
  EXPECT_TRUE(std::equal(after.begin() + 23184, after.end(), before.begin() + 23184));
  EXPECT_EQ(Bytes(after.begin() + 15456, after.begin() + 23184),
            EncodeSaveRecord(CurrentGameRecord("Tuesday night")));
  EXPECT_EQ(ReadSlotNames()[2], "Tuesday night");
}

TEST_F(SaveFile, LoadingRestoresTheGameAndResetsTheFlags) {
  CreateSaveFile();
  SetUpGame();
  const GameState saved = game;
  // The stored name is the first 31 characters, which stop before the newline.
  SaveGame(2, "A name that is much longer than thirty-one characters\nsecond line");

  ResetGameState();
  // Set before loading: the flags must be cleared, and high score 1 must stay 5.
  game.autorunMode = game.doubleUpHeat = game.lastHeatKnown = true;
  game.highScores[1].score = 5;
  ASSERT_TRUE(LoadGame(2));
  EXPECT_TRUE(world.dialogs->messages.empty());
  EXPECT_EQ(game.players, saved.players);
  EXPECT_EQ(game.registry, saved.registry);
  EXPECT_EQ(game.market, saved.market);
  EXPECT_EQ(game.playerCount, 3);
  EXPECT_EQ(game.currentHeat, 7);
  EXPECT_EQ(game.heatCount, 10);
  EXPECT_TRUE(game.startedWithCow);
  EXPECT_TRUE(game.gameLoaded);
  EXPECT_FALSE(game.autorunMode || game.doubleUpHeat || game.lastHeatKnown);
  EXPECT_EQ(game.highScores[1].score, 5) << "high scores are not part of a saved game";
  EXPECT_EQ(ReadSlotNames()[1], "A name that is much longer than");
}

TEST_F(SaveFile, BadFilesAreErrorsAndKeepTheState) {
  CreateSaveFile();
  SetUpGame();
  SaveGame(2, "Good");
  const Bytes good = Slurp(kSaveFileName);
  // A copy of the good file cut or padded to size, then changed by spoil when one is given.
  auto spoilt = [&](std::size_t size, std::function<void(Bytes&)> spoil = {}) {
    Bytes b = good;
    b.resize(size);
    if (spoil) spoil(b);
    return b;
  };
  auto allComputers = [](Bytes& b) {
    // Byte 92 of each player record in slot 2 is its computer flag; all three players in play
    // become computers.
    for (int p = 1; p <= 3; ++p) b[7728 + (p - 1) * 144 + 92] = 1;
  };
  struct Case {
    const char* what;
    Bytes file;
    int slot;
    const char* message;
  };
  // Loading slot n needs n x 7728 bytes: 7728 for slot 1 and 38640 for slot 5. Slot 2's player
  // count sits at 7728 + 7680.
  const Case cases[] = {
      {"empty file", {}, 1, "pastura.sav: is 0 bytes, expected at least 7728"},
      {"too short for slot 5", spoilt(38639), 5,
       "pastura.sav: is 38639 bytes, expected at least 38640"},
      {"eleven players", spoilt(38640, [](Bytes& b) { PutI32(b, 7728 + 7680, 11); }), 2,
       "pastura.sav: slot 2 is damaged: 11 players"},
      {"negative player count", spoilt(38640, [](Bytes& b) { PutI32(b, 7728 + 7680, -1); }), 2,
       "pastura.sav: slot 2 is damaged: -1 players"},
      {"no human in play", spoilt(38640, allComputers), 2,
       "pastura.sav: slot 2 is damaged: no human player"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    game.players[1].name.set("Kept");
    Spill(kSaveFileName, c.file);
    try {
      LoadGame(c.slot);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // Each failure leaves the game as it was and the loaded flag false.
    EXPECT_EQ(game.players[1].name.str(), "Kept");
    EXPECT_FALSE(game.gameLoaded);
  }

  // A file too short for slot 5 still loads slot 2, but cannot be saved into.
  Spill(kSaveFileName, spoilt(38639));
  // Slot 2 needs only 15456 bytes, so it loads, but a save needs the whole file and leaves the
  // short file unchanged.
  EXPECT_TRUE(LoadGame(2));
  EXPECT_THROW(SaveGame(1, "x"), FileError);
  EXPECT_EQ(Slurp(kSaveFileName), spoilt(38639));
  std::remove(kSaveFileName);
  // Without the file, saving and reading slot names both throw, and no file is created.
  EXPECT_THROW(SaveGame(1, "x"), FileError);
  EXPECT_THROW(ReadSlotNames(), FileError);
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace pastura
