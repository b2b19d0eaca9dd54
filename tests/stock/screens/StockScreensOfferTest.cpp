// The stock screens offered at start-up to the screens they build on: the customers' discount
// screen picks its group from the stock group picker through the door the stock side opens.

#include "StockLineScreensSupport.h"

#include "stock/screens/StockGroupPicker.h"
#include "stock/screens/StockItemPicker.h"
#include "stock/screens/StockScreensOffer.h"
#include "stock/screens/TStockGroupListForm.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class StockScreensOffer : public bt::StockLineScreensTest {
protected:
    void TearDown() override
    {
        stock::setStockGroupPicker({});
        stock::setStockCodePicker({});
    }
};

TEST_F(StockScreensOffer, TheGroupPickerHandsTheChosenGroupThroughTheDoorOrNothingOnExit)
{
    EXPECT_FALSE(stock::stockGroupPickerReady());
    stock::offerStockScreens();
    ASSERT_TRUE(stock::stockGroupPickerReady());
    QWidget opener;
    opener.show();
    for (const bool select : {true, false}) {
        SCOPED_TRACE(select);
        std::optional<QString> handed;
        stock::pickStockGroup({dataFolderText(), settingsFile(), 1, "NAIL"}, &opener,
                                  [&handed](const QString& group) { handed = group; });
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
