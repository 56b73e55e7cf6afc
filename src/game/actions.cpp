/*
 * Turns a game Action into one line of JSON and back. ActionToJson writes the kind's name and only
 * those fields that are non-zero, true or non-empty, with texts converted from the code page to
 * UTF-8. ActionFromJson parses a line within size and depth limits and finds the kind by its name.
 * It then checks each field's type and range in a fixed order, stopping at the first failure with
 * a message in `error` and no action. A field absent from the line keeps the value a new Action
 * holds.
 */
#include "game/actions.h"

#include <nlohmann/json.hpp>

#include "game/cp1252.h"
#include "game/json_limits.h"

namespace pastura {

namespace {

using Json = nlohmann::json;

// A name's position is its ActionKind's value, so the order here must follow the enum; the
// assertion below checks only the count.
constexpr std::array<std::string_view, 20> kNames = {
    "new_game", "load_game",   "continue_game", "start_heat", "place_bet",
    "buy_tip",  "done",        "answer_offer",  "choose_cow", "choose_player",
    "invest",   "close_offer", "run_race",      "continue",   "buy_cow",
    "sell_cow", "save_game",   "end_game",      "abandon",    "computer_turn",
};
static_assert(kNames.size() == static_cast<std::size_t>(ActionKind::ComputerTurn) + 1);

bool Has(const Json& j, const char* key) {
  return j.contains(key);
}

// A text field: UTF-8 in the line, the code page's bytes in the action.
bool ReadText(const Json& j, const char* key, std::string& out, std::string& error) {
  // An absent key is not an error and leaves `out` untouched.
  if (!Has(j, key)) return true;
  if (!j[key].is_string()) {
    error = std::string("\"") + key + "\" is not a text";
    return false;
  }
  const Cp1252FromUtf8 bytes = Utf8ToCp1252(j[key].get_ref<const std::string&>());
  // Refuses UTF-8 that is malformed as well as text with a character the code page has no byte
  // for.
  if (!bytes.wellFormed || bytes.firstMissing) {
    error = std::string("\"") + key + "\" holds a character the game cannot write";
    return false;
  }
  out = bytes.bytes;
  return true;
}

bool ReadInt(const Json& j, const char* key, int& out, int lo, int hi, std::string& error) {
  if (!Has(j, key)) return true;
  // The range is compared in 64 bits before narrowing, so a number like 5000000000 is refused
  // instead of being cut down by get<int>.
  if (!j[key].is_number_integer() || j[key].get<std::int64_t>() < lo ||
      j[key].get<std::int64_t>() > hi) {
    error = std::string("\"") + key + "\" is not a whole number from " + std::to_string(lo) +
            " to " + std::to_string(hi);
    return false;
  }
  out = j[key].get<int>();
  return true;
}

}  // namespace

std::string_view ActionName(ActionKind kind) {
  return kNames[static_cast<std::size_t>(kind)];
}

std::string ActionToJson(const Action& a) {
  Json j = Json::object();
  j["action"] = std::string(ActionName(a.kind));
  if (a.seat != 0) j["seat"] = a.seat;
  if (a.number != 0) j["number"] = a.number;
  if (a.flag) j["flag"] = true;
  if (!a.text.empty()) j["text"] = Cp1252ToUtf8(a.text);
  if (!a.text2.empty()) j["text2"] = Cp1252ToUtf8(a.text2);
  if (!a.text3.empty()) j["text3"] = Cp1252ToUtf8(a.text3);
  if (!a.names.empty()) {
    // Always the ten slots, empty ones included.
    Json names = Json::array();
    // Exactly ten entries are written, padding with empty texts or dropping any past the tenth,
    // because the reader accepts only a list of ten.
    for (std::size_t i = 0; i < 10; ++i)
      names.push_back(i < a.names.size() ? Cp1252ToUtf8(a.names[i]) : std::string());
    j["names"] = names;
  }
  if (!a.choices.empty()) j["choices"] = a.choices;
  if (!a.reseeds.empty()) j["reseeds"] = a.reseeds;
  return j.dump();
}

std::optional<Action> ActionFromJson(std::string_view line, std::string& error) {
  // An action nests two deep (its names); its line is a few hundred bytes.
  constexpr JsonLimits kLimits{.maxBytes = 64 * 1024, .maxDepth = 8};
  Json j;
  const JsonRefusal refusal = ParseJsonWithin(line, kLimits, j);
  // Only these two refusals say which limit was passed; every other parse failure gets the same
  // message as a non-object.
  if (refusal == JsonRefusal::tooLong || refusal == JsonRefusal::tooDeep) {
    error = "it " + JsonRefusalText(refusal, kLimits);
    return std::nullopt;
  }
  if (refusal != JsonRefusal::none || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  if (!Has(j, "action") || !j["action"].is_string()) {
    error = "no \"action\"";
    return std::nullopt;
  }
  Action a;
  const std::string& name = j["action"].get_ref<const std::string&>();
  std::size_t k = 0;
  while (k < kNames.size() && kNames[k] != name) ++k;
  if (k == kNames.size()) {
    error = "unknown action \"" + name + "\"";
    return std::nullopt;
  }
  a.kind = static_cast<ActionKind>(k);
  if (!ReadInt(j, "seat", a.seat, 0, 10, error) ||
      !ReadInt(j, "number", a.number, -1000000, 1000000, error) ||
      !ReadText(j, "text", a.text, error) || !ReadText(j, "text2", a.text2, error) ||
      !ReadText(j, "text3", a.text3, error)) {
    return std::nullopt;
  }
  if (Has(j, "flag")) {
    if (!j["flag"].is_boolean()) {
      error = "\"flag\" is not true or false";
      return std::nullopt;
    }
    a.flag = j["flag"].get<bool>();
  }
  if (Has(j, "names")) {
    if (!j["names"].is_array() || j["names"].size() != 10) {
      error = "\"names\" is not a list of ten texts";
      return std::nullopt;
    }
    a.names.resize(10);
    for (std::size_t i = 0; i < a.names.size(); ++i) {
      // Each entry is wrapped as a one-key object so that ReadText's type and code-page checks
      // apply to it; an error then names "name", not the entry's index.
      Json one = Json::object();
      one["name"] = j["names"][i];
      if (!ReadText(one, "name", a.names[i], error)) return std::nullopt;
    }
  }
  if (Has(j, "choices")) {
    // The limit counts the UTF-8 bytes as given; these letters are not converted to the code page.
    if (!j["choices"].is_string() || j["choices"].get_ref<const std::string&>().size() > 10) {
      error = "\"choices\" is not a text of up to ten letters";
      return std::nullopt;
    }
    a.choices = j["choices"].get<std::string>();
  }
  if (Has(j, "reseeds")) {
    if (!j["reseeds"].is_array()) {
      error = "\"reseeds\" is not a list";
      return std::nullopt;
    }
    for (const Json& v : j["reseeds"]) {
      // is_number_unsigned is false for negative and fractional numbers, so only 0 to 4294967295
      // pass.
      if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xFFFFFFFFull) {
        error = "\"reseeds\" holds something other than a 32-bit seed";
        return std::nullopt;
      }
      a.reseeds.push_back(v.get<std::uint32_t>());
    }
  }
  return a;
}

}  // namespace pastura
