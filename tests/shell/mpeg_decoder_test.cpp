#include "platform/mpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "game/file_error.h"
#include "scratch_dir.h"

namespace pastura {
namespace {

// A "<output>.tmp-<random>" that a decoding left behind.
bool TemporaryLeft() {
  for (const auto& e : std::filesystem::directory_iterator("."))
    if (e.path().filename().string().rfind("out.wav.tmp-", 0) == 0) return true;
  return false;
}

using testing::ReadBytes;
using testing::SilentMp3;
using testing::WriteBytes;

std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

class Decoder : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
};

TEST_F(Decoder, SilentFramesBecomeACompletePcmWave) {
  constexpr int kFrames = 12;
  WriteBytes("in.mp3", SilentMp3(kFrames));
  std::vector<std::pair<std::size_t, std::size_t>> progress;
  MpegDecoder decoder;
  decoder.SetInput("in.mp3");
  decoder.SetOutput("out.wav");
  const WaveFormat format = decoder.Play(
      [&](std::size_t done, std::size_t total) { progress.emplace_back(done, total); });

  const auto wav = ReadBytes("out.wav");
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(Le(wav, 20, 2), 1u);      // PCM
  EXPECT_EQ(Le(wav, 22, 2), 2u);      // channels
  EXPECT_EQ(Le(wav, 24, 4), 44100u);  // rate
  EXPECT_EQ(Le(wav, 28, 4), 176400u);
  EXPECT_EQ(Le(wav, 32, 2), 4u);
  EXPECT_EQ(Le(wav, 34, 2), 16u);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(Le(wav, 40, 4), wav.size() - 44);
  // Every frame holds 1152 stereo samples; all of them silent.
  EXPECT_EQ(wav.size() - 44, kFrames * 1152u * 4u);
  EXPECT_TRUE(std::all_of(wav.begin() + 44, wav.end(), [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(format.rate, 44100);
  EXPECT_EQ(format.channels, 2);

  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().first, progress.back().second);
  EXPECT_EQ(progress.back().second, std::filesystem::file_size("in.mp3"));
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(Decoder, FailuresSayWhyAndLeaveTheOldOutputAlone) {
  WriteBytes("good.mp3", SilentMp3(3));
  WriteBytes("text.mp3", std::vector<unsigned char>(5000, 'x'));
  WriteBytes("empty.mp3", {});
  const std::vector<unsigned char> old = {'o', 'l', 'd'};
  struct Case {
    const char* library;
    const char* input;
    const char* expected;  // start of the message
  };
  const Case cases[] = {
      {"libno-such-mpeg-decoder.so.0", "good.mp3", "Can't load MPEG library"},
      {kMpegLibrary, "", "Can't play non-specified stream"},
      {kMpegLibrary, "text.mp3", "text.mp3: "},
      {kMpegLibrary, "empty.mp3", "empty.mp3: "},
  };
  for (const Case& c : cases) {
    WriteBytes("out.wav", old);
    MpegDecoder decoder(c.library);
    decoder.SetInput(c.input);
    decoder.SetOutput("out.wav");
    try {
      decoder.Play();
      ADD_FAILURE() << c.input << " decoded";
    } catch (const DecoderError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
    }
    EXPECT_EQ(ReadBytes("out.wav"), old) << c.input;
    EXPECT_FALSE(TemporaryLeft()) << c.input;
  }
}

TEST_F(Decoder, MissingInputIsAFileErrorNamingIt) {
  MpegDecoder decoder;
  decoder.SetInput("data/intro.mp3");
  decoder.SetOutput("data/intro.wav");
  try {
    decoder.Play();
    ADD_FAILURE() << "decoded a missing file";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), "data/intro.mp3");
  }
  EXPECT_FALSE(std::filesystem::exists("data/intro.wav"));
}

}  // namespace
}  // namespace pastura
