// The save-game file pastura.sav: five slots of 7728 bytes, slot 1 first.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/record_codec.h"

namespace pastura {

inline constexpr const char* kSaveFileName = "pastura.sav";
inline constexpr const char* kEmptySlotName = "Empty";

// Creates or replaces pastura.sav with five empty slots (player count 0, name
// "Empty", flag 0, every other byte zero).
void CreateSaveFile();

// The five slot names, slot 1 first. The file must hold all five slots.
std::array<std::string, kSaveSlots> ReadSlotNames();

// The five names from a save file's bytes (at least 38640, else FileError
// naming `fileName`).
std::array<std::string, kSaveSlots> ParseSlotNames(ByteView file,
                                                   const std::string& fileName = kSaveFileName);

// Reads slot n (1..5). An empty slot shows "This game is empty", changes
// nothing and returns false. Otherwise the game state is replaced by the slot
// and true is returned; the page then clears its standings grids.
bool LoadGame(int slot);

// Slot n's bytes (1..5), checked as LoadGame checks them, to hand on as a
// whole game (a saved game hosted across machines). An empty slot shows
// "This game is empty" and is nullopt.
std::optional<Bytes> ReadSlotBytes(int slot);

// Writes the running game into slot n (1..5) under the name's first line, cut
// to 31 characters. Only that slot's bytes change; the file must already hold
// all five slots.
void SaveGame(int slot, const std::string& name);

// The pieces LoadGame and SaveGame are made of.

// Slot n of a save file's bytes: nullopt for an empty slot, a sanitised record
// otherwise. A file too short for the slot, a player count outside 0..10 or a
// game without a human player in play is a FileError naming `file`.
std::optional<TSaveGameRecord> ParseSaveSlot(ByteView fileBytes, int slot,
                                             const std::string& file = kSaveFileName);
// The same for the slot's own 7728 bytes.
std::optional<TSaveGameRecord> ParseSlotRecord(ByteView slotBytes, int slot,
                                               const std::string& file = kSaveFileName);
// Replaces the game state with a loaded game and resets the flags a loaded
// game starts with.
void CommitLoadedGame(const TSaveGameRecord& record);
// The running game as a slot record under `name` (first line, cut to 31).
TSaveGameRecord CurrentGameRecord(const std::string& name);

}  // namespace pastura
