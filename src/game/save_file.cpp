#include "game/save_file.h"

#include <stdexcept>

#include "game/file_io.h"
#include "game/services.h"

namespace pastura {

namespace {

constexpr std::size_t kSlotNameOffset = 7692;

void CheckSlot(int slot) {
  if (slot < 1 || slot > kSaveSlots) {
    throw std::out_of_range("save slot " + std::to_string(slot) + " outside 1..5");
  }
}

std::size_t SlotOffset(int slot) {
  return static_cast<std::size_t>(slot - 1) * kSaveSlotSize;
}

std::string SlotLabel(int slot) {
  return "slot " + std::to_string(slot);
}

}  // namespace

void CreateSaveFile() {
  // An empty slot: player count 0, flag 0, the name "Empty", every other byte 0.
  Bytes slot(kSaveSlotSize, 0);
  ShortString<31> name;
  name.set(kEmptySlotName);
  wire::Put(slot.data() + kSlotNameOffset, name);
  Bytes file;
  file.reserve(kSaveFileSize);
  for (int n = 1; n <= kSaveSlots; ++n) file.insert(file.end(), slot.begin(), slot.end());
  WriteFileAtomically(kSaveFileName, file);
}

std::array<std::string, kSaveSlots> ReadSlotNames() {
  return ParseSlotNames(ReadFileRecord(kSaveFileName, 0, kSaveFileSize));
}

std::array<std::string, kSaveSlots> ParseSlotNames(ByteView file, const std::string& fileName) {
  RequireSize(fileName, file, kSaveFileSize);
  std::array<std::string, kSaveSlots> names;
  for (int n = 1; n <= kSaveSlots; ++n) {
    ShortString<31> name;
    wire::Get(file.data() + SlotOffset(n) + kSlotNameOffset, name);
    names[static_cast<std::size_t>(n - 1)] = name.str();
  }
  return names;
}

std::optional<TSaveGameRecord> ParseSaveSlot(ByteView fileBytes, int slot,
                                             const std::string& file) {
  CheckSlot(slot);
  RequireSize(file, fileBytes, SlotOffset(slot) + kSaveSlotSize);
  return ParseSlotRecord(fileBytes.subspan(SlotOffset(slot), kSaveSlotSize), slot, file);
}

std::optional<TSaveGameRecord> ParseSlotRecord(ByteView slotBytes, int slot,
                                               const std::string& file) {
  CheckSlot(slot);
  RequireSize(file, slotBytes, kSaveSlotSize);
  TSaveGameRecord record = DecodeSaveRecord(slotBytes.first(kSaveSlotSize));
  if (record.playerCount == 0) return std::nullopt;
  if (record.playerCount < 0 || record.playerCount > kPlayers) {
    throw FileError(
        file, SlotLabel(slot) + " is damaged: " + std::to_string(record.playerCount) + " players");
  }
  // The betting turns start with a human player; a game without one could not
  // go on.
  bool human = false;
  for (int p = 1; p <= record.playerCount; ++p) human = human || record.players[p].isComputer == 0;
  if (!human) throw FileError(file, SlotLabel(slot) + " is damaged: no human player");
  return record;
}

void CommitLoadedGame(const TSaveGameRecord& record) {
  game.players = record.players;
  game.registry = record.cows;
  game.market = record.market;
  game.playerCount = record.playerCount;
  game.currentHeat = static_cast<std::uint8_t>(record.currentHeat);
  game.heatCount = static_cast<std::uint8_t>(record.heatCount);
  game.gameLoaded = true;
  game.autorunMode = false;
  game.doubleUpHeat = false;
  game.lastHeatKnown = false;
  game.startedWithCow = record.startedWithCow != 0;
}

bool LoadGame(int slot) {
  CheckSlot(slot);
  // Only the slot's own record is read.
  const Bytes bytes = ReadFileRecord(kSaveFileName, SlotOffset(slot), kSaveSlotSize);
  const auto record = ParseSlotRecord(bytes, slot);
  if (!record) {
    ShowMessage("This game is empty");
    return false;
  }
  CommitLoadedGame(*record);
  return true;
}

std::optional<Bytes> ReadSlotBytes(int slot) {
  CheckSlot(slot);
  Bytes bytes = ReadFileRecord(kSaveFileName, SlotOffset(slot), kSaveSlotSize);
  if (!ParseSlotRecord(bytes, slot)) {
    ShowMessage("This game is empty");
    return std::nullopt;
  }
  return bytes;
}

TSaveGameRecord CurrentGameRecord(const std::string& name) {
  TSaveGameRecord record;
  record.players = game.players;
  record.cows = game.registry;
  record.market = game.market;
  record.playerCount = game.playerCount;
  record.currentHeat = game.currentHeat;
  record.heatCount = game.heatCount;
  record.name.set(std::string_view(name).substr(0, name.find_first_of("\r\n")));
  record.startedWithCow = game.startedWithCow ? 1 : 0;
  return record;
}

void SaveGame(int slot, const std::string& name) {
  CheckSlot(slot);
  Bytes file = ReadFileRecord(kSaveFileName, 0, kSaveFileSize);
  const Bytes record = EncodeSaveRecord(CurrentGameRecord(name));
  std::copy(record.begin(), record.end(), file.begin() + static_cast<long>(SlotOffset(slot)));
  WriteFileAtomically(kSaveFileName, file);
}

}  // namespace pastura
