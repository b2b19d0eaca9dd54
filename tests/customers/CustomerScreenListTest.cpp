// The customer screen's list and quick searches on the demo folder: company 1 holds SMITH (Anne
// M Smith), JONES, NGATA, OBRIEN (Siobhan O'Brien), MULLER (Jürgen Müller) and CHEN (closed),
// company 2 BAKER and COOPER.

#include "customers/CustomerScreenList.h"

#include "customers/CustomerRecord.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "support/TempFolder.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

using namespace brevant;
using namespace brevant::customers;
namespace bt = brevant::test;

namespace {

class CustomerScreenListTest : public ::testing::Test {
protected:
    CustomerScreenListTest() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }

    // The list as the grid shows it: one column's texts, top to bottom.
    std::vector<QString> listed(CustomerOrder order, const char* sortOrder, int column, int company = 1)
    {
        engine::SqlDatabase database(folder / "data");
        ui::QueryListModel model(customerScreenColumns());
        model.setResult(database.query(customerScreenStatement(order, sortOrder), customerScreenParameters(company)));
        std::vector<QString> texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(model.index(row, column).data().toString().trimmed());
        return texts;
    }

    bt::TempFolder folder;
};

}  // namespace

TEST_F(CustomerScreenListTest, TheCompanysCustomersByCodeOrNameInEitherDirection)
{
    const std::vector<QString> byCodeDown{"SMITH", "OBRIEN", "NGATA", "MULLER", "JONES", "CHEN"};
    EXPECT_EQ(listed(CustomerOrder::ByClientCode, "DESC", customerScreen::Code), byCodeDown);
    EXPECT_EQ(listed(CustomerOrder::ByClientCode, "ASC", customerScreen::Code),
              std::vector<QString>(byCodeDown.rbegin(), byCodeDown.rend()));
    const auto names = listed(CustomerOrder::ByClientName, "ASC", customerScreen::Name);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "by full name";
    EXPECT_EQ(listed(CustomerOrder::ByClientCode, "DESC", customerScreen::Code, 2), (std::vector<QString>{"COOPER", "BAKER"}))
        << "another company's customers are its own";
}

TEST_F(CustomerScreenListTest, EachCustomerShowsThePhoneAndEmailOfItsContactRow)
{
    const auto codes = listed(CustomerOrder::ByClientCode, "DESC", customerScreen::Code);
    const auto phones = listed(CustomerOrder::ByClientCode, "DESC", customerScreen::Phone);
    const auto emails = listed(CustomerOrder::ByClientCode, "DESC", customerScreen::Email);
    ASSERT_EQ(codes.front(), "SMITH");
    EXPECT_EQ(phones.front(), "04 555 1187");
    EXPECT_EQ(emails.front(), "anne.smith@mail.example");

    // A customer whose creation stopped before its contact row is still listed, without them.
    {
        auto clients = engine::Table::open(folder / "data", data::clients::kTable);
        CustomerEntry entry;
        entry.code = "ZED";
        entry.lastName = "Zed";
        ASSERT_TRUE(UpDateClientHeader(*clients, entry, 1, true, QDate(2026, 12, 16)));
    }
    const auto again = listed(CustomerOrder::ByClientCode, "DESC", customerScreen::Code);
    ASSERT_EQ(again.front(), "ZED");
    EXPECT_TRUE(listed(CustomerOrder::ByClientCode, "DESC", customerScreen::Phone).front().isEmpty());
}

TEST_F(CustomerScreenListTest, QuickSearchesFindTheFirstCustomerByPartOfTheCodeOrFullName)
{
    engine::SqlDatabase database(folder / "data");
    struct Case {
        QuickSearch by;
        const char* text;
        const char* found;  // nullptr: none
    };
    for (const Case c : {
             Case{QuickSearch::ByName, "sm", "SMITH"},
             Case{QuickSearch::ByName, "anne", "SMITH"},  // the first name is part of the full name
             Case{QuickSearch::ByName, "o'b", "OBRIEN"},
             Case{QuickSearch::ByName, "MÜL", "MULLER"},
             Case{QuickSearch::ByName, "baker", nullptr},  // company 2's
             Case{QuickSearch::ByName, "zz", nullptr},
             Case{QuickSearch::ByName, "", nullptr},
             Case{QuickSearch::ByCode, "gat", "NGATA"},
             Case{QuickSearch::ByCode, "N", "JONES"},  // the first in stored order
             Case{QuickSearch::ByCode, "' OR '1'='1", nullptr},
         }) {
        const auto found = quickSearch(database, 1, c.by, QString::fromUtf8(c.text));
        if (c.found) {
            EXPECT_EQ(found, QString::fromUtf8(c.found)) << c.text;
        } else {
            EXPECT_FALSE(found) << c.text;
        }
    }
}
