// What an event offer keeps while its window is open: the kind on screen and
// its amount (price, fee, the cow at stake, or the invested sum).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pastura {

extern thread_local std::uint8_t eventKind;
extern thread_local std::int32_t eventAmount;

// The players the thief's list shows, row 0 first.
extern thread_local std::vector<int> thiefRows;

// "Player: " name "   Money: " money of the current player.
std::string PlayerLabel();

// Picture of an event or news item in the data directory, e.g. "data/pimp.jpg".
std::string EventPicture(const std::string& id);

}  // namespace pastura
