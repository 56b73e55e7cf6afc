/*
 * Creates the read-only grids of the race windows. There are kRaceGridRows rows of
 * kRaceGridRowHeight pixels and one column for each entry in `widths`. Each cell gets an item that
 * is enabled only, so it can be neither edited nor selected. Row 0 is painted as the header. The
 * grid is parented to `parent`, which then owns it.
 */
#include "race/race_grid_view.h"

#include <QColor>
#include <QHeaderView>
#include <QTableWidget>

#include "ui/style_qt.h"

namespace pastura {

QTableWidget* MakeRaceGrid(QWidget* parent, const char* name, QRect geometry,
                           std::initializer_list<int> widths, const QString& styleSheet) {
  // The column count comes from the list, so a call with five widths makes five columns.
  auto* grid = new QTableWidget(kRaceGridRows, static_cast<int>(widths.size()), parent);
  grid->setObjectName(name);
  grid->setGeometry(geometry);
  grid->setStyleSheet(styleSheet);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  // Rows as low as the game's 14 pixels, below the style's usual minimum.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(kRaceGridRowHeight);
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  int col = 0;
  // Widths are applied in list order, from the first column onward.
  for (int w : widths) grid->setColumnWidth(col++, w);
  for (int row = 0; row < kRaceGridRows; ++row) {
    grid->setRowHeight(row, kRaceGridRowHeight);
    for (int c = 0; c < grid->columnCount(); ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      // The built-in headers are hidden, so row 0 stands in as the header. Its cells are only
      // styled here and start with no text.
      if (row == 0) {  // the fixed header row, as the pages' grids draw theirs
        item->setBackground(kRaceGridHeader);
        item->setForeground(kThemeHeaderText);
        QFont bold = grid->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      grid->setItem(row, c, item);
    }
  }
  return grid;
}

}  // namespace pastura
