// The intro music decoder: MPEG audio in, a PCM wave file out. The decoding
// itself is done by libmpg123, loaded at run time, so that the game still
// starts (and says why it cannot unpack) where the library is missing.
//
//   MpegDecoder decoder;               // library not loaded yet
//   decoder.SetInput("data/intro.mp3");
//   decoder.SetOutput("data/intro.wav");
//   decoder.Play(progress);            // throws on any failure
//
// The wave is written to "<output>.tmp-<random>" and renamed into place only when the
// whole stream was decoded, so a failed or interrupted run never leaves a
// half-written output behind (its existence marks the first run as done).
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/file_error.h"

namespace pastura {

inline constexpr const char* kMpegLibrary = "libmpg123.so.0";

// What the decoder reports when it cannot run: "Can't load MPEG library",
// "Can't play non-specified stream", or a text naming the input and what was
// wrong with it. Unreadable or unwritable files are FileErrors instead.
class DecoderError : public GameError {
 public:
  using GameError::GameError;
};

// Called after each piece of input: bytes consumed so far, total input bytes.
using DecodeProgress = std::function<void(std::size_t done, std::size_t total)>;

// Format of the wave written: whatever rate and channels the stream has, as
// signed 16-bit samples.
struct WaveFormat {
  long rate = 0;
  int channels = 0;
  std::size_t dataBytes = 0;
};

class MpegDecoder {
 public:
  explicit MpegDecoder(std::string library = kMpegLibrary);
  ~MpegDecoder();
  MpegDecoder(const MpegDecoder&) = delete;
  MpegDecoder& operator=(const MpegDecoder&) = delete;

  void SetInput(std::string path) { input_ = std::move(path); }
  void SetOutput(std::string path) { output_ = std::move(path); }

  // Loads the library, decodes the whole input and writes the output wave.
  // Returns the format written.
  WaveFormat Play(const DecodeProgress& progress = {});

 private:
  struct Api;
  void Load();

  std::string library_;
  std::string input_;
  std::string output_;
  void* handle_ = nullptr;
  Api* api_ = nullptr;
};

}  // namespace pastura
