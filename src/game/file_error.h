// Errors the game reports to the player. A FileError names the file and what
// went wrong; the program's top-level handler shows it in an error box.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

namespace pastura {

// An error whose text is written for the player.
class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be read or written whole.
class FileError : public GameError {
 public:
  FileError(const std::string& file, const std::string& what)
      : GameError(file + ": " + what), file_(file) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

// What the player is shown for an exception that ended an operation: the
// game's own errors as they are; a library's text (std::bad_alloc, a parser's
// message) never reaches the player, plain words stand in for it.
inline std::string MessageForPlayer(const std::exception& error) {
  if (dynamic_cast<const GameError*>(&error) != nullptr) return error.what();
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
    return "There was not enough memory to finish the operation.";
  return "An unexpected error ended the operation.";
}

}  // namespace pastura
