// Texts around an event offer. What the offer keeps while its window is open
// (kind, amount, the thief's rows) is in `game`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pastura {

// "Player: " name "   Money: " money of the current player.
std::string PlayerLabel();

// Picture of an event or news item in the data directory, e.g. "data/pimp.jpg".
std::string EventPicture(const std::string& id);

}  // namespace pastura
