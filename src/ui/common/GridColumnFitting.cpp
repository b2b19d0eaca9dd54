#include "ui/common/GridColumnFitting.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace brevant::ui {

namespace {

// The row indicator of a data grid is 11 pixels wide.
constexpr int kRowIndicatorWidth = 11;

int minimumOf(const GridColumns& grid, std::size_t column)
{
    return column < grid.minimums.size() ? grid.minimums[column] : 0;
}

class ResizeFitter : public QObject {
public:
    ResizeFitter(QTableView* grid, std::vector<int> minimums)
        : QObject(grid), grid_(grid), viewport_(grid->viewport()), minimums_(std::move(minimums))
    {
    }

    // The viewport has its new size only after the grid's own resize handling, so it is the
    // viewport that is watched. While a grid first shows, its viewport can change size without
    // a resize event; the width is checked again once the showing is done. The grid is not
    // asked which its viewport is: the viewport's last events come while the grid is being
    // destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == viewport_)
            fitWhenWidthChanged();
        else if (event->type() == QEvent::Show && watched == grid_)
            QTimer::singleShot(0, this, [this] { fitWhenWidthChanged(); });
        return false;
    }

private:
    // Fitting adds to the widths, so it runs once for each new width; a change of height alone
    // leaves the columns.
    void fitWhenWidthChanged()
    {
        if (grid_->viewport()->width() == fittedWidth_)
            return;
        fittedWidth_ = grid_->viewport()->width();
        FixDBGridColumnsWidth(*grid_, minimums_);
    }

    QTableView* grid_;
    QObject* viewport_;
    std::vector<int> minimums_;
    int fittedWidth_ = -1;
};

}  // namespace

std::vector<int> fittedColumnWidths(const GridColumns& grid)
{
    int sum = 0;
    int stretching = 0;
    for (std::size_t column = 0; column < grid.widths.size(); ++column) {
        sum += grid.widths[column];
        if (minimumOf(grid, column) > 0)
            ++stretching;
    }
    if (grid.columnLines)
        sum += static_cast<int>(grid.widths.size());
    if (grid.rowIndicator)
        sum += kRowIndicatorWidth;
    int extra = grid.clientWidth - sum;
    if (stretching > 0)
        extra /= stretching;  // C++ division drops the fraction toward zero

    std::vector<int> widths = grid.widths;
    for (std::size_t column = 0; column < widths.size(); ++column)
        if (const int minimum = minimumOf(grid, column); minimum > 0)
            widths[column] = std::max(widths[column] + extra, minimum);
    return widths;
}

void FixDBGridColumnsWidth(QTableView& grid, const std::vector<int>& minimums)
{
    QHeaderView* header = grid.horizontalHeader();
    std::vector<int> visible;  // column numbers of the visible columns
    GridColumns columns;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        visible.push_back(column);
        columns.widths.push_back(header->sectionSize(column));
        columns.minimums.push_back(column < static_cast<int>(minimums.size()) ? minimums[column] : 0);
    }
    columns.columnLines = grid.showGrid();
    columns.rowIndicator = grid.verticalHeader()->isVisible();
    // The row indicator (the vertical header) stands beside the viewport; it is counted as the
    // indicator width that the rule reserves for it.
    columns.clientWidth = grid.viewport()->width() + (columns.rowIndicator ? kRowIndicatorWidth : 0);

    const std::vector<int> widths = fittedColumnWidths(columns);
    for (std::size_t i = 0; i < visible.size(); ++i)
        header->resizeSection(visible[i], widths[i]);
}

void fitColumnsOnResize(QTableView* grid, std::vector<int> minimums)
{
    auto* fitter = new ResizeFitter(grid, std::move(minimums));
    grid->installEventFilter(fitter);
    grid->viewport()->installEventFilter(fitter);
}

}  // namespace brevant::ui
