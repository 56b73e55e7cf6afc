// Whole-file reading and writing for the game's data files. Failures throw
// FileError naming the file and what went wrong.
#pragma once

#include <cstddef>
#include <string>

#include "game/file_error.h"
#include "game/record_codec.h"

namespace pastura {

bool FileExists(const std::string& path);

// Reads the whole file. A missing file, one shorter than `minimumSize` bytes
// ("is N bytes, expected at least M") or one that cannot be read is a FileError.
Bytes ReadWholeFile(const std::string& path, std::size_t minimumSize);

// Throws the same FileError as ReadWholeFile when `bytes` is shorter than
// `minimumSize`; parsers call it before they look at the bytes.
void RequireSize(const std::string& path, ByteView bytes, std::size_t minimumSize);

// Replaces the file's content with `bytes`, or leaves it untouched: the bytes go
// to a temporary file in the same folder, are flushed to disk and the temporary
// is renamed over the file. On failure the temporary is removed and FileError
// is thrown. A write-protected file is refused, as writing it in place would be.
void WriteFileAtomically(const std::string& path, ByteView bytes);

}  // namespace pastura
