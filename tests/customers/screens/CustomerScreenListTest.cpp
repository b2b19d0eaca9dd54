// The customer screen's list on the demo folder: company 1 holds SMITH (Anne
// M Smith), JONES, NGATA, OBRIEN (Siobhan O'Brien), MULLER (Jürgen Müller) and CHEN (closed),
// company 2 BAKER and COOPER.

#include "customers/screens/CustomerScreenList.h"

#include "customers/model/CustomerRecord.h"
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

    // Adds a customer of company 1, with as many contact rows as phones given.
    void addCustomer(const char* code, const char* fullName, int canBill, std::initializer_list<const char*> phones)
    {
        using namespace data;
        const std::string key = std::string(code) + "-1";
        auto clients = engine::Table::open(folder / "data", clients::kTable);
        clients->insert();
        clients->setValue(clients::CLICODE, engine::Value(code));
        clients->setValue(clients::COYCODE, engine::Value("1"));
        clients->setValue(clients::CLIENTCOY, engine::Value(key));
        clients->setValue(clients::FULLNAME, engine::Value(fullName));
        clients->setValue(clients::CANBILL, engine::Value(canBill));
        clients->post();
        auto cliwip = engine::Table::open(folder / "data", cliwip::kTable);
        for (const char* phone : phones) {
            cliwip->insert();
            cliwip->setValue(cliwip::CLICODE, engine::Value(code));
            cliwip->setValue(cliwip::CLIENTCOY, engine::Value(key));
            cliwip->setValue(cliwip::COYCODE, engine::Value("1"));
            cliwip->setValue(cliwip::PHONENUM, engine::Value(phone));
            cliwip->setValue(cliwip::EMAILID, engine::Value(std::string(code) + "@mail.example"));
            cliwip->post();
        }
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

TEST_F(CustomerScreenListTest, TheListReadInTwoStepsIsTheListOfOneStatement)
{
    // Names that tie, a customer with two contact rows and one without, a closed one, and a
    // deleted one.
    addCustomer("TWIN1", "Anne M Smith", 1, {"04 555 0001"});
    addCustomer("TWIN2", "Anne M Smith", 1, {"04 555 0002", "04 555 0003"});
    addCustomer("ALONE", "Zoë Alone", 0, {});
    addCustomer("GONE", "Anne M Smith", 1, {"04 555 0004"});
    {
        auto clients = engine::Table::open(folder / "data", data::clients::kTable);
        ASSERT_TRUE(clients->locate(data::clients::CLICODE, engine::Value("GONE")));
        clients->remove();
    }
    const std::vector<std::string> readColumns = {"CLICODE", "_RECNO", "FULLNAME", "CLIENTCOY",
                                                  "PHOTOLOC", "CANBILL", "sPhone", "sEmail"};
    engine::SqlDatabase database(folder / "data");
    for (const auto order : {CustomerOrder::ByClientCode, CustomerOrder::ByClientName}) {
        for (const char* direction : {"ASC", "DESC"}) {
            SCOPED_TRACE(std::string(order == CustomerOrder::ByClientCode ? "by code " : "by name ") + direction);
            ui::QueryListModel whole(customerScreenColumns());
            whole.setResult(database.query(customerScreenStatement(order, direction), customerScreenParameters(1)));
            ui::QueryListModel inSteps(customerScreenColumns());
            readCustomerScreenList(database, inSteps, 1, order, direction);
            ASSERT_EQ(inSteps.rowCount(), whole.rowCount());
            ASSERT_EQ(whole.rowCount(), 10) << "six customers, three added with four contact rows";
            for (int row = 0; row < whole.rowCount(); ++row) {
                for (const auto& column : readColumns)
                    EXPECT_EQ(inSteps.value(row, column), whole.value(row, column)) << "row " << row << " " << column;
                for (int column = 0; column < whole.columnCount(); ++column)
                    EXPECT_EQ(inSteps.index(row, column).data(), whole.index(row, column).data()) << row;
            }
        }
    }
}

TEST_F(CustomerScreenListTest, FindsTheRowOfACustomerCode)
{
    addCustomer("TWIN2", "Anne M Smith", 1, {"04 555 0002", "04 555 0003"});
    engine::SqlDatabase database(folder / "data");
    ui::QueryListModel list(customerScreenColumns());
    readCustomerScreenList(database, list, 1, CustomerOrder::ByClientCode, "DESC");
    // TWIN2, SMITH, OBRIEN, NGATA, MULLER, JONES, CHEN
    struct Case {
        const char* code;
        int row;
    };
    for (const Case c : {Case{"TWIN2", 0}, Case{"SMITH", 2}, Case{"  ngata ", -1}, Case{"  NGATA ", 4}, Case{"CHEN", 7},
                         Case{"BAKER", -1}, Case{"", -1}}) {
        EXPECT_EQ(rowOfCustomerCode(list, QString::fromUtf8(c.code)), c.row) << c.code;
    }
}
