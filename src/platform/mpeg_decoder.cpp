#include "platform/mpeg_decoder.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "game/file_checks.h"
#include "game/file_error.h"
#include "game/file_io.h"

namespace pastura {

// The few entry points of libmpg123 the decoder uses, declared here rather
// than through mpg123.h, whose large-file renaming depends on how the
// including file was compiled.
namespace {
struct mpg123_handle;
constexpr int kOk = 0;
constexpr int kErr = -1;
constexpr int kNeedMore = -10;
constexpr int kNewFormat = -11;
constexpr int kDone = -12;
constexpr int kMono = 1;
constexpr int kStereo = 2;
constexpr int kEncSigned16 = 0xd0;
constexpr int kParamAddFlags = 2;
constexpr long kFlagQuiet = 0x20;
constexpr std::size_t kInputPiece = 16 * 1024;
constexpr std::size_t kWaveHeaderBytes = 44;
}  // namespace

struct MpegDecoder::Api {
  int (*init)() = nullptr;
  mpg123_handle* (*create)(const char*, int*) = nullptr;
  void (*destroy)(mpg123_handle*) = nullptr;
  int (*param)(mpg123_handle*, int, long, double) = nullptr;
  int (*formatNone)(mpg123_handle*) = nullptr;
  int (*format)(mpg123_handle*, long, int, int) = nullptr;
  void (*rates)(const long**, std::size_t*) = nullptr;
  int (*openFeed)(mpg123_handle*) = nullptr;
  int (*decode)(mpg123_handle*, const unsigned char*, std::size_t, unsigned char*, std::size_t,
                std::size_t*) = nullptr;
  int (*getFormat)(mpg123_handle*, long*, int*, int*) = nullptr;
  int (*close)(mpg123_handle*) = nullptr;
  const char* (*strerror)(mpg123_handle*) = nullptr;
};

namespace {

template <typename F>
bool Resolve(void* handle, F& target, const char* name) {
  target = reinterpret_cast<F>(dlsym(handle, name));
  return target != nullptr;
}

void PutLe(std::array<unsigned char, kWaveHeaderBytes>& h, std::size_t at, std::uint32_t v,
           int bytes) {
  for (int i = 0; i < bytes; ++i) h[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

std::array<unsigned char, kWaveHeaderBytes> WaveHeader(const WaveFormat& f) {
  std::array<unsigned char, kWaveHeaderBytes> h{};
  const auto blockAlign = static_cast<std::uint32_t>(f.channels * 2);
  const auto data = static_cast<std::uint32_t>(f.dataBytes);
  auto tag = [&h](std::size_t at, const char* t) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<unsigned char>(t[i]);
  };
  tag(0, "RIFF");
  PutLe(h, 4, 36 + data, 4);
  tag(8, "WAVE");
  tag(12, "fmt ");
  PutLe(h, 16, 16, 4);
  PutLe(h, 20, 1, 2);  // PCM
  PutLe(h, 22, static_cast<std::uint32_t>(f.channels), 2);
  PutLe(h, 24, static_cast<std::uint32_t>(f.rate), 4);
  PutLe(h, 28, static_cast<std::uint32_t>(f.rate) * blockAlign, 4);
  PutLe(h, 32, blockAlign, 2);
  PutLe(h, 34, 16, 2);
  tag(36, "data");
  PutLe(h, 40, data, 4);
  return h;
}

// A regular file of at most 50 MB, opened without blocking: a named pipe or
// a device in its place is refused by name rather than waited on.
std::vector<unsigned char> ReadWhole(const std::string& path) {
  return ReadWholeFile(path, 0, kMaxIntroMusicBytes);
}

// The wave being written: a temporary file beside the output, renamed over it
// once complete; removed again if anything fails before that.
class PartFile {
 public:
  explicit PartFile(std::string output) : output_(std::move(output)) {
    // A new "<output>.tmp-<random>": never a pipe or a link left in its place.
    const int fd = CreateTemporaryFor(output_, part_);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
      ::close(fd);
      std::error_code ignored;
      std::filesystem::remove(part_, ignored);
      throw FileError(output_, "cannot be written");
    }
  }
  ~PartFile() {
    if (file_) std::fclose(file_);
    if (!committed_) {
      std::error_code ignored;
      std::filesystem::remove(part_, ignored);
    }
  }
  void Write(const void* data, std::size_t bytes) {
    if (bytes && std::fwrite(data, 1, bytes, file_) != bytes)
      throw FileError(output_, "cannot be written");
  }
  void Commit(const WaveFormat& format) {
    const auto header = WaveHeader(format);
    if (std::fseek(file_, 0, SEEK_SET) != 0) throw FileError(output_, "cannot be written");
    Write(header.data(), header.size());
    const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) throw FileError(output_, "cannot be written");
    std::error_code error;
    std::filesystem::rename(part_, output_, error);
    if (error) throw FileError(output_, "cannot be written: " + error.message());
    // The folder too, so that the finished wave survives a power cut.
    if (const int dir = ::open(std::filesystem::path(output_).parent_path().empty()
                                   ? "."
                                   : std::filesystem::path(output_).parent_path().c_str(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    committed_ = true;
  }

 private:
  std::string output_;
  std::string part_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

}  // namespace

MpegDecoder::MpegDecoder(std::string library) : library_(std::move(library)) {}

MpegDecoder::~MpegDecoder() {
  delete api_;
  if (handle_) dlclose(handle_);
}

void MpegDecoder::Load() {
  if (api_) return;
  handle_ = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw DecoderError("Can't load MPEG library");
  auto api = std::make_unique<Api>();
  // mpg123_param2 is the name of the untyped setter in newer libraries.
  const bool ok = Resolve(handle_, api->create, "mpg123_new") &&
                  Resolve(handle_, api->destroy, "mpg123_delete") &&
                  (Resolve(handle_, api->param, "mpg123_param2") ||
                   Resolve(handle_, api->param, "mpg123_param")) &&
                  Resolve(handle_, api->formatNone, "mpg123_format_none") &&
                  Resolve(handle_, api->format, "mpg123_format") &&
                  Resolve(handle_, api->rates, "mpg123_rates") &&
                  Resolve(handle_, api->openFeed, "mpg123_open_feed") &&
                  Resolve(handle_, api->decode, "mpg123_decode") &&
                  Resolve(handle_, api->getFormat, "mpg123_getformat") &&
                  Resolve(handle_, api->close, "mpg123_close") &&
                  Resolve(handle_, api->strerror, "mpg123_strerror");
  Resolve(handle_, api->init, "mpg123_init");  // a no-op in newer libraries
  if (!ok) {
    dlclose(handle_);
    handle_ = nullptr;
    throw DecoderError("Can't load MPEG library");
  }
  if (api->init && api->init() != kOk) {
    dlclose(handle_);
    handle_ = nullptr;
    throw DecoderError("Can't load MPEG library");
  }
  api_ = api.release();
}

WaveFormat MpegDecoder::Play(const DecodeProgress& progress) {
  Load();
  if (input_.empty()) throw DecoderError("Can't play non-specified stream");
  if (output_.empty()) throw DecoderError("No output file set for the decoded stream");
  const std::vector<unsigned char> input = ReadWhole(input_);

  int error = kOk;
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> mh(api_->create(nullptr, &error),
                                                              api_->destroy);
  if (!mh) throw DecoderError(input_ + ": the decoder cannot start");
  api_->param(mh.get(), kParamAddFlags, kFlagQuiet, 0.0);
  // Whatever rate and channel count the stream has, always as 16-bit samples.
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  api_->rates(&rates, &rateCount);
  api_->formatNone(mh.get());
  for (std::size_t i = 0; i < rateCount; ++i)
    api_->format(mh.get(), rates[i], kMono | kStereo, kEncSigned16);
  if (api_->openFeed(mh.get()) != kOk) throw DecoderError(input_ + ": the decoder cannot start");

  PartFile part(output_);
  const std::array<unsigned char, kWaveHeaderBytes> placeholder{};
  part.Write(placeholder.data(), placeholder.size());

  WaveFormat format;
  std::vector<unsigned char> out(64 * 1024);
  auto fail = [&](const std::string& what) {
    api_->close(mh.get());
    throw DecoderError(input_ + ": " + what);
  };
  auto step = [&](const unsigned char* in, std::size_t inBytes) {
    std::size_t done = 0;
    int result = api_->decode(mh.get(), in, inBytes, out.data(), out.size(), &done);
    for (;;) {
      if (result == kNewFormat) {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        api_->getFormat(mh.get(), &rate, &channels, &encoding);
        if (encoding != kEncSigned16 || channels < 1 || channels > 2 || rate <= 0)
          fail("the stream has an output format the decoder cannot write");
        if (format.rate != 0 && (format.rate != rate || format.channels != channels))
          fail("the stream changes its sample rate or channels");
        format.rate = rate;
        format.channels = channels;
      } else if (result == kErr) {
        // The library's own text means nothing to a player.
        fail("the music is damaged and cannot be decoded");
      }
      if (done > 0) {
        if (format.rate == 0) fail("the stream sent samples before its format");
        part.Write(out.data(), done);
        format.dataBytes += done;
        if (format.dataBytes > std::numeric_limits<std::uint32_t>::max() - 36)
          fail("the decoded music is too long for a wave file");
        if (format.dataBytes > static_cast<std::size_t>(format.rate) *
                                   static_cast<std::size_t>(format.channels) * 2 * kMaxIntroSeconds)
          fail(kIntroTooLongText);
      }
      if (result == kNeedMore || result == kDone) return;
      result = api_->decode(mh.get(), nullptr, 0, out.data(), out.size(), &done);
    }
  };

  for (std::size_t at = 0; at < input.size(); at += kInputPiece) {
    const std::size_t piece = std::min(kInputPiece, input.size() - at);
    step(input.data() + at, piece);
    if (progress) progress(at + piece, input.size());
  }
  api_->close(mh.get());
  if (format.dataBytes == 0) throw DecoderError(input_ + ": no MPEG audio found");
  part.Commit(format);
  return format;
}

}  // namespace pastura
