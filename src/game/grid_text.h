// Rows of a string grid as a page shows them, and what each column heading
// means. The rules return grids as text; how wide a column is drawn is the
// page's business.
#pragma once

#include <string>
#include <vector>

namespace pastura {

// Row 0 is the header.
struct GridText {
  std::vector<std::vector<std::string>> rows;
};

// The tooltip of a grid header cell, by its text ("Odds", "Owner", "Price",
// ...); empty for a header that needs none.
std::string GridHeaderTip(const std::string& header);

}  // namespace pastura
