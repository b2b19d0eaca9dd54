// An editable result: changes made through it reach the table and its tags, show in the result
// at once, and a refused change leaves the table as it was.

#include "engine/EngineError.h"
#include "engine/LiveQuery.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant::engine;
namespace bt = brevant::test;

namespace {

const char* const kDiscounts =
    "SELECT *, _RECNO FROM QMCUSTDISC WHERE COYCODE =:iCoyCode AND CLICODE =:sCliCode ORDER BY STKGRP";

void makeDiscounts(const bt::TempFolder& folder)
{
    createTable(folder / "QMCustDisc.dbf", {{"COYCODE", 'N', 5}, {"CLICODE", 'C', 10}, {"CLIENTCOY", 'C', 22},
                                            {"STKGRP", 'C', 10}, {"DISCOUNT", 'N', 6, 2}});
    auto table = Table::open(folder.path(), "QMCUSTDISC", Table::Options{Table::Access::Exclusive, false});
    for (const auto& [coy, code, group] : std::vector<std::tuple<int, const char*, const char*>>{
             {1, "SMITH", "HAIR"}, {1, "SMITH", "NAILS"}, {1, "JONES", "HAIR"}, {2, "SMITH", "HAIR"}}) {
        table->insert();
        table->setValue("COYCODE", Value(coy));
        table->setValue("CLICODE", Value(code));
        table->setValue("STKGRP", Value(group));
        table->setValue("DISCOUNT", Value(5.0));
        table->post();
    }
    table->addTag({"COYCODE", "COYCODE", "", false, 0});
    table->addTag({"STKGRP", "STKGRP", "", false, 0});
}

std::vector<std::string> groups(const LiveQuery& live)
{
    std::vector<std::string> result;
    for (size_t row = 0; row < live.size(); ++row)
        result.push_back(live.value(row, "STKGRP").asString() + "=" + live.value(row, "DISCOUNT").asString());
    return result;
}

}  // namespace

TEST(LiveQuery, ChangesGoToTheTableAndItsTagsAndShowAtOnce)
{
    bt::TempFolder folder;
    makeDiscounts(folder);
    SqlDatabase database(folder.path());
    LiveQuery live(database, "QMCUSTDISC", kDiscounts,
                   SqlParameters().set("iCoyCode", Value(1)).set("sCliCode", Value("SMITH")));
    EXPECT_EQ(groups(live), (std::vector<std::string>{"HAIR=5", "NAILS=5"}));

    live.update(1, {{"DISCOUNT", Value(12.5)}, {"STKGRP", Value("COLOUR")}});
    EXPECT_EQ(groups(live), (std::vector<std::string>{"COLOUR=12.5", "HAIR=5"}));

    live.insert({{"COYCODE", Value(1)}, {"CLICODE", Value("SMITH")}, {"STKGRP", Value("BEARD")}, {"DISCOUNT", Value(3)}});
    EXPECT_EQ(groups(live), (std::vector<std::string>{"BEARD=3", "COLOUR=12.5", "HAIR=5"}));

    live.remove(2);
    EXPECT_EQ(groups(live), (std::vector<std::string>{"BEARD=3", "COLOUR=12.5"}));

    // Another company's rows and the other customer's were never touched, and the tags agree.
    const auto others = database.query("SELECT COYCODE, CLICODE, STKGRP, DISCOUNT FROM QMCUSTDISC WHERE NOT (COYCODE = 1 AND CLICODE = 'SMITH')");
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(verifyTable(folder / "QMCustDisc.dbf"), std::vector<std::string>{});
}

TEST(LiveQuery, ARefusedChangeLeavesTheTableAndTheResultAsTheyWere)
{
    bt::TempFolder folder;
    makeDiscounts(folder);
    SqlDatabase database(folder.path());
    LiveQuery live(database, "QMCUSTDISC", kDiscounts,
                   SqlParameters().set("iCoyCode", Value(1)).set("sCliCode", Value("SMITH")));
    const std::string before = bt::fileBytes(folder / "QMCustDisc.dbf");
    EXPECT_THROW(live.update(0, {{"DISCOUNT", Value(123456.0)}}), EngineError);  // does not fit N(6,2)
    EXPECT_THROW(live.insert({{"NOSUCH", Value(1)}}), EngineError);
    EXPECT_THROW(live.update(7, {{"DISCOUNT", Value(1)}}), EngineError);
    EXPECT_EQ(bt::fileBytes(folder / "QMCustDisc.dbf"), before);
    EXPECT_EQ(groups(live), (std::vector<std::string>{"HAIR=5", "NAILS=5"}));
    EXPECT_EQ(live.table().state(), Table::State::Browse);

    // A statement without _RECNO cannot be edited.
    EXPECT_THROW(LiveQuery(database, "QMCUSTDISC", "SELECT * FROM QMCUSTDISC", {}), EngineError);
}
