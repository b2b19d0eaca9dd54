#include "ui/common/GridWheelScrolling.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

// A grid of 30 rows, ten of them visible.
struct WheelGrid {
    WheelGrid()
    {
        for (int row = 0; row < 30; ++row)
            model.appendRow(new QStandardItem(QString::number(row)));
        grid.setModel(&model);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.verticalHeader()->setDefaultSectionSize(20);
        grid.resize(300, 230);
        scrollGridByWheel(&grid);
        grid.show();
    }
    ~WheelGrid() { QApplication::setWheelScrollLines(savedLines); }

    // Sends one wheel event of `delta` to `target`; true when it was taken as handled.
    bool wheel(QWidget* target, int delta)
    {
        const QPointF inside(10, 10);
        QWheelEvent event(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        const bool taken = QApplication::sendEvent(target, &event);
        return taken && event.isAccepted();
    }
    int currentRow() const { return grid.currentIndex().row(); }
    void goTo(int row) { grid.selectRow(row); }

    QStandardItemModel model;
    QTableView grid;
    int savedLines = QApplication::wheelScrollLines();
};

TEST(GridWheelScrolling, EachWheelEventMovesTheCurrentRowByTheSystemLineCount)
{
    struct Case {
        const char* name;
        int lines;
        int from;
        int delta;
        int to;
    };
    const Case cases[] = {
        {"up", 3, 10, 120, 7},
        {"down", 3, 10, -120, 13},
        {"a step of 0 goes down", 3, 10, 0, 13},
        {"several notches in one event count once", 3, 10, 360, 7},
        {"one line", 1, 10, -120, 11},
        {"up stops at the first row", 3, 1, 120, 0},
        {"down stops at the last row", 5, 27, -120, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelGrid grid;
        QApplication::setWheelScrollLines(c.lines);
        grid.goTo(c.from);
        EXPECT_TRUE(grid.wheel(grid.grid.viewport(), c.delta));
        EXPECT_EQ(grid.currentRow(), c.to);
        EXPECT_TRUE(grid.grid.selectionModel()->isRowSelected(c.to));
    }
}

TEST(GridWheelScrolling, TheViewFollowsTheCurrentRow)
{
    WheelGrid grid;
    QApplication::setWheelScrollLines(3);
    grid.goTo(0);
    for (int event = 0; event < 9; ++event)
        grid.wheel(grid.grid.viewport(), -120);
    EXPECT_EQ(grid.currentRow(), 27);
    const QRect row = grid.grid.visualRect(grid.model.index(27, 0));
    EXPECT_TRUE(grid.grid.viewport()->rect().contains(row)) << row.y();
}

TEST(GridWheelScrolling, OutsideTheRowsTheWheelIsLeftAlone)
{
    WheelGrid grid;
    QApplication::setWheelScrollLines(3);
    grid.goTo(10);
    grid.wheel(grid.grid.horizontalHeader(), -120);
    EXPECT_EQ(grid.currentRow(), 10);
}

}  // namespace
}  // namespace brevant::ui
