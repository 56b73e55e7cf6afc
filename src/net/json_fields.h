// One field of a JSON message or datagram, read with its limits: the value,
// or the reason in words why it is refused. Shared by the room's messages and
// the local network's datagrams so that both refuse alike.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace pastura {

// `value` (the field `key`) as a whole number from `lo` to `hi`.
bool ReadWholeNumber(const nlohmann::json& value, const std::string& key, int lo, int hi, int& out,
                     std::string& error);
// `value` (the field `key`), UTF-8 text, as the code page's bytes: at most
// `maxBytes` characters, each one the code page holds.
bool ReadCodePageText(const nlohmann::json& value, const std::string& key, std::size_t maxBytes,
                      std::string& out, std::string& error);
// `value` (the field `key`) as true or false.
bool ReadTrueOrFalse(const nlohmann::json& value, const std::string& key, bool& out,
                     std::string& error);

}  // namespace pastura
