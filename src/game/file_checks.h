// Checks made on the bytes of a picture or mesh file before any library
// decodes them, so that a file made to exhaust memory or the stack is refused
// by name first. Plain C++: the fuzz targets run them without Qt or assimp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/record_codec.h"

namespace pastura {

// The largest picture the game decodes, in either direction.
inline constexpr int kMaxPictureSide = 4096;
// The largest picture file read at all (a 4096 x 4096 BMP of 32 bits is 64 MiB).
inline constexpr std::size_t kMaxPictureFileBytes = 72u * 1024 * 1024;
// The largest intro music file.
inline constexpr std::size_t kMaxIntroMusicBytes = 50u * 1024 * 1024;
// The longest intro music, decoded or played. The sound library converts a
// whole wave to the device's format in memory: a long wave at a low rate
// grows past what its converter can count.
inline constexpr int kMaxIntroSeconds = 10 * 60;
inline constexpr const char* kIntroTooLongText =
    "the music lasts more than 10 minutes, longer than an intro may be";

// Why a wave file (its first bytes, `fileSize` in all) may not be played as
// the intro: not a PCM wave, or longer than kMaxIntroSeconds. Empty when it
// may.
std::string IntroWaveProblem(ByteView head, std::uint64_t fileSize);

// The most scans a JPEG may have. A progressive picture from a camera or an
// editor has about ten; libjpeg itself warns beyond a thousand.
inline constexpr int kMaxJpegScans = 100;

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size a BMP, PNG or JPEG file's header declares; nullopt when the bytes
// are none of these or the header is cut short.
std::optional<PictureSize> ReadPictureHeader(ByteView bytes);

// Why the game will not decode the picture (for "<file>: <why>"), or empty
// when the header is sound and within kMaxPictureSide, and a JPEG has at
// most kMaxJpegScans scans.
std::string PictureProblem(ByteView bytes);

// Limits on an X mesh file, chosen well above the game's own meshes (a few
// levels deep, under 3,000 vertices) and well below what overruns the parser's
// stack or memory.
inline constexpr std::size_t kMaxMeshFileBytes = 8u * 1024 * 1024;
inline constexpr int kMaxMeshNesting = 64;
inline constexpr std::uint64_t kMaxMeshCount = 1'000'000;

// Why the X mesh in `bytes` must not be handed to the parser (for
// "<file>: <why>"), or empty when it may: a text X file ("xof 0302txt" or
// "0303txt") whose braces nest at most kMaxMeshNesting deep and balance, and
// whose declared counts (vertices, faces, ...) are at most kMaxMeshCount and
// could be held by the file.
std::string MeshProblem(ByteView bytes);

}  // namespace pastura
