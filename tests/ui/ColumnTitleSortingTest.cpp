#include "ui/common/ColumnTitleSorting.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

TEST(ColumnTitleSorting, DirectionSwitch)
{
    EXPECT_EQ(switchedSortOrder(QStringLiteral("DESC")), QStringLiteral("ASC"));
    EXPECT_EQ(switchedSortOrder(QStringLiteral("ASC")), QStringLiteral("DESC"));
    EXPECT_EQ(switchedSortOrder(QString()), QStringLiteral("DESC"));
    EXPECT_EQ(switchedSortOrder(QStringLiteral("desc")), QStringLiteral("DESC"));
}

// A customer list: "Code" and "Full Name" sort, "Phone No." does not. Each run of the query
// rebuilds the model, as a list's query does.
struct SortedList {
    explicit SortedList(const QString& startingOrder)
    {
        fill();
        grid.setModel(&model);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.horizontalHeader()->resizeSection(0, 140);
        grid.resize(500, 200);
        sorting = new ColumnTitleSorting(
            &grid, startingOrder,
            [this](int column, const QString& order) {
                runs.push_back({column, order});
                fill();
            },
            {0, 1});
        grid.show();
    }
    void fill()
    {
        model.clear();
        model.setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Full Name"), QStringLiteral("Phone No.")});
        model.appendRow({new QStandardItem(QStringLiteral("SMITH")), new QStandardItem(QStringLiteral("John Smith")),
                         new QStandardItem(QStringLiteral("555 0101"))});
    }
    void click(int column)
    {
        QHeaderView* header = grid.horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    }
    // The middle of a title, where its text is (rebuilding the model resets the column widths).
    QImage title(int column)
    {
        QHeaderView* header = grid.horizontalHeader();
        const QImage image = header->viewport()->grab().toImage();
        const int middle = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        return image.copy(middle - 40, 2, 80, header->height() - 4);
    }

    QStandardItemModel model;
    QTableView grid;
    ColumnTitleSorting* sorting;
    std::vector<std::pair<int, QString>> runs;
};

TEST(ColumnTitleSorting, ClicksSwitchTheDirectionAndRunTheQueryForSortingColumns)
{
    SortedList list(QStringLiteral("DESC"));
    struct Step {
        int column;
        QString order;  // after the click
        int bold;
        bool runs;
    };
    const Step steps[] = {
        {0, QStringLiteral("ASC"), 0, true},
        {0, QStringLiteral("DESC"), 0, true},
        {2, QStringLiteral("ASC"), -1, false},  // switches for the next sort, runs nothing
        {1, QStringLiteral("DESC"), 1, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.column);
        const auto runsBefore = list.runs.size();
        list.click(step.column);
        EXPECT_EQ(list.sorting->sortOrder(), step.order);
        EXPECT_EQ(list.sorting->boldColumn(), step.bold);
        if (step.runs) {
            ASSERT_EQ(list.runs.size(), runsBefore + 1);
            EXPECT_EQ(list.runs.back(), std::make_pair(step.column, step.order));
        } else {
            EXPECT_EQ(list.runs.size(), runsBefore);
        }
    }
}

TEST(ColumnTitleSorting, AnEmptyStartingDirectionSortsDescendingFirst)
{
    SortedList list{QString()};
    list.click(1);
    ASSERT_EQ(list.runs.size(), 1u);
    EXPECT_EQ(list.runs[0], std::make_pair(1, QStringLiteral("DESC")));
}

TEST(ColumnTitleSorting, TheClickedTitleIsDrawnBoldAfterTheQueryRuns)
{
    SortedList list(QStringLiteral("DESC"));
    EXPECT_EQ(list.grid.columnWidth(0), 140);  // the title row keeps the grid's column widths
    const QImage regularCode = list.title(0);
    const QImage regularName = list.title(1);

    list.click(0);  // the query rebuilds the model
    const QImage boldCode = list.title(0);
    EXPECT_NE(boldCode, regularCode);
    EXPECT_EQ(list.title(1), regularName);

    list.click(1);
    EXPECT_EQ(list.title(0), regularCode);
    EXPECT_NE(list.title(1), regularName);

    list.sorting->setSortOrder(QStringLiteral("DESC"));
    list.click(0);
    EXPECT_EQ(list.title(0), boldCode);
    EXPECT_EQ(list.runs.back(), std::make_pair(0, QStringLiteral("ASC")));
}

}  // namespace
}  // namespace brevant::ui
