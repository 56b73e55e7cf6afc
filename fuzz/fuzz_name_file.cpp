// A name file as "Load names" reads it, from arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "game/file_error.h"
#include "game/name_file.h"
#include "invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  ResetGameState();
  try {
    CommitNameFile(ByteView(data, size), "fuzz.cow");
  } catch (const FileError&) {
    return 0;
  }
  fuzz::CheckRegistry();
  const auto cows = game.registry;
  CommitNameFile(EncodeCowTable(game.registry), "fuzz.cow");
  PASTURA_REQUIRE(game.registry == cows);
  return 0;
}
