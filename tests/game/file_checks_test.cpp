// The checks made on picture and mesh bytes before a library decodes them.
#include "game/file_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace pastura {
namespace {

// Used with std::string literals (the s suffix) so that embedded NUL bytes are kept instead of
// ending the text.
Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// Builds a 54-byte header: "BM", the info-header size 40 at offset 14, and width and height as
// little-endian 32-bit values at offsets 18 and 22. A negative height goes through the unsigned
// cast, so -19 is stored as ED FF FF FF.
Bytes Bmp(std::int32_t width, std::int32_t height) {
  Bytes b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  b[14] = 40;
  for (int i = 0; i < 4; ++i) {
    b[18 + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (8 * i));
    b[22 + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (8 * i));
  }
  return b;
}

// Writes the signature, an IHDR length of 13 and its type, then width and height big-endian, then
// five more bytes. 8 + 5 matches the declared 13. No CRC follows, yet the case expects the header
// to pass.
Bytes Png(std::uint32_t width, std::uint32_t height) {
  Bytes b = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {width, height})
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  b.insert(b.end(), {8, 2, 0, 0, 0});
  return b;
}

// The APP0 length of 4 counts its own two length bytes, leaving two payload bytes to skip. In the
// frame header, height comes before width, each as a big-endian 16-bit value.
Bytes Jpeg(int width, int height) {
  // SOI, an APP0 segment to skip, then a baseline frame header.
  return {0xFF,
          0xD8,
          0xFF,
          0xE0,
          0,
          4,
          'J',
          'F',
          0xFF,
          0xC0,
          0,
          11,
          8,
          static_cast<std::uint8_t>(height >> 8),
          static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(width >> 8),
          static_cast<std::uint8_t>(width),
          1,
          1,
          0x11,
          0};
}

TEST(PictureHeader, SizesAreReadAndLargePicturesRefused) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::string problem;
  };
  // Appended after "is W x H" to form the refusal. 4096 x 4096 passes while 4097 x 10 fails, so
  // the limit is inclusive.
  const std::string large = " pixels, larger than the 4096 x 4096 the game accepts";
  // A top-down BMP has a negative height and still passes, so only the magnitude is judged. For
  // the PNG with width 0xFFFFFFFF, the expected text reports 1000000000. The cut JPEG ends after
  // APP0, before any frame header.
  const Case cases[] = {
      {"bmp", Bmp(33, 19), ""},
      {"top-down bmp", Bmp(33, -19), ""},
      {"bmp at the limit", Bmp(4096, 4096), ""},
      {"bmp one over", Bmp(4097, 10), "is 4097 x 10" + large},
      {"huge bmp", Bmp(30000, 30000), "is 30000 x 30000" + large},
      {"bmp of no pixels", Bmp(0, 5), "declares a picture with no pixels"},
      {"png", Png(640, 480), ""},
      {"huge png", Png(0xFFFFFFFF, 1), "is 1000000000 x 1" + large},
      {"jpeg", Jpeg(800, 600), ""},
      {"huge jpeg", Jpeg(65535, 65535), "is 65535 x 65535" + large},
      {"cut jpeg", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 4},
       "is not a BMP, PNG or JPEG picture, or its header is damaged"},
      {"cut bmp", Bytes{'B', 'M', 0, 0},
       "is not a BMP, PNG or JPEG picture, or its header is damaged"},
      {"text", Text("hello world, no picture"),
       "is not a BMP, PNG or JPEG picture, or its header is damaged"},
      {"empty", {}, "is empty"},
  };
  // PictureProblem returns an empty string for an acceptable picture. The case label is streamed
  // so that a failure names its case.
  for (const Case& c : cases) EXPECT_EQ(PictureProblem(c.bytes), c.problem) << c.what;
  // ReadPictureHeader gives the JPEG's height-first fields back as width 800 and height 600.
  EXPECT_EQ(ReadPictureHeader(Jpeg(800, 600))->width, 800);
  EXPECT_EQ(ReadPictureHeader(Jpeg(800, 600))->height, 600);
}

// A wave header: `rate` samples a second of `channels` 16-bit channels, a
// data chunk claiming `dataBytes` (the file may hold fewer), after a chunk
// the check must step over.
using namespace std::string_literals;

// The LIST chunk declares 3 bytes, but 4 follow, because RIFF pads chunks to an even size. The
// check must step over the pad byte to find "data" at the right offset.
Bytes Wave(std::uint32_t rate, std::uint16_t channels, std::uint32_t dataBytes) {
  Bytes b = Text("RIFF\0\0\0\0WAVEfmt "s);
  auto le = [&b](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  le(16, 4);
  le(1, 2);
  le(channels, 2);
  le(rate, 4);
  // Byte rate is rate × channels × 2 bytes per sample, e.g. 44100 × 2 × 2 = 176400 for CD stereo.
  le(rate * channels * 2, 4);
  le(channels * 2u, 2);
  le(16, 2);
  const Bytes list = Text("LIST\3\0\0\0abc\0"s);
  b.insert(b.end(), list.begin(), list.end());
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  le(dataBytes, 4);
  return b;
}

// tenMinutesAt8k is 8000 × 2 × 600 = 9,600,000 bytes, exactly ten minutes of 16-bit mono. It is
// accepted, so the limit is inclusive. The case claiming 0xFFFFFFF0 bytes in a 1000-byte file
// passes, so the duration follows the bytes actually present. A data chunk with no fmt chunk
// before it is refused.
TEST(IntroWave, LongerThanTenMinutesIsRefusedBeforeTheMixerSeesIt) {
  const std::string tooLong = kIntroTooLongText;
  const std::uint64_t tenMinutesAt8k = 8000ull * 2 * 600;
  const struct {
    const char* what;
    Bytes head;
    std::uint64_t fileSize;
    std::string problem;
  } cases[] = {
      {"a minute at 44.1 kHz stereo", Wave(44100, 2, 44100 * 4 * 60), 44100 * 4 * 60 + 60, ""},
      {"ten minutes at 8 kHz mono", Wave(8000, 1, tenMinutesAt8k), tenMinutesAt8k + 60, ""},
      {"100 minutes at 8 kHz mono", Wave(8000, 1, 8000 * 2 * 6000), 8000 * 2 * 6000 + 60, tooLong},
      {"a header claiming more than the file holds", Wave(8000, 1, 0xFFFFFFF0u), 1000, ""},
      {"no format", Text("RIFF\0\0\0\0WAVEdata\xFF\xFF\0\0"s), 100,
       "is not a wave the game can play"},
      {"not a wave", Text("ID3\3\0\0\0\0\0\0\0\0"s), 12, "is not a wave the game can play"},
  };
  for (const auto& c : cases) {
    // The file size is passed separately, so only the header bytes need to be in memory for the
    // check.
    EXPECT_EQ(IntroWaveProblem(c.head, c.fileSize), c.problem) << c.what;
  }
}

// 64 levels pass and 100,000 fail, so nesting is capped at 64 inclusive. Braces after "//" or "#"
// are not counted. A whole number after '{' is taken as an item count: 4000000000 exceeds the
// 1,000,000 cap and 5000 exceeds what the short file holds. 5000.5 is not treated as a count.
TEST(MeshCheck, NestingCountsAndFormatAreCheckedBeforeParsing) {
  const std::string head = "xof 0303txt 0032\n";
  std::string deep = head, justDeepEnough = head;
  for (int i = 0; i < 100000; ++i) deep += "Frame{";
  for (int i = 0; i < 100000; ++i) deep += "}";
  for (int i = 0; i < 64; ++i) justDeepEnough += "Frame{";
  for (int i = 0; i < 64; ++i) justDeepEnough += "}";
  struct Case {
    const char* what;
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"triangle", head + "Mesh{3;0.0;0.0;0.0;,1.0;0.0;0.0;,0.0;1.0;0.0;;1;3;0,1,2;;}", ""},
      {"64 deep", justDeepEnough, ""},
      {"100,000 deep", deep, "nests more than 64 levels deep"},
      {"braces in comments", head + "// {{{{\n# }}}}\nMesh{1;0;0;0;;}", ""},
      {"unclosed", head + "Mesh{3;", "ends inside an unclosed '{'"},
      {"closed twice", head + "Mesh{}}", "has a '}' without its '{'"},
      {"huge count", head + "Mesh{4000000000;}",
       "declares more than 1000000 items, more than a mesh may have"},
      {"count beyond the file", head + "Mesh{5000;}",
       "declares 5000 items, more than the file holds"},
      {"a real number is no count", head + "Mesh{5000.5;}", ""},
      {"binary", "xof 0303bin 0032\n" + std::string(20, '\1'),
       "is a binary or compressed X file; only text X files are read"},
      {"not x", "solid cube\nendsolid\n", "is not an X mesh file"},
  };
  for (const Case& c : cases) EXPECT_EQ(MeshProblem(Text(c.text)), c.problem) << c.what;
  // The expected text shows kMaxMeshFileBytes is 8388608. A file of spaces has no X header, yet it
  // gets the size message, so size is checked first.
  EXPECT_EQ(MeshProblem(Bytes(kMaxMeshFileBytes + 1, ' ')),
            "is 8388609 bytes, more than the 8388608 bytes a mesh may have");
}

}  // namespace
}  // namespace pastura
