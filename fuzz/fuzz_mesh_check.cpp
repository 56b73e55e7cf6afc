// The check every mesh file passes before assimp parses it, from arbitrary
// bytes: it must never read out of bounds, and what it lets through is a text
// X file whose braces balance within the nesting the parser's stack allows.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game/file_checks.h"
#include "invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  const ByteView bytes(data, size);
  if (!MeshProblem(bytes).empty()) return 0;
  PASTURA_REQUIRE(size >= 16 && size <= kMaxMeshFileBytes);
  // Braces outside comments balance and nest within the limit.
  int depth = 0;
  int deepest = 0;
  bool comment = false;
  for (std::size_t i = 16; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (comment) {
      comment = c != '\n';
      continue;
    }
    if (c == '#' || (c == '/' && i + 1 < size && data[i + 1] == '/')) comment = true;
    if (c == '{') deepest = std::max(deepest, ++depth);
    if (c == '}') --depth;
    PASTURA_REQUIRE(depth >= 0);
  }
  PASTURA_REQUIRE(depth == 0 && deepest <= kMaxMeshNesting);
  return 0;
}
