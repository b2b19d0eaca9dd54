// Scoping to the company: the control record found by its code, detail tables linked by
// COYCODE whether they store it as a number or as text, and the query parameter.

#include "data/CompanyContext.h"
#include "data/TableDefinition.h"
#include "engine/SqlDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

void create(const bt::TempFolder& folder, const std::string& name)
{
    for (const auto& table : data::allTableDefinitions())
        if (table.name == name)
            data::createDefinedTable(folder.path(), table);
}

// Adds rows with these company codes (as the column stores them) and names.
void addRows(const bt::TempFolder& folder, const std::string& table, const std::string& nameColumn,
             const std::vector<std::pair<engine::Value, std::string>>& rows)
{
    auto t = engine::Table::open(folder.path(), table);
    for (const auto& [coy, name] : rows) {
        t->insert();
        t->setValue("COYCODE", coy);
        t->setValue(nameColumn, engine::Value(name));
        t->post();
    }
}

std::vector<std::string> namesInRange(engine::Table& table, const std::string& column)
{
    std::vector<std::string> names;
    for (bool more = table.first(); more; more = table.next())
        names.push_back(table.value(column).asString());
    return names;
}

}  // namespace

TEST(CompanyContext, FindsTheControlRecordAndLinksDetailTablesToTheCompanyOnly)
{
    bt::TempFolder folder;
    create(folder, "QMCNTRL");
    create(folder, "CLIENTS");
    create(folder, "VRBOOKING");
    addRows(folder, "QMCNTRL", "BUSNAME", {{engine::Value(12), "Twelve"}, {engine::Value(1), "One"}});
    // Text codes: company 1 must not take companies 10 and 12, whose text starts with "1".
    addRows(folder, "CLIENTS", "FULLNAME",
            {{engine::Value("1"), "Ann"}, {engine::Value("12"), "Bob"}, {engine::Value("10"), "Cy"}, {engine::Value("1"), "Di"}});
    addRows(folder, "VRBOOKING", "PARTY", {{engine::Value(1), "Eve"}, {engine::Value(12), "Flo"}, {engine::Value(1), "Gus"}});

    auto control = engine::Table::open(folder.path(), "QMCNTRL");
    EXPECT_EQ(data::firstCompanyCode(*control), 12);
    ASSERT_TRUE(data::seekCompany(*control, 1));
    EXPECT_EQ(control->value("BUSNAME").asString(), "One");
    EXPECT_FALSE(data::seekCompany(*control, 3));

    auto clients = engine::Table::open(folder.path(), "CLIENTS");
    data::linkToCompany(*clients, 1);
    EXPECT_EQ(namesInRange(*clients, "FULLNAME"), (std::vector<std::string>{"Ann", "Di"}));
    data::linkToCompany(*clients, 12);
    EXPECT_EQ(namesInRange(*clients, "FULLNAME"), (std::vector<std::string>{"Bob"}));

    auto bookings = engine::Table::open(folder.path(), "VRBOOKING");
    data::linkToCompany(*bookings, 1);
    EXPECT_EQ(namesInRange(*bookings, "PARTY"), (std::vector<std::string>{"Eve", "Gus"}));

    engine::SqlDatabase database(folder.path());
    engine::SqlParameters parameters;
    const auto result = database.query("SELECT FULLNAME FROM CLIENTS WHERE COYCODE =:iCoyCode ORDER BY FULLNAME",
                                       data::setCompany(parameters, 1));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result.rows[0][0].asString(), "Ann");
    EXPECT_EQ(result.rows[1][0].asString(), "Di");
}
