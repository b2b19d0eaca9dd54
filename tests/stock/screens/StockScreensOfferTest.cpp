// The stock screens offered to the screens they build on: the customers' discount screen picks
// its group from the stock group picker through the door the stock side opens.

#include "StockLineScreensSupport.h"

#include "stock/model/StockPicks.h"
#include "stock/screens/StockDoors.h"
#include "stock/screens/TStockGroupListForm.h"
#include "support/Doors.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class StockScreensOffer : public bt::StockLineScreensTest {
protected:
    // Shut until the test opens them; as they were again afterwards.
    bt::ShutDoor<stock::StockGroupPick> groupDoor;
    bt::ShutDoor<stock::StockCodePick> codeDoor;
};

TEST_F(StockScreensOffer, TheGroupPickerHandsTheChosenGroupThroughTheDoorOrNothingOnExit)
{
    EXPECT_FALSE(ui::hasDoor<stock::StockGroupPick>());
    ui::setDoor<stock::StockGroupPick>(stock::openStockGroupPicker);
    ASSERT_TRUE(ui::hasDoor<stock::StockGroupPick>());
    QWidget opener;
    opener.show();
    for (const bool select : {true, false}) {
        SCOPED_TRACE(select);
        std::optional<QString> handed;
        ui::openThroughDoor(stock::StockGroupPick{dataFolderText(), settingsFile(), 1, "NAIL"}, &opener,
                            [&handed](const std::optional<QString>& group) { handed = group; });
        auto* picker = opener.findChild<stock::TStockGroupListForm*>();
        ASSERT_NE(picker, nullptr);
        QApplication::processEvents();  // the picker lists its groups when it becomes active
        chooseRow(picker->grid, "TOOLS");
        click(select ? picker->selectButton : picker->exitButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(opener.findChild<stock::TStockGroupListForm*>(), nullptr);
        EXPECT_EQ(handed, select ? std::optional<QString>("TOOLS") : std::nullopt);
    }
}

}  // namespace
