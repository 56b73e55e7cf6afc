// Whole-file reading and writing for the game's data files. Failures throw
// FileError naming the file and what went wrong, in words a player can follow.
//
// Reading opens regular files only, without blocking (a named pipe or a device
// in place of a file is refused by name, never waited on), and never reads more
// than the caller's format allows. Writing replaces a file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/file_error.h"
#include "game/record_codec.h"

namespace pastura {

// Something is at `path`: a file, a folder, a device, a dangling link. Only a
// name that leads nowhere at all is "missing".
bool PathTaken(const std::string& path);
// A regular file (through links) is at `path`.
bool FileExists(const std::string& path);

// The largest file of fixed records the game accepts: a game file longer than
// its records is read from its start (the rest is ignored), but one beyond
// this is no game file at all and is refused before anything is read.
inline constexpr std::uint64_t kMaxRecordFileSize = 1024 * 1024;

// Reads `size` bytes at `offset` of a record file. The file must be a regular
// file of at least offset + size bytes ("is N bytes, expected at least M") and
// at most kMaxRecordFileSize bytes. Only the asked bytes are read.
Bytes ReadFileRecord(const std::string& path, std::size_t offset, std::size_t size);

// Reads the whole file, which must be a regular file of `minimumSize` to
// `maximumSize` bytes.
Bytes ReadWholeFile(const std::string& path, std::size_t minimumSize,
                    std::size_t maximumSize = kMaxRecordFileSize);

// Throws the same FileError as the readers when `bytes` is shorter than
// `minimumSize`; parsers call it before they look at the bytes.
void RequireSize(const std::string& path, ByteView bytes, std::size_t minimumSize);

// Replaces the file's content with `bytes`, or leaves it untouched: the bytes go
// to "<file>.tmp-<random>" in the same folder, are flushed to disk, the
// temporary is renamed over the file and the folder is flushed. On failure the
// temporary is removed and FileError is thrown. A write-protected file is
// refused, as writing it in place would be. When `path` is a symbolic link the
// file it leads to is replaced and the link stays.
void WriteFileAtomically(const std::string& path, ByteView bytes);

// Creates "<path>.tmp-<random>" for writing, new (never an existing file, pipe
// or link), and returns its descriptor and name; FileError naming `path` when
// it cannot.
int CreateTemporaryFor(const std::string& path, std::string& temporary);

// The file a path leads to after following symbolic links (the path itself
// when it is no link). The target need not exist.
std::string ResolveLinks(const std::string& path);

// Removes the temporaries "<file>.tmp-<random>" that a write of one of
// `files` (through its links) left when the game was killed in the middle of
// it. Returns the names removed.
std::vector<std::string> RemoveLeftoverTemporaries(const std::vector<std::string>& files);

// Files that could not be loaded and could not be moved aside either: a write
// to one of them is refused so that it is never replaced unseen.
void KeepFromWriting(const std::string& path);
void AllowWriting(const std::string& path);

// The steps of a whole-file write, for tests that make one of them fail.
enum class WriteStep { Open, Write, Flush, Rename, FolderSync };
// Makes the next writes fail at `step` with `error` (an errno value), as a
// full disk or a broken one would; nullopt ends it.
void InjectWriteFault(std::optional<WriteStep> step, int error = 5 /* EIO */);

}  // namespace pastura
