// A listed record is found again only while it is as the list showed it: not deleted, not
// another row under the same record number, text compared without its padding.

#include "data/ListedRecord.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace brevant;
namespace bt = brevant::test;

namespace {

// WASH (record 1) and CUT (record 2) of company 1.
std::unique_ptr<engine::Table> servicesWashAndCut(const bt::TempFolder& folder)
{
    engine::createTable(folder / "SERV.DBF", {{.name = "COYCODE", .type = 'I'},
                                              {.name = "CODE", .type = 'C', .length = 6},
                                              {.name = "DESCR", .type = 'C', .length = 10}});
    auto table = engine::Table::open(folder.path(), "SERV");
    for (const char* code : {"WASH", "CUT"}) {
        table->insert();
        table->setValue("COYCODE", engine::Value(1));
        table->setValue("CODE", engine::Value(code));
        table->post();
    }
    return table;
}

}  // namespace

TEST(ListedRecord, IsFoundAgainOnlyAsTheListShowedIt)
{
    struct Case {
        const char* name;
        std::function<void(engine::Table&)> meanwhile;  // another program, on record 2
        data::ListedRecord listed;
        bool found;
    };
    const data::ListedRecord cut{2, {{"COYCODE", engine::Value(int64_t(1))}, {"CODE", engine::Value("CUT")}}};
    const Case cases[] = {
        {"unchanged", {}, cut, true},
        {"listed with its padding", {}, {2, {{"COYCODE", engine::Value(1.0)}, {"CODE", engine::Value("CUT   ")}}}, true},
        {"its description changed", [](engine::Table& t) { t.edit(); t.setValue("DESCR", engine::Value("Other")); t.post(); },
         cut, true},
        {"deleted", [](engine::Table& t) { t.remove(); }, cut, false},
        {"another code", [](engine::Table& t) { t.edit(); t.setValue("CODE", engine::Value("cut")); t.post(); }, cut, false},
        {"another company", [](engine::Table& t) { t.edit(); t.setValue("COYCODE", engine::Value(2)); t.post(); }, cut, false},
        {"no such record", {}, {9, cut.identity}, false},
        {"no record number", {}, {0, cut.identity}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        auto table = servicesWashAndCut(folder);
        if (c.meanwhile) {
            auto another = engine::Table::open(folder.path(), "SERV");
            ASSERT_TRUE(another->go(2));
            c.meanwhile(*another);
        }
        EXPECT_EQ(data::goToListedRecord(*table, c.listed), c.found);
        if (c.found) {
            EXPECT_EQ(table->recno(), 2u);
        }
    }
}

TEST(ListedRecord, OfATablesRecordIsThatRecordAsItHoldsItNow)
{
    bt::TempFolder folder;
    auto table = servicesWashAndCut(folder);
    ASSERT_TRUE(table->go(2));
    const data::ListedRecord shown = data::listedRecordOf(*table, {"COYCODE", "CODE"});
    EXPECT_EQ(shown.recno, 2u);
    ASSERT_EQ(shown.identity.size(), 2u);
    EXPECT_EQ(shown.identity[1].first, "CODE");
    table->first();
    EXPECT_TRUE(data::goToListedRecord(*table, shown));
    EXPECT_EQ(table->value("CODE").asString().substr(0, 3), "CUT");

    auto another = engine::Table::open(folder.path(), "SERV");
    ASSERT_TRUE(another->go(2));
    another->edit();
    another->setValue("CODE", engine::Value("TRIM"));
    another->post();
    EXPECT_FALSE(data::goToListedRecord(*table, shown)) << "renamed meanwhile";
}
