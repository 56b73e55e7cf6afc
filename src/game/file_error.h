// A file that cannot be read or written whole. The message names the file and
// what went wrong; the program's top-level handler shows it in an error box.
#pragma once

#include <stdexcept>
#include <string>

namespace pastura {

class FileError : public std::runtime_error {
 public:
  FileError(const std::string& file, const std::string& what)
      : std::runtime_error(file + ": " + what), file_(file) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace pastura
