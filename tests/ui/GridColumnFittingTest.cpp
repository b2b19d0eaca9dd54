#include "ui/common/GridColumnFitting.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

TEST(GridColumnFitting, WidthsFollowTheIntegerRule)
{
    struct Case {
        const char* name;
        GridColumns grid;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"two stretching columns share 101 spare pixels", {{100, 100}, {50, 50}, false, false, 301}, {150, 150}},
        {"all columns fixed", {{80, 120}, {0, 0}, true, true, 500}, {80, 120}},
        {"no column at all", {{}, {}, true, true, 500}, {}},
        {"minimums hold when the grid is too narrow", {{200, 150}, {200, 150}, false, false, 300}, {200, 150}},
        {"one column at its minimum, the other shrinks", {{100, 300}, {90, 100}, false, false, 300}, {90, 250}},
        {"a fraction of a shrink goes toward zero", {{100, 200, 200}, {0, 50, 50}, true, false, 400}, {100, 149, 149}},
        {"a fraction of a growth is dropped", {{10, 10, 10}, {1, 1, 1}, false, false, 100}, {33, 33, 33}},
        {"column lines and the row indicator count", {{100, 100, 50}, {120, 0, 10}, true, true, 400}, {168, 100, 118}},
        {"a missing minimum keeps the column", {{50, 50}, {10}, false, false, 200}, {150, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fittedColumnWidths(c.grid), c.expected);
    }
}

// A grid whose viewport is exactly as wide as the grid: no frame, no scroll bars.
struct Grid {
    explicit Grid(bool rowIndicator)
    {
        model.setColumnCount(3);
        model.appendRow({new QStandardItem(QStringLiteral("a")), new QStandardItem(), new QStandardItem()});
        grid.setModel(&model);
        grid.setFrameShape(QFrame::NoFrame);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.verticalHeader()->setVisible(rowIndicator);
        grid.horizontalHeader()->setStretchLastSection(false);
        grid.setShowGrid(true);
        for (int column = 0; column < 3; ++column)
            grid.horizontalHeader()->resizeSection(column, 100);
    }
    std::vector<int> widths() const
    {
        return {grid.columnWidth(0), grid.columnWidth(1), grid.columnWidth(2)};
    }
    QStandardItemModel model;
    QTableView grid;
};

TEST(GridColumnFitting, ColumnsStretchEachTimeTheGridIsResized)
{
    Grid grid(false);
    fitColumnsOnResize(&grid.grid, {0, 50, 50});
    grid.grid.resize(500, 200);
    grid.grid.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.grid.viewport()->width(), 500);
    EXPECT_EQ(grid.widths(), (std::vector<int>{100, 198, 198}));  // (500 - 303) / 2 = 98

    grid.grid.resize(300, 200);
    EXPECT_EQ(grid.widths(), (std::vector<int>{100, 99, 99}));  // (300 - 499) / 2 = -99

    // A change of height alone leaves the columns.
    grid.grid.resize(300, 120);
    EXPECT_EQ(grid.widths(), (std::vector<int>{100, 99, 99}));
}

TEST(GridColumnFitting, WithTheRowIndicatorTheColumnsFillTheRowArea)
{
    Grid grid(true);
    grid.grid.setColumnHidden(0, true);
    fitColumnsOnResize(&grid.grid, {0, 50, 50});
    grid.grid.resize(500, 200);
    grid.grid.show();
    QCoreApplication::processEvents();
    const int spare = grid.grid.viewport()->width() - 2 * 100 - 2;  // two visible columns with their lines
    EXPECT_EQ(grid.grid.columnWidth(1), 100 + spare / 2);
    EXPECT_EQ(grid.grid.columnWidth(2), 100 + spare / 2);
}

}  // namespace
}  // namespace brevant::ui
