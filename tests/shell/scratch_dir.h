// A fresh, empty working directory for one test; the old one comes back and
// the scratch directory is removed afterwards.
#pragma once

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pastura::testing {

class ScratchDir {
 public:
  ScratchDir() : old_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pastura-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
    std::filesystem::create_directory("data");
  }
  ~ScratchDir() {
    std::filesystem::current_path(old_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path old_;
  std::filesystem::path path_;
};

inline std::vector<unsigned char> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// `count` MPEG audio frames of silence: the 4-byte `header`, then zero side
// information and main data up to `frameBytes`.
inline std::vector<unsigned char> SilentFrames(std::array<unsigned char, 4> header,
                                               std::size_t frameBytes, int count) {
  std::vector<unsigned char> bytes;
  for (int f = 0; f < count; ++f) {
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), frameBytes - header.size(), 0);
  }
  return bytes;
}

// MPEG-1 Layer III at 128 kbit/s, 44100 Hz, joint stereo: 417 bytes a frame.
inline std::vector<unsigned char> SilentMp3(int frames) {
  return SilentFrames({0xFF, 0xFB, 0x90, 0x64}, 417, frames);
}

// MPEG-2.5 Layer III at 8000 Hz, 8 kbit/s, mono: 72 ms of music in 72 bytes
// a frame, so long music makes a small file.
inline std::vector<unsigned char> SilentMp3At8k(int frames) {
  return SilentFrames({0xFF, 0xE3, 0x18, 0xC0}, 72, frames);
}

}  // namespace pastura::testing
