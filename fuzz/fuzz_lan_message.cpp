// Datagrams from the local network, as a beacon reads a query and a finder
// reads an answer. Whatever comes, reading never crashes, and an answer that
// is read writes back to the same answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "invariants.h"
#include "net/lan_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pastura;
  const std::string_view datagram(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (ReadLanQuery(datagram, error)) PASTURA_REQUIRE(error.empty());
  error.clear();
  if (const std::optional<LanAnswer> answer = ReadLanAnswer(datagram, error)) {
    PASTURA_REQUIRE(error.empty());
    const std::string again = WriteLanAnswer(*answer);
    PASTURA_REQUIRE(again.size() <= kMaxLanDatagram);
    std::string why;
    const std::optional<LanAnswer> back = ReadLanAnswer(again, why);
    PASTURA_REQUIRE(back.has_value());
    // Open rooms move to the front; otherwise nothing changes.
    PASTURA_REQUIRE(back->rooms.size() == answer->rooms.size());
    PASTURA_REQUIRE(back->host == answer->host && back->port == answer->port);
  } else {
    PASTURA_REQUIRE(!error.empty());
  }
  return 0;
}
