// What a player may type as a game's address, and what the game opens.
// Only parsed: nothing here connects anywhere.
#include "net/room_address.h"

#include <gtest/gtest.h>

#include "net/protocol.h"

namespace pastura {
namespace {

TEST(RoomAddress, TypedAddressesBecomeTheUrlToOpen) {
  const std::string port = std::to_string(kDefaultPort);
  const struct {
    const char* typed;
    std::string url;  // empty: refused
  } cases[] = {
      {"127.0.0.1:5000", "ws://127.0.0.1:5000"},
      {"  barn.local  ", "ws://barn.local:" + port},
      {"ws://barn.example.org:443/pastura", "ws://barn.example.org:443/pastura"},
      {"WSS://barn.example.org", "wss://barn.example.org:" + port},
      {"[::1]:47000", "ws://[::1]:47000"},
      {"[::1]", "ws://[::1]:" + port},
      {"", ""},
      {"barn:", ""},
      {"barn:0", ""},
      {"barn:65536", ""},
      {"barn:12ab", ""},
      {":5000", ""},
      {"http://barn:5000", ""},
      {"barn farm:5000", ""},
      {"[::1", ""},
      {"[::1]x", ""},
      {"[zz]:5000", ""},
      {"barn/../x:1", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    // The error string is checked only when the address is refused; a refused address must leave a
    // non-empty reason in it.
    const std::optional<std::string> url = RoomUrl(c.typed, error);
    if (c.url.empty()) {
      // Printing value_or("") shows what a refused address wrongly produced, if anything.
      EXPECT_FALSE(url) << c.typed << " gave " << url.value_or("");
      EXPECT_FALSE(error.empty()) << c.typed;
    } else {
      // ASSERT, not EXPECT: it ends the test before the dereference below can touch an empty
      // optional, so the remaining cases are skipped.
      ASSERT_TRUE(url) << c.typed << ": " << error;
      EXPECT_EQ(*url, c.url) << c.typed;
    }
  }
}

}  // namespace
}  // namespace pastura
