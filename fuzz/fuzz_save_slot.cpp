// One slot of pastura.sav as LoadGame reads it, from arbitrary bytes: the
// input is the file's first slot (a shorter input is a short file). The slot
// is parsed, committed, played with a little and saved again.
#include <cstddef>
#include <cstdint>

#include "game/file_error.h"
#include "game/save_file.h"
#include "invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  ResetGameState();
  std::optional<TSaveGameRecord> record;
  try {
    record = ParseSaveSlot(ByteView(data, size), 1);
  } catch (const FileError&) {
    return 0;  // too short or damaged: reported, nothing loaded
  }
  if (!record) return 0;  // an empty slot
  CommitLoadedGame(*record);
  fuzz::CheckRegistry();
  fuzz::CheckGame();

  // The rules that walk the loaded tables must stay in range.
  ComputeStandings();
  RecordHeatRanks();
  AnyCowWithoutOwner();

  // Saving what was loaded and loading it again changes nothing.
  const Bytes again = EncodeSaveRecord(CurrentGameRecord(record->name.str()));
  const auto reread = ParseSaveSlot(again, 1);
  PASTURA_REQUIRE(reread && EncodeSaveRecord(*reread) == again);
  return 0;
}
