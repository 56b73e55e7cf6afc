// Writes one sound file per loader into the given folders, as the game itself
// would write them: the seeds the fuzz targets start from.
//   make_seeds REGISTRY_DIR SAVE_DIR NAME_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/name_file.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"

int main(int argc, char** argv) {
  using namespace pastura;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s REGISTRY_DIR SAVE_DIR NAME_DIR\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path registryDir = fs::absolute(argv[1]);
  const fs::path saveDir = fs::absolute(argv[2]);
  const fs::path nameDir = fs::absolute(argv[3]);
  SetRandomSource(std::make_unique<SeededRandom>(3));
  ResetGameState();
  MakeFreshRegistry();

  // A game of three players, one a computer, with a cow each, at heat 4 of 10.
  game.playerCount = 3;
  game.heatCount = 10;
  game.currentHeat = 4;
  game.startedWithCow = true;
  for (int c = 1; c <= kCows; ++c) game.market[c].value = game.registry[c].skill * kValuePerSkill;
  for (int p = 1; p <= 3; ++p) {
    game.players[p].number = static_cast<std::uint8_t>(p);
    game.players[p].name.set("Player " + std::to_string(p));
    game.players[p].money = 25000;
    AddCowToStable(p, 10 * p);
  }
  game.players[3].isComputer = 1;

  fs::current_path(registryDir);
  SaveRegistry();
  // The save target reads one slot: the seed is the saved game's slot alone.
  const Bytes slot = EncodeSaveRecord(CurrentGameRecord("Seed game"));
  if (std::FILE* f = std::fopen((saveDir / "seed.slot").c_str(), "wb")) {
    std::fwrite(slot.data(), 1, slot.size(), f);
    std::fclose(f);
  } else {
    std::perror("seed.slot");
    return 1;
  }
  fs::current_path(nameDir);
  WriteNameFile("seed.cow");
  return 0;
}
