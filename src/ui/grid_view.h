// String grids as the game's pages show them: a fixed header row, columns of
// given widths, rows of a given height, lime text on dark teal, and helpers
// that put the rows a routine returned into the cells.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "game/grid_text.h"

class QTableWidget;
class QWidget;

namespace pastura {

struct GridShape {
  int rows = 11;            // the header row included
  std::vector<int> widths;  // pixels per column
  int rowHeight = 18;
  bool selectRows = false;  // whole rows can be selected (and clicked)
};

// A read-only grid sized to hold exactly its columns and rows.
QTableWidget* MakeGameGrid(QWidget* parent, const QString& name, int x, int y,
                           const GridShape& shape);

// Writes the rows of `text` into the grid from row 0 on (row 0 is the header).
// With `clearRest` the rows after them are emptied; otherwise they keep what
// they hold.
void ShowGridText(QTableWidget* grid, const GridText& text, bool clearRest = true);
// Empties rows `from`..last.
void ClearGridRows(QTableWidget* grid, int from);

std::string CellText(const QTableWidget* grid, int row, int col);

// Gives a cell a tooltip of its own (a text as the game keeps it), shown
// whether or not its text fits; an empty tip goes back to the grid's own.
void SetCellTip(QTableWidget* grid, int row, int col, const std::string& tip);
// A tip already in the language in use.
void SetCellTip(QTableWidget* grid, int row, int col, const QString& tip);

}  // namespace pastura
