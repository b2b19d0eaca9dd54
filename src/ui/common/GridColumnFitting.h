#pragma once

// Stretching grid columns to the grid's width. Each column has a minimum width in pixels; a
// column whose minimum is 0 keeps its width, the others share the spare width equally, in
// whole pixels, never narrower than their minimum.

#include <vector>

class QTableView;

namespace brevant::ui {

struct GridColumns {
    std::vector<int> widths;
    std::vector<int> minimums;  // a missing entry counts as 0
    bool columnLines = false;
    bool rowIndicator = false;
    int clientWidth = 0;
};

// The new widths.
std::vector<int> fittedColumnWidths(const GridColumns& grid);

// Stretches the visible columns of `grid`; `minimums` are by column number.
void FixDBGridColumnsWidth(QTableView& grid, const std::vector<int>& minimums);

// Runs FixDBGridColumnsWidth each time the grid is resized with its screen.
void fitColumnsOnResize(QTableView* grid, std::vector<int> minimums);

}  // namespace brevant::ui
