// What a player types to reach a game across machines: "host:port", a host
// alone (the game's default port), or a ws:// or wss:// URL as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pastura {

// The URL to open, or nullopt with what is wrong in `error`.
std::optional<std::string> RoomUrl(std::string_view typed, std::string& error);

}  // namespace pastura
