// Every JSON the game reads (a room's or a client's messages, the local
// network's datagrams, a game's log, the night's record, the file tool's
// input) comes from somewhere it does not control. Each reader parses it here,
// under a limit on its length and on how deep it nests: nothing deeper than
// the limit is built, so neither the parser nor whatever later copies, walks or
// writes the value can run out of stack, and a text of brackets costs no more
// memory than its own bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace pastura {

struct JsonLimits {
  std::size_t maxBytes = 0;
  // Objects and arrays open at once: `{"a":[1]}` nests 2 deep, a lone number 0.
  int maxDepth = 0;
};

enum class JsonRefusal : std::uint8_t { none, tooLong, tooDeep, notJson };

// Parses `text` as one JSON value into `out`. On a refusal `out` is left as it
// was and nothing past the limit has been read into memory.
JsonRefusal ParseJsonWithin(std::string_view text, JsonLimits limits, nlohmann::json& out);
JsonRefusal ParseJsonWithin(std::string_view text, JsonLimits limits, nlohmann::ordered_json& out);

// The refusal in words, to follow what was refused: "nests deeper than 16
// levels", "is over 4096 bytes", "is not JSON".
std::string JsonRefusalText(JsonRefusal refusal, JsonLimits limits);

}  // namespace pastura
