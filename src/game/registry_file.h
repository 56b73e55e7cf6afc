// The cow registry and the high-score table as kept in pastura.dat: one record
// of 6200 bytes, the 60 cows (5760 bytes) followed by the high-score block.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/record_codec.h"

namespace pastura {

inline constexpr const char* kRegistryFileName = "pastura.dat";

// Default name of cow i is kDefaultCowNames[i - 1].
extern const std::array<const char*, kCows> kDefaultCowNames;

// Reads pastura.dat when it exists and replaces the registry and the high
// scores with it; makes a fresh registry when it does not (nothing is
// written). A file that exists but cannot be read whole throws FileError and
// leaves the state as it was.
void LoadRegistry();

// The start-up sequence: LoadRegistry, and when pastura.dat cannot be read, a
// fresh registry instead. Returns the error's text in that case so that the
// program can report it; the file is moved aside as pastura.dat.damaged-<date-time>
// (SetDamagedFileAside) so that no later write replaces it.
std::optional<std::string> StartUpRegistry();

// A fresh registry: re-seed, ResetCowStats, RestoreCowNames, default high
// scores. Nothing is written.
void MakeFreshRegistry();

// Writes the registry and the high-score block to pastura.dat.
void SaveRegistry();

// New statistics, skills and looks for all 60 cows; names and reserved bytes stay.
void ResetCowStats();

// The default names for all 60 cows; nothing else changes.
void RestoreCowNames();

// The 6200 bytes of pastura.dat for the current state, and the parse of such
// bytes into the state. Fewer than 6200 bytes are a FileError naming `file`
// and leave the state alone; anything after the 6200 bytes is ignored.
Bytes EncodeRegistryFile();
void CommitRegistryFile(ByteView bytes, const std::string& file = kRegistryFileName);

}  // namespace pastura
