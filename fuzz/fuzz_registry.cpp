// pastura.dat as the game reads it at start-up, from arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "game/file_error.h"
#include "game/registry_file.h"
#include "invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  ResetGameState();
  try {
    CommitRegistryFile(ByteView(data, size));
  } catch (const FileError&) {
    return 0;  // too short: reported, nothing loaded
  }
  fuzz::CheckRegistry();
  fuzz::CheckHighScores();
  // What was loaded writes back and reads again unchanged.
  const auto cows = game.registry;
  const auto scores = game.highScores;
  CommitRegistryFile(EncodeRegistryFile());
  PASTURA_REQUIRE(game.registry == cows && game.highScores == scores);
  return 0;
}
