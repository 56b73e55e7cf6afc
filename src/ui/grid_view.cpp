#include "ui/grid_view.h"

#include <QHeaderView>
#include <QTableWidget>
#include <numeric>

#include "game/grid_text.h"
#include "ui/style.h"

namespace pastura {

namespace {
constexpr int kFrame = 1;  // the grid's own border, each side
}  // namespace

QTableWidget* MakeGameGrid(QWidget* parent, const QString& name, int x, int y,
                           const GridShape& shape) {
  const int columns = static_cast<int>(shape.widths.size());
  auto* grid = new QTableWidget(shape.rows, columns, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(shape.selectRows ? QAbstractItemView::SingleSelection
                                          : QAbstractItemView::NoSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setFocusPolicy(shape.selectRows ? Qt::StrongFocus : Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);  // narrow columns show what fits, as the game's grids did
  grid->setFont(GameFont(9, false));
  grid->setStyleSheet(GameGridStyle());
  for (int c = 0; c < columns; ++c)
    grid->setColumnWidth(c, shape.widths[static_cast<std::size_t>(c)]);
  for (int r = 0; r < shape.rows; ++r) {
    grid->setRowHeight(r, shape.rowHeight);
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(r == 0 ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
      if (r == 0) {
        // The fixed header row.
        item->setBackground(QColor(0, 96, 96));
        item->setForeground(QColor(255, 255, 255));
        item->setFont(GameFont(9, true));
      }
      grid->setItem(r, c, item);
    }
  }
  const int width = std::accumulate(shape.widths.begin(), shape.widths.end(), 0);
  grid->setGeometry(x, y, width + 2 * kFrame, shape.rows * shape.rowHeight + 2 * kFrame);
  return grid;
}

void ShowGridText(QTableWidget* grid, const GridText& text, bool clearRest) {
  const int rows = std::min<int>(grid->rowCount(), static_cast<int>(text.rows.size()));
  for (int r = 0; r < rows; ++r) {
    const auto& cells = text.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < grid->columnCount(); ++c) {
      const std::string cell =
          c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : std::string();
      grid->item(r, c)->setText(QString::fromStdString(cell));
      // Every header says what its column means.
      if (r == 0) grid->item(r, c)->setToolTip(QString::fromStdString(GridHeaderTip(cell)));
    }
  }
  if (clearRest) ClearGridRows(grid, rows);
}

void ClearGridRows(QTableWidget* grid, int from) {
  for (int r = std::max(from, 0); r < grid->rowCount(); ++r) {
    for (int c = 0; c < grid->columnCount(); ++c) grid->item(r, c)->setText(QString());
  }
}

std::string CellText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item ? item->text().toStdString() : std::string();
}

}  // namespace pastura
