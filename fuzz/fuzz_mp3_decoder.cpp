// The intro music's way in: arbitrary bytes as data/intro.mp3, decoded by the
// game's decoder (libmpg123 behind it) into a wave. Either a whole wave is
// written, or the failure names the input and no output or temporary is left.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/file_error.h"
#include "invariants.h"
#include "platform/mpeg_decoder.h"

namespace {

// The folder the input and output are written to: one for each input,
// removed with everything in it once the input is done. libFuzzer ends the
// process without running destructors, so nothing may outlive an input.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pastura-fuzz-mp3-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  const ScratchFolder folder;
  const std::string input = folder.path() + "/intro.mp3";
  const std::string output = folder.path() + "/intro.wav";
  if (std::FILE* f = std::fopen(input.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  MpegDecoder decoder;
  decoder.SetInput(input);
  decoder.SetOutput(output);
  bool decoded = false;
  try {
    const WaveFormat format = decoder.Play();
    decoded = true;
    PASTURA_REQUIRE(format.rate > 0 && (format.channels == 1 || format.channels == 2));
    PASTURA_REQUIRE(std::filesystem::file_size(output) == 44 + format.dataBytes);
  } catch (const GameError& e) {
    // Every failure names the input (or says the library is missing).
    const std::string what = e.what();
    PASTURA_REQUIRE(what.rfind(input + ": ", 0) == 0 || what == "Can't load MPEG library");
  }
  PASTURA_REQUIRE(decoded == std::filesystem::exists(output));
  // Only the input and, when decoded, the output: no temporary left behind.
  std::size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    (void)e;
    ++entries;
  }
  PASTURA_REQUIRE(entries == (decoded ? 2u : 1u));
  return 0;
}
