// The customer screen's list statements on the demo folder: company 1 holds SMITH (Anne M
// Smith), JONES, NGATA, OBRIEN (Siobhan O'Brien), MULLER (Jürgen Müller) and CHEN (closed),
// company 2 BAKER and COOPER. The list itself, read through the grid's model, is tested with
// the screen.

#include "customers/model/CustomerScreenStatements.h"

#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
using namespace brevant::customers;
namespace bt = brevant::test;

namespace {

class CustomerScreenStatementsTest : public ::testing::Test {
protected:
    CustomerScreenStatementsTest() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }

    void addCustomer(const char* code, const char* fullName)
    {
        using namespace data::clients;
        auto clients = engine::Table::open(folder / "data", kTable);
        clients->insert();
        clients->setValue(CLICODE, engine::Value(code));
        clients->setValue(COYCODE, engine::Value("1"));
        clients->setValue(CLIENTCOY, engine::Value(std::string(code) + "-1"));
        clients->setValue(FULLNAME, engine::Value(fullName));
        clients->setValue(CANBILL, engine::Value(1));
        clients->post();
    }

    bt::TempFolder folder;
};

}  // namespace

TEST_F(CustomerScreenStatementsTest, QuickSearchesFindTheFirstCustomerByPartOfTheCodeOrFullName)
{
    // Two customers whose texts hold the characters a pattern would take for wildcards, stored
    // after the others.
    addCustomer("PCT", "Ann  100% Hair");
    addCustomer("A_B", "Al  Bee");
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
             // Typed "%" and "_" are searched for as they are, no wildcards.
             Case{QuickSearch::ByName, "%", "PCT"},
             Case{QuickSearch::ByName, "0% h", "PCT"},
             Case{QuickSearch::ByCode, "_", "A_B"},
             Case{QuickSearch::ByCode, "a_", "A_B"},
             Case{QuickSearch::ByCode, "%", nullptr},
             Case{QuickSearch::ByName, "smi_h", nullptr},
             Case{QuickSearch::ByName, "\\", nullptr},
         }) {
        const auto found = quickSearch(database, 1, c.by, QString::fromUtf8(c.text));
        if (c.found) {
            EXPECT_EQ(found, QString::fromUtf8(c.found)) << c.text;
        } else {
            EXPECT_FALSE(found) << c.text;
        }
    }
}

