#pragma once

// "The current row" of a grid, one answer for every grid whatever its selection: the row of its
// current index; on a list just run again, which has rows but no current index yet, its first
// row (a list's cursor stands on its first row once it is run); nothing on an empty grid.

#include <optional>

class QAbstractItemView;

namespace brevant::ui {

std::optional<int> currentRow(const QAbstractItemView* grid);

// Makes `row` the current and selected row, the last row when the list has fewer; nothing on an
// empty list.
void goToRow(QAbstractItemView* grid, int row);

}  // namespace brevant::ui
