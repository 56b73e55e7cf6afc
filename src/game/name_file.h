// Name files (*.cow): the 60 cow records of the registry, 5760 bytes, with
// every field of every cow. The high scores are not part of them.
#pragma once

#include <string>

#include "game/record_codec.h"

namespace pastura {

// Replaces the registry with the first 5760 bytes of the file (a longer file,
// such as pastura.dat, is fine). A missing or shorter file is a FileError and
// the registry stays as it was.
void ReadNameFile(const std::string& path);

// Writes the registry to the file, replacing it whole.
void WriteNameFile(const std::string& path);

// The parse ReadNameFile uses: at least 5760 bytes, else FileError naming `file`.
void CommitNameFile(ByteView bytes, const std::string& file);

}  // namespace pastura
