#include "game/name_file.h"

#include "game/file_io.h"

namespace pastura {

void CommitNameFile(ByteView bytes, const std::string& file) {
  RequireSize(file, bytes, kNameFileSize);
  game.registry = DecodeCowTable(bytes.first(kNameFileSize));
}

void ReadNameFile(const std::string& path) {
  CommitNameFile(ReadFileRecord(path, 0, kNameFileSize), path);
}

void WriteNameFile(const std::string& path) {
  WriteFileAtomically(path, EncodeCowTable(game.registry));
}

}  // namespace pastura
