// pastura.sav as the load and save screens read it, from arbitrary bytes: the
// first byte picks the slot (1..5), the rest is the file. The slot names are
// read, the slot is parsed, committed, played with a little and saved again.
#include <cstddef>
#include <cstdint>

#include "game/file_error.h"
#include "game/save_file.h"
#include "invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  if (size < 1) return 0;
  const int slot = data[0] % kSaveSlots + 1;
  const ByteView file(data + 1, size - 1);
  ResetGameState();
  try {
    for (const std::string& name : ParseSlotNames(file)) PASTURA_REQUIRE(name.size() <= 31);
  } catch (const FileError&) {
    // too short for five slots: reported, nothing shown
  }
  std::optional<TSaveGameRecord> record;
  try {
    record = ParseSaveSlot(file, slot);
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
  const auto reread = ParseSlotRecord(again, slot);
  PASTURA_REQUIRE(reread && EncodeSaveRecord(*reread) == again);
  return 0;
}
