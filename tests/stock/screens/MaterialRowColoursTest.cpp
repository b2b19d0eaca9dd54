#include "stock/screens/MaterialListColumns.h"
#include "ui/common/ScreenColours.h"

#include <gtest/gtest.h>

namespace brevant::test {
namespace {

TEST(MaterialRowColoursTest, DiscontinuedYellowSelectedBlueAtOrBelowTheWarningLevelRedOthersGreen)
{
    const QColor yellow(Qt::yellow), red(Qt::red), black(Qt::black);
    struct Case {
        const char* name;
        stock::MaterialStockState item;
        bool selected;
        QColor background;
        QColor text;
    };
    const Case cases[] = {
        {"at the warning level", {.active = true, .inStock = 5, .warnAt = 5}, false, red, black},
        {"above it", {.active = true, .inStock = 6, .warnAt = 5}, false, ui::kMoneyGreen, black},
        {"below it, negative", {.active = true, .inStock = -2, .warnAt = 5}, false, red, black},
        {"no warning level", {.active = true, .inStock = -2, .warnAt = 0}, false, ui::kMoneyGreen, black},
        {"selected at the level", {.active = true, .inStock = 5, .warnAt = 5}, true, ui::kBlue, ui::windowColour()},
        {"selected above it", {.active = true, .inStock = 6, .warnAt = 5}, true, ui::kBlue, ui::windowColour()},
        {"discontinued at the level", {.active = false, .inStock = 5, .warnAt = 5}, false, yellow, black},
        {"discontinued above it", {.active = false, .inStock = 6, .warnAt = 5}, false, yellow, black},
        {"discontinued and selected", {.active = false, .inStock = 6, .warnAt = 0}, true, yellow, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::CellColours colours = stock::materialRowColours(c.item, c.selected);
        EXPECT_EQ(colours.background, c.background);
        EXPECT_EQ(colours.text, c.text);
    }
}

}  // namespace
}  // namespace brevant::test
