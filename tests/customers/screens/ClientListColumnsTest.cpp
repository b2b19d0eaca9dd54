#include "customers/screens/ClientListColumns.h"

#include <gtest/gtest.h>

namespace brevant::customers {
namespace {

// A result as the join gives it: columns found by name wherever they stand, CLIENTS's code
// before CLIWIP's.
engine::SqlResult joinedResult()
{
    engine::SqlResult result;
    result.columns = {"PHONENUM", "CLICODE", "CANBILL", "LNAME", "FULLNAME", "POSTADDR1", "CLICODE"};
    result.rows = {
        {"04 555 1187", "SMITH", 1, "Smith", "Anne M Smith", "PO Box 118", "WRONG"},
        {"04 555 6020", "  CHEN  ", 0, "Chen", "Li  Chen", "5 Harbour View", "WRONG"},
        {engine::Value(), "NULLS", engine::Value(), "", "", "", ""},
    };
    return result;
}

TEST(ClientListColumns, ReadEachGridColumnFromItsResultColumn)
{
    ui::QueryListModel model(clientListColumns());
    model.setResult(joinedResult());
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 5);
    auto text = [&](int row, int column) { return model.index(row, column).data().toString(); };
    EXPECT_EQ(text(0, clientList::Code), QStringLiteral("SMITH"));
    EXPECT_EQ(text(0, clientList::FullName), QStringLiteral("Anne M Smith"));
    EXPECT_EQ(text(0, clientList::LastName), QStringLiteral("Smith"));
    EXPECT_EQ(text(0, clientList::PostalAddress), QStringLiteral("PO Box 118"));
    EXPECT_EQ(text(0, clientList::Phone), QStringLiteral("04 555 1187"));
    EXPECT_EQ(text(2, clientList::Phone), QString());
}

TEST(ClientListColumns, GiveTheTrimmedCodeAndTheClosedFlagOfARow)
{
    ui::QueryListModel model(clientListColumns());
    model.setResult(joinedResult());
    EXPECT_EQ(clientCode(model, 1), QStringLiteral("CHEN"));
    EXPECT_FALSE(isClosedClient(model, 0));
    EXPECT_TRUE(isClosedClient(model, 1));
    // Rows that are not there.
    EXPECT_EQ(clientCode(model, 3), QString());
    EXPECT_EQ(clientCode(model, -1), QString());
    EXPECT_FALSE(isClosedClient(model, 3));

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(clientCode(model, 0), QString());
}

TEST(ClientListColumns, AResultWithoutTheColumnsShowsEmptyCells)
{
    engine::SqlResult result;
    result.columns = {"OTHER"};
    result.rows = {{"x"}};
    ui::QueryListModel model(clientListColumns());
    model.setResult(std::move(result));
    EXPECT_EQ(model.index(0, clientList::Code).data().toString(), QString());
    EXPECT_EQ(clientCode(model, 0), QString());
}

}  // namespace
}  // namespace brevant::customers
