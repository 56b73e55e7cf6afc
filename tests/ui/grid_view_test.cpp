// The game's grids hold exactly the rows they are made for: every row as tall
// as the grid's shape says, and the last one inside the grid.
#include "ui/grid_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QWidget>

namespace pastura {
namespace {

TEST(GameGrid, EveryRowIsAsTallAsItsShapeAndTheLastOneShows) {
  for (const int rowHeight : {14, 16, 18, 22}) {
    QWidget page;
    page.resize(800, 600);
    QTableWidget* grid =
        MakeGameGrid(&page, QStringLiteral("grid"), 0, 0, {11, {200, 100}, rowHeight, false});
    page.show();
    for (int r = 1; r < grid->rowCount(); ++r)
      EXPECT_EQ(grid->rowHeight(r), rowHeight) << "row " << r << " of a grid of " << rowHeight;
    const int last = grid->rowCount() - 1;
    EXPECT_LE(grid->rowViewportPosition(last) + grid->rowHeight(last), grid->viewport()->height())
        << "the last row of a grid of " << rowHeight << " px rows is cut";
  }
}

}  // namespace
}  // namespace pastura
