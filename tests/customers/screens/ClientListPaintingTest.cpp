#include "ClientListScreenSupport.h"

#include "customers/screens/ClientListColumns.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/ScreenColours.h"

#include <QImage>
#include <QTableView>
#include <QToolButton>

namespace brevant::test {
namespace {

namespace clientList = customers::clientList;

// The background of a row, read from the viewport beside the short text of its code.
QColor rowBackground(QTableView& grid, int row)
{
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(row, clientList::Code));
    return image.pixelColor(cell.right() - 3, cell.center().y());
}

TEST_F(ClientListScreenTest, ClosedCustomersAreYellowOthersMoneyGreenAndTheSelectedRowBlue)
{
    addCustomer({1, "AARDVARK", "Al", "Aardvark", "1 Ant Road", "04 555 0101", false});
    open();
    // Z to A: Chen and then the closed Aardvark at the bottom; Smith on top and selected.
    ASSERT_EQ(codes().back(), QStringLiteral("AARDVARK"));
    const int chen = 5, aardvark = 6;
    QTableView& grid = *form->grid;
    EXPECT_EQ(rowBackground(grid, 0), ui::kBlue);
    EXPECT_EQ(rowBackground(grid, 1), ui::kMoneyGreen);
    EXPECT_EQ(rowBackground(grid, chen), QColor(Qt::yellow));
    EXPECT_EQ(rowBackground(grid, aardvark), QColor(Qt::yellow));

    // Selected, a closed customer is blue like any other.
    form->navigator->lastButton->click();
    EXPECT_EQ(rowBackground(grid, aardvark), ui::kBlue);
    EXPECT_EQ(rowBackground(grid, 0), ui::kMoneyGreen);

    // The colour goes with the customer when the order changes.
    clickTitle(clientList::Code);
    ASSERT_EQ(codes().front(), QStringLiteral("AARDVARK"));
    form->navigator->lastButton->click();
    EXPECT_EQ(rowBackground(grid, 0), QColor(Qt::yellow));
    EXPECT_EQ(rowBackground(grid, 1), QColor(Qt::yellow));  // CHEN
    EXPECT_EQ(rowBackground(grid, 2), ui::kMoneyGreen);
}

}  // namespace
}  // namespace brevant::test
