#include "game/file_checks.h"

#include <algorithm>
#include <cctype>

namespace pastura {

namespace {

std::uint32_t Le(ByteView b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

std::uint32_t Be(ByteView b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

std::optional<PictureSize> BmpSize(ByteView b) {
  if (b.size() < 26) return std::nullopt;
  const std::uint32_t header = Le(b, 14, 4);
  if (header == 12) {  // the old OS/2 header: 16-bit sizes
    return PictureSize{static_cast<int>(Le(b, 18, 2)), static_cast<int>(Le(b, 20, 2))};
  }
  if (header < 40 || b.size() < 26) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Le(b, 18, 4));
  const auto height = static_cast<std::int32_t>(Le(b, 22, 4));
  // A negative height is a top-down picture; the size is its magnitude.
  const std::int64_t w = width < 0 ? -static_cast<std::int64_t>(width) : width;
  const std::int64_t h = height < 0 ? -static_cast<std::int64_t>(height) : height;
  const std::int64_t cap = 1'000'000'000;
  return PictureSize{static_cast<int>(w > cap ? cap : w), static_cast<int>(h > cap ? cap : h)};
}

std::optional<PictureSize> PngSize(ByteView b) {
  if (b.size() < 24 || Be(b, 12, 4) != 0x49484452u) return std::nullopt;  // "IHDR"
  const std::uint32_t cap = 1'000'000'000;
  const std::uint32_t w = Be(b, 16, 4), h = Be(b, 20, 4);
  return PictureSize{static_cast<int>(w > cap ? cap : w), static_cast<int>(h > cap ? cap : h)};
}

// The markers that stand alone, without a length after them, as the decoder
// reads them: TEM, the restarts, and the start and end of the image.
bool StandaloneMarker(std::uint8_t marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
}

std::optional<PictureSize> JpegSize(ByteView b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the scan
    if (StandaloneMarker(marker)) {
      at += 2;
      continue;
    }
    const std::size_t length = Be(b, at + 2, 2);
    if (length < 2) return std::nullopt;
    // A start-of-frame marker (not DHT C4, JPG C8 or DAC CC) carries the size.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (at + 9 > b.size()) return std::nullopt;
      return PictureSize{static_cast<int>(Be(b, at + 7, 2)), static_cast<int>(Be(b, at + 5, 2))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

// The scans of a JPEG: each start-of-scan marker, found by walking the
// marker segments and skipping each scan's entropy-coded data (where 0xFF is
// followed by 0 or a restart marker). Stops counting past `limit`.
int JpegScans(ByteView b, int limit) {
  int scans = 0;
  std::size_t at = 2;
  while (at + 2 <= b.size() && scans <= limit) {
    if (b[at] != 0xFF) {
      ++at;  // entropy-coded data of the scan before
      continue;
    }
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xD9) break;  // end of image
    if (marker == 0x00 || marker == 0xFF || StandaloneMarker(marker)) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    if (at + 4 > b.size()) break;
    if (marker == 0xDA) ++scans;
    at += 2 + Be(b, at + 2, 2);
  }
  return scans;
}

}  // namespace

std::optional<PictureSize> ReadPictureHeader(ByteView bytes) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return BmpSize(bytes);
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' &&
      bytes[3] == 'G')
    return PngSize(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return JpegSize(bytes);
  return std::nullopt;
}

std::string PictureProblem(ByteView bytes) {
  if (bytes.empty()) return "is empty";
  const std::optional<PictureSize> size = ReadPictureHeader(bytes);
  if (!size) return "is not a BMP, PNG or JPEG picture, or its header is damaged";
  if (size->width <= 0 || size->height <= 0) return "declares a picture with no pixels";
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
    return "is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
           " pixels, larger than the " + std::to_string(kMaxPictureSide) + " x " +
           std::to_string(kMaxPictureSide) + " the game accepts";
  }
  // Each scan of a progressive JPEG makes the decoder go over the whole
  // picture again: a small file of thousands of scans takes minutes.
  if (bytes[0] == 0xFF && JpegScans(bytes, kMaxJpegScans) > kMaxJpegScans) {
    return "is a JPEG of more than " + std::to_string(kMaxJpegScans) +
           " scans, more than a picture has";
  }
  return {};
}

std::string IntroWaveProblem(ByteView head, std::uint64_t fileSize) {
  const std::string notAWave = "is not a wave the game can play";
  if (head.size() < 12 || std::string(head.begin(), head.begin() + 4) != "RIFF" ||
      std::string(head.begin() + 8, head.begin() + 12) != "WAVE")
    return notAWave;
  std::uint64_t bytesPerSecond = 0;
  for (std::size_t at = 12; at + 8 <= head.size();) {
    const std::string id(head.begin() + static_cast<std::ptrdiff_t>(at),
                         head.begin() + static_cast<std::ptrdiff_t>(at) + 4);
    const std::uint64_t size = Le(head, at + 4, 4);
    if (id == "fmt " && at + 24 <= head.size()) {
      const std::uint64_t channels = Le(head, at + 10, 2);
      const std::uint64_t rate = Le(head, at + 12, 4);
      const std::uint64_t bits = Le(head, at + 22, 2);
      bytesPerSecond = rate * channels * ((bits + 7) / 8);
    } else if (id == "data") {
      if (bytesPerSecond == 0) return notAWave;
      // The data a file holds, whatever its header claims.
      const std::uint64_t held = std::min<std::uint64_t>(size, fileSize - (at + 8));
      if (held > bytesPerSecond * kMaxIntroSeconds) return kIntroTooLongText;
      return {};
    }
    at += 8 + size + (size & 1);
  }
  return notAWave;
}

std::string MeshProblem(ByteView bytes) {
  if (bytes.size() > kMaxMeshFileBytes) {
    return "is " + std::to_string(bytes.size()) + " bytes, more than the " +
           std::to_string(kMaxMeshFileBytes) + " bytes a mesh may have";
  }
  if (bytes.size() < 16 || std::string(bytes.begin(), bytes.begin() + 4) != "xof ")
    return "is not an X mesh file";
  const std::string format(bytes.begin() + 8, bytes.begin() + 12);
  if (format != "txt ") return "is a binary or compressed X file; only text X files are read";

  int depth = 0;
  std::uint64_t number = 0;
  bool inNumber = false, sawDot = false;
  bool inComment = false;
  for (std::size_t i = 16; i < bytes.size(); ++i) {
    const char c = static_cast<char>(bytes[i]);
    if (inComment) {
      inComment = c != '\n';
      continue;
    }
    if (c == '#' || (c == '/' && i + 1 < bytes.size() && bytes[i + 1] == '/')) {
      inComment = true;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (!inNumber) {
        inNumber = true;
        sawDot = false;
        number = 0;
      }
      if (number <= kMaxMeshCount) number = number * 10 + static_cast<std::uint64_t>(c - '0');
      continue;
    }
    if (inNumber && c == '.') sawDot = true;
    if (inNumber && c != '.') {
      inNumber = false;
      // A whole number followed by ';' is a count or an index; either way,
      // one above the limit asks the parser to reserve too much.
      if (!sawDot && c == ';' && number > kMaxMeshCount) {
        return "declares more than " + std::to_string(kMaxMeshCount) +
               " items, more than a mesh may have";
      }
      // Every item takes at least a byte: a larger count cannot be true.
      if (!sawDot && c == ';' && number > bytes.size()) {
        return "declares " + std::to_string(number) + " items, more than the file holds";
      }
    }
    if (c == '{') {
      if (++depth > kMaxMeshNesting) {
        return "nests more than " + std::to_string(kMaxMeshNesting) + " levels deep";
      }
    } else if (c == '}') {
      if (--depth < 0) return "has a '}' without its '{'";
    }
  }
  if (depth != 0) return "ends inside an unclosed '{'";
  return {};
}

}  // namespace pastura
