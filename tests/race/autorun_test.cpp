#include "meeting/autorun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/recorders.h"

namespace pastura {
namespace {

// Runs a test inside a fresh temporary directory (pastura.dat lands there).
class InTempDir {
 public:
  InTempDir() : old_(std::filesystem::current_path()) {
    dir_ = std::filesystem::temp_directory_path() /
           ("pastura_autorun_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  ~InTempDir() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

TEST(Autoruns, RunTheCountAndOnlyBuildStatistics) {
  InTempDir temp;
  testing::World world;
  world.UseSeed(2024);
  for (int cow = 1; cow <= kCows; ++cow) {
    game.registry[cow].skill = static_cast<std::int8_t>(1 + cow % 6);
    game.market[cow] = {game.registry[cow].skill * kValuePerSkill, 0, {}};
  }
  game.registry[5].recentPlaces.fill(7);  // ten earlier races
  game.registry[5].races = 10;
  game.playerCount = 1;
  game.players[1].money = 1234;
  const auto playersBefore = game.players;
  const auto marketBefore = game.market;
  game.autorunMode = true;

  RunAutoruns(3);

  int races = 0, firsts = 0, seconds = 0, thirds = 0, lasts = 0;
  for (int cow = 1; cow <= kCows; ++cow) {
    const TCowRecord& c = game.registry[cow];
    const int ran = cow == 5 ? c.races - 10 : c.races;
    EXPECT_LE(ran, 3) << cow;
    races += ran;
    firsts += c.firsts;
    seconds += c.seconds;
    thirds += c.thirds;
    lasts += c.lasts;
    if (cow == 5) continue;
    // One recent place per race run, newest first, the rest still empty.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(c.recentPlaces[i] != 0, i <= ran) << cow << " " << i;
  }
  EXPECT_EQ(races, 30);
  EXPECT_EQ(firsts, 3);
  EXPECT_EQ(seconds, 3);
  EXPECT_EQ(thirds, 3);
  EXPECT_EQ(lasts, 3);
  const int ranFive = game.registry[5].races - 10;
  for (int i = ranFive + 1; i <= 10; ++i) EXPECT_EQ(game.registry[5].recentPlaces[i], 7) << i;
  EXPECT_EQ(game.players, playersBefore);
  EXPECT_EQ(game.market, marketBefore);
  EXPECT_FALSE(game.autorunMode);
  EXPECT_EQ(std::filesystem::file_size("pastura.dat"), 6200u) << "the registry is written";
}

}  // namespace
}  // namespace pastura
