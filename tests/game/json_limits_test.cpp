// The one way the game parses JSON from elsewhere: values within the limits
// come back as the library reads them, anything longer or deeper is refused
// in words before it is built.
#include "game/json_limits.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace pastura {
namespace {

std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner +
         std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonLimits, ReadsWhatFitsAndRefusesWhatDoesNotInWords) {
  const JsonLimits limits{.maxBytes = 64, .maxDepth = 3};
  const struct {
    std::string text;
    JsonRefusal refusal;
    std::string words;
  } cases[] = {
      {R"({"a":[{"b":null}],"c":true})", JsonRefusal::none, ""},
      {Nested(3), JsonRefusal::none, ""},
      {R"({"a":1,"a":2})", JsonRefusal::none, ""},
      {"7", JsonRefusal::none, ""},
      {Nested(4), JsonRefusal::tooDeep, "nests deeper than 3 levels"},
      {R"({"a":{"b":{"c":{}}}})", JsonRefusal::tooDeep, "nests deeper than 3 levels"},
      // Cut short after the limit: the rest is never looked at.
      {std::string(40, '['), JsonRefusal::tooDeep, "nests deeper than 3 levels"},
      {std::string(65, ' '), JsonRefusal::tooLong, "is over 64 bytes"},
      {"", JsonRefusal::notJson, "is not JSON"},
      {"[1,", JsonRefusal::notJson, "is not JSON"},
      {"{} {}", JsonRefusal::notJson, "is not JSON"},
      {"\xff", JsonRefusal::notJson, "is not JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    nlohmann::json read = "untouched";
    EXPECT_EQ(ParseJsonWithin(c.text, limits, read), c.refusal);
    EXPECT_EQ(JsonRefusalText(c.refusal, limits), c.words);
    if (c.refusal == JsonRefusal::none) {
      EXPECT_EQ(read, nlohmann::json::parse(c.text));
    } else {
      EXPECT_EQ(read, "untouched");
    }
  }
  // Keys keep the order they came in where the reader keeps it.
  nlohmann::ordered_json ordered;
  ASSERT_EQ(ParseJsonWithin(R"({"z":1,"a":[2,{"m":3}]})", limits, ordered), JsonRefusal::none);
  EXPECT_EQ(ordered.dump(), R"({"z":1,"a":[2,{"m":3}]})");
}

// A room may send 16 MB: brackets that deep are refused at once, where the
// library alone builds every level and its writer then overflows the stack.
TEST(JsonLimits, SixteenMegabytesOfBracketsAreRefusedAtTheLimit) {
  const std::string text = Nested((8 << 20) - 1);
  nlohmann::json read;
  EXPECT_EQ(ParseJsonWithin(text, {.maxBytes = 16 << 20, .maxDepth = 16}, read),
            JsonRefusal::tooDeep);
}

}  // namespace
}  // namespace pastura
