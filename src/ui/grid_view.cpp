#include "ui/grid_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <numeric>

#include "game/grid_text.h"
#include "platform/game_text_qt.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {
constexpr int kFrame = 1;  // the grid's own border, each side
// Where a cell keeps the tooltip a page gave it.
constexpr int kOwnTipRole = Qt::UserRole + 1;

// Whether a cell's text fits its column without being cut.
bool FitsColumn(const QTableWidget* grid, const QTableWidgetItem* item) {
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  const QFontMetrics metrics(item->font());
  return metrics.horizontalAdvance(item->text()) <= grid->columnWidth(item->column()) - 2 * margin;
}

// Keeps the header in step with row 0, and gives a cell whose text is too
// long for its column the whole text as its tooltip.
void ItemChanged(QTableWidget* grid, QTableWidgetItem* item) {
  if (item->row() == 0) {
    QTableWidgetItem* header = grid->horizontalHeaderItem(item->column());
    if (!header) return;
    if (header->text() != item->text()) header->setText(item->text());
    if (header->toolTip() != item->toolTip()) header->setToolTip(item->toolTip());
    return;
  }
  const QString own = item->data(kOwnTipRole).toString();
  const QString tip = !own.isEmpty()           ? own
                      : FitsColumn(grid, item) ? QString()
                                               : PlainTip(item->text());
  if (item->toolTip() != tip) item->setToolTip(tip);
}
}  // namespace

QTableWidget* MakeGameGrid(QWidget* parent, const QString& name, int x, int y,
                           const GridShape& shape) {
  const int columns = static_cast<int>(shape.widths.size());
  auto* grid = new QTableWidget(shape.rows, columns, parent);
  grid->setObjectName(name);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(shape.selectRows ? QAbstractItemView::SingleSelection
                                          : QAbstractItemView::NoSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setFocusPolicy(shape.selectRows ? Qt::StrongFocus : Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideRight);  // a long name ends in "…"; its tooltip holds it whole
  grid->setFont(GameFont(9, false));
  grid->setStyleSheet(GameGridStyle());

  // Row 0 holds the header texts, as the rules give them; the grid shows them
  // in its own header, which stays in place while the rows scroll under it.
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setMinimumSectionSize(1);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setFont(GameFont(9, true));
  header->setFixedHeight(shape.rowHeight);
  for (int c = 0; c < columns; ++c) {
    grid->setColumnWidth(c, shape.widths[static_cast<std::size_t>(c)]);
    grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
  }
  // Rows are as tall as the shape says: the style's smallest section (18 px
  // with the theme's font) would otherwise stretch short rows and push the
  // last one out of a grid sized for them.
  grid->verticalHeader()->setMinimumSectionSize(1);
  for (int r = 0; r < shape.rows; ++r) {
    grid->setRowHeight(r, shape.rowHeight);
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(r == 0 ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
      if (r == 0) item->setFont(GameFont(9, true));
      grid->setItem(r, c, item);
    }
  }
  if (shape.rows > 0) grid->setRowHidden(0, true);
  QObject::connect(grid, &QTableWidget::itemChanged, grid,
                   [grid](QTableWidgetItem* item) { ItemChanged(grid, item); });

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
      const bool odds = r > 0 && !text.rows.empty() &&
                        c < static_cast<int>(text.rows.front().size()) &&
                        text.rows.front()[static_cast<std::size_t>(c)] == "Odds";
      grid->item(r, c)->setText(odds ? ShownOdds(cell) : ShownText(cell));
      // Every header says what its column means.
      if (r == 0) grid->item(r, c)->setToolTip(ShownText(GridHeaderTip(cell)));
    }
  }
  if (clearRest) ClearGridRows(grid, rows);
}

void ClearGridRows(QTableWidget* grid, int from) {
  for (int r = std::max(from, 0); r < grid->rowCount(); ++r) {
    for (int c = 0; c < grid->columnCount(); ++c) grid->item(r, c)->setText(QString());
  }
}

void SetCellTip(QTableWidget* grid, int row, int col, const std::string& tip) {
  SetCellTip(grid, row, col, ShownText(tip));
}

void SetCellTip(QTableWidget* grid, int row, int col, const QString& tip) {
  QTableWidgetItem* item = grid->item(row, col);
  if (!item) return;
  // The grid's own handler sees the change and shows the tip.
  item->setData(kOwnTipRole, tip);
}

std::string CellText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item ? GameBytes(item->text()) : std::string();
}

}  // namespace pastura
