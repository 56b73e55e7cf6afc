// The read-only result and bet grids of the race windows: 11 rows of 14
// pixels, a header row in the theme's header colours, no scroll bars, nothing to edit or select.
#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>

class QTableWidget;
class QWidget;

namespace pastura {

constexpr int kRaceGridRows = 11;
constexpr int kRaceGridRowHeight = 14;

QTableWidget* MakeRaceGrid(QWidget* parent, const char* name, QRect geometry,
                           std::initializer_list<int> widths, const QString& styleSheet);

}  // namespace pastura
