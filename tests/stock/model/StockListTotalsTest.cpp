#include "stock/model/StockListTotals.h"

#include <gtest/gtest.h>

namespace brevant::test {
namespace {

TEST(StockListTotalsTest, OnlyPositiveCountsAddUnitsAndOnlyPricedStockItemsAddValue)
{
    struct Case {
        const char* name;
        stock::StockListItem item;
        double units;
        double value;
    };
    const Case cases[] = {
        {"stock item", {.noItems = 4, .price = 2.5, .nonStock = false}, 4, 10},
        {"negative count", {.noItems = -2, .price = 6, .nonStock = false}, 0, 0},
        {"zero count", {.noItems = 0, .price = 19.5, .nonStock = false}, 0, 0},
        {"non-stock item", {.noItems = 3, .price = 50, .nonStock = true}, 3, 0},
        {"zero price", {.noItems = 7, .price = 0, .nonStock = false}, 7, 0},
        {"fractional count", {.noItems = 0.5, .price = 10, .nonStock = false}, 0.5, 5},
    };
    stock::StockListTotals all;
    double units = 0, value = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stock::StockListTotals one;
        stock::addToTotals(one, c.item);
        EXPECT_DOUBLE_EQ(one.dTotItems, c.units);
        EXPECT_DOUBLE_EQ(one.dTotValue, c.value);
        stock::addToTotals(all, c.item);
        units += c.units;
        value += c.value;
    }
    EXPECT_DOUBLE_EQ(all.dTotItems, units);
    EXPECT_DOUBLE_EQ(all.dTotValue, value);
}

}  // namespace
}  // namespace brevant::test
