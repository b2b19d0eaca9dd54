#include "customers/ClientListModel.h"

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

TEST(ClientListModel, ReadsEachGridColumnFromItsResultColumn)
{
    ClientListModel model;
    model.setResult(joinedResult());
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 5);
    auto text = [&](int row, int column) { return model.index(row, column).data().toString(); };
    EXPECT_EQ(text(0, ClientListModel::Code), QStringLiteral("SMITH"));
    EXPECT_EQ(text(0, ClientListModel::FullName), QStringLiteral("Anne M Smith"));
    EXPECT_EQ(text(0, ClientListModel::LastName), QStringLiteral("Smith"));
    EXPECT_EQ(text(0, ClientListModel::PostalAddress), QStringLiteral("PO Box 118"));
    EXPECT_EQ(text(0, ClientListModel::Phone), QStringLiteral("04 555 1187"));
    EXPECT_EQ(text(2, ClientListModel::Phone), QString());
}

TEST(ClientListModel, GivesTheTrimmedCodeAndTheClosedFlagOfARow)
{
    ClientListModel model;
    model.setResult(joinedResult());
    EXPECT_EQ(model.clientCode(1), QStringLiteral("CHEN"));
    EXPECT_FALSE(model.isClosed(0));
    EXPECT_TRUE(model.isClosed(1));
    // Rows that are not there.
    EXPECT_EQ(model.clientCode(3), QString());
    EXPECT_EQ(model.clientCode(-1), QString());
    EXPECT_FALSE(model.isClosed(3));

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.clientCode(0), QString());
}

TEST(ClientListModel, AResultWithoutTheColumnsShowsEmptyCells)
{
    engine::SqlResult result;
    result.columns = {"OTHER"};
    result.rows = {{"x"}};
    ClientListModel model;
    model.setResult(std::move(result));
    EXPECT_EQ(model.index(0, ClientListModel::Code).data().toString(), QString());
    EXPECT_EQ(model.clientCode(0), QString());
}

}  // namespace
}  // namespace brevant::customers
