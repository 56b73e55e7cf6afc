#include "net/json_fields.h"

#include <cstdint>
#include <optional>

#include "game/cp1252.h"

namespace pastura {

bool ReadWholeNumber(const nlohmann::json& value, const std::string& key, int lo, int hi, int& out,
                     std::string& error) {
  if (!value.is_number_integer() || value.get<std::int64_t>() < lo ||
      value.get<std::int64_t>() > hi) {
    error = "\"" + key + "\" is not a whole number from " + std::to_string(lo) + " to " +
            std::to_string(hi);
    return false;
  }
  out = value.get<int>();
  return true;
}

bool ReadCodePageText(const nlohmann::json& value, const std::string& key, std::size_t maxBytes,
                      std::string& out, std::string& error) {
  if (!value.is_string()) {
    error = "\"" + key + "\" is not a text";
    return false;
  }
  std::optional<std::string> bytes =
      FieldToCp1252(key, value.get_ref<const std::string&>(), maxBytes, error);
  if (!bytes) return false;
  out = std::move(*bytes);
  return true;
}

bool ReadTrueOrFalse(const nlohmann::json& value, const std::string& key, bool& out,
                     std::string& error) {
  if (!value.is_boolean()) {
    error = "\"" + key + "\" is not true or false";
    return false;
  }
  out = value.get<bool>();
  return true;
}

}  // namespace pastura
