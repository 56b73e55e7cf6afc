// The header check every custom picture passes before it is decoded, from
// arbitrary bytes: it must never read out of bounds, and what it lets through
// is a picture of at most 4096 x 4096.
#include <cstddef>
#include <cstdint>

#include "game/file_checks.h"
#include "invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  const ByteView bytes(data, size);
  const std::string problem = PictureProblem(bytes);
  if (problem.empty()) {
    const auto header = ReadPictureHeader(bytes);
    PASTURA_REQUIRE(header.has_value());
    PASTURA_REQUIRE(header->width >= 1 && header->width <= kMaxPictureSide);
    PASTURA_REQUIRE(header->height >= 1 && header->height <= kMaxPictureSide);
  }
  return 0;
}
