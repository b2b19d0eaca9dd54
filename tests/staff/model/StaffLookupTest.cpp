// A staff member's name by staff id, as every list, screen and report looks it up.

#include "data/DemoFolder.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "staff/model/StaffLookup.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

TEST(StaffLookup, NamesAreFoundByIdWithoutTheirBlanks)
{
    bt::TempFolder folder;
    data::createDemoFolder(folder.path(), engine::Date{2026, 12, 16});
    engine::SqlDatabase database(folder.path());
    struct Case {
        const char* id;
        const char* full;  // "" when nobody is found
    };
    const Case cases[] = {{"101", "Ben Tarrant"}, {" 101 ", "Ben Tarrant"}, {"", ""}, {"   ", ""}, {"999", ""},
                          {"10", ""},  // an id is matched whole, not as the start of another
                          {"'; DROP TABLE QELPWORD; --", ""}};
    for (const auto& c : cases) {
        const auto name = staff::findStaffName(database, QString::fromLatin1(c.id));
        EXPECT_EQ(name ? name->full().toStdString() : std::string(), c.full) << "'" << c.id << "'";
    }
    EXPECT_TRUE(staff::hasUsers(database));
    {
        auto users = engine::Table::open(folder.path(), "QELPWORD");
        while (users->first())
            users->remove();
    }
    EXPECT_FALSE(staff::hasUsers(database));
}
