// The game's files as JSON, for the pastura3-files tool: every field by its
// name, in the order of the bytes, with reserved bytes, padding and the
// characters past a name's length in hex, so that Build(Show(bytes)) gives
// back the same bytes. Names are Windows-1252 on disk and UTF-8 in JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/record_codec.h"

namespace pastura::files {

// registry: pastura.dat (6200 bytes); save: pastura.sav (five slots);
// names: a *.cow name file (5760); autosave: one save slot (7728).
enum class FileKind { registry, save, names, autosave };

const char* KindName(FileKind kind);
std::optional<FileKind> KindFromName(const std::string& name);
std::size_t KindSize(FileKind kind);

// What the tool says when a file or a JSON text cannot be taken.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The kind of a file from its size, or failing that from where its cow table
// sits (numbers 1..60 at the start: registry or names; after the player
// table: a save slot). FormatError when neither tells.
FileKind DetectKind(ByteView bytes);

// The file as JSON. Bytes after the kind's size are kept as "trailing" hex.
// FormatError when the file is shorter than its kind.
nlohmann::ordered_json Show(ByteView bytes, FileKind kind);

// The bytes of a JSON made by Show, or edited by hand: a name's length is
// its text's (a "length" that disagrees is noted in `warnings` and not
// written), and a name without "unused" has zeros after it. FormatError
// naming the field that is missing, of the wrong type or out of its range.
// What the game would refuse in the result is for Check to say.
using Warnings = std::vector<std::string>;
Bytes Build(const nlohmann::ordered_json& doc, Warnings* warnings = nullptr);

// Every field out of range and every broken invariant, one line each (a file
// beyond the size the game reads among them); empty for a sound file. FormatError when the file is
// shorter than its kind.
std::vector<std::string> Check(ByteView bytes, FileKind kind);

// The file as the game makes it when it reads it: the game's own decoders
// and sanitisers, encoded again. A save slot the game refuses to load (a
// player count outside 0..10, no human player) becomes an empty slot, as the
// game cannot resume it. Trailing bytes are dropped.
Bytes Repair(ByteView bytes, FileKind kind);

// Windows-1252 to UTF-8 and back (bytes without a character in the code page
// map to U+0080..U+009F). FormatError for a character the code page lacks.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

}  // namespace pastura::files
