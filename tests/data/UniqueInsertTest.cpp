// A new record whose key must stay unique is checked again under the append lock: when another
// workstation added the key after the first check, nothing is written and the insert is
// cancelled; otherwise the record is written.

#include "data/UniqueInsert.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

TEST(UniqueInsert, AKeyAddedMeanwhileByAnotherWorkstationIsNotWrittenTwice)
{
    for (const bool addedMeanwhile : {false, true}) {
        SCOPED_TRACE(addedMeanwhile ? "added meanwhile" : "still free");
        bt::TempFolder folder;
        engine::createTable(folder / "LINES.DBF", {{.name = "CODE", .type = 'C', .length = 6}});
        auto mine = engine::Table::open(folder.path(), "LINES");
        engine::SqlDatabase readers(folder.path());
        auto taken = [&] {
            engine::SqlParameters parameters;
            parameters.set("sCode", engine::Value("BEER"));
            return !readers.query("SELECT 1 FROM LINES WHERE CODE =:sCode", parameters).empty();
        };
        ASSERT_FALSE(taken()) << "free when the entry was checked";
        mine->insert();
        mine->setValue("CODE", engine::Value("BEER"));
        if (addedMeanwhile) {
            auto another = engine::Table::open(folder.path(), "LINES");
            another->insert();
            another->setValue("CODE", engine::Value("BEER"));
            another->post();
        }
        EXPECT_EQ(data::postInsertUnlessTaken(*mine, taken), !addedMeanwhile);
        EXPECT_EQ(mine->state(), engine::Table::State::Browse) << "posted or cancelled";
        const auto rows = bt::storedRows(folder / "LINES.DBF");
        ASSERT_EQ(rows.size(), 1u) << "one BEER, whoever wrote it";
        EXPECT_EQ(rows[0].values["CODE"].toString(), "BEER");
    }
}
