// How wide the buy/sell page draws the columns of its cow grid, in pixels of
// the 800 x 600 page. The rules return only the texts; the widths are the
// page's own, kept here in plain C++ beside the rules they lay out.
#pragma once

#include <vector>

namespace pastura {

// "Owner", "Cow", "Races", "1st", "2nd", "3rd", "10th", "Price"
inline const std::vector<int> kMarketColumns = {87, 180, 55, 37, 36, 36, 39, 54};

}  // namespace pastura
