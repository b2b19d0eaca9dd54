#include "stock/model/StockListSelection.h"

#include <gtest/gtest.h>

namespace brevant::test {
namespace {

using stock::MaterialListKind;

TEST(PrintedStockListTest, TheCommandLinesListIsEveryItemOrOneLineByGroup)
{
    const auto all = stock::printedStockList(QStringLiteral("  "), false);
    EXPECT_EQ(all.kind, MaterialListKind::AllEntries);
    EXPECT_FALSE(all.lineMode);
    EXPECT_EQ(all.sortOrder, QStringLiteral("ASC"));
    const auto line = stock::printedStockList(QStringLiteral(" HAIR "), true);
    EXPECT_EQ(line.kind, MaterialListKind::ByGroup);
    EXPECT_TRUE(line.lineMode);
    EXPECT_EQ(line.lineCode, QStringLiteral("HAIR"));
    EXPECT_TRUE(line.nonStockOnly);
}

}  // namespace
}  // namespace brevant::test
