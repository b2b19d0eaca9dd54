// What the customer screen reads off the data folder: the optional sides (jobs, loyalty, cash
// book) and whether a customer has ledger entries, on the demo folder with files taken away.
// In the demo, SMITH, JONES and OBRIEN have time entries, SMITH and NGATA material entries,
// NGATA a plant entry, MULLER and CHEN none; company 2's BAKER has a time entry.

#include "customers/model/CustomerFolderSides.h"

#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "support/TempFolder.h"

#include <QString>
#include <gtest/gtest.h>

using namespace brevant;
using customers::CheckQM;
using customers::CheckSystems;

namespace {

class CustomerFolderSidesTest : public ::testing::Test {
protected:
    CustomerFolderSidesTest() { data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16}); }

    std::filesystem::path dataFolder() const { return folder / "data"; }

    void removeFiles(const std::string& stem) { test::removeFilesOfStem(dataFolder(), stem); }

    // Gives every row of `table` whose CLICODE is `from` the code `to`, under the same key.
    void recodeRows(const char* table, const char* from, const char* to)
    {
        auto t = engine::Table::open(dataFolder(), table);
        t->setOrder("");
        for (bool more = t->first(); more; more = t->next())
            if (t->value("CLICODE").asString().starts_with(from)) {
                t->edit();
                t->postChange([&] { t->setValue("CLICODE", engine::Value(to)); });
            }
    }

    bool hasLedgerEntries(const char* code, int company = 1)
    {
        return CheckSystems(dataFolder(), QString::fromLatin1(code), QStringLiteral("%1-%2").arg(code).arg(company));
    }

    test::TempFolder folder;
};

TEST_F(CustomerFolderSidesTest, LedgerEntriesAreFoundInWhicheverLedgerIsThere)
{
    struct Case {
        const char* code;
        int company;
        bool found;
    };
    const std::vector<Case> everyLedger = {
        {"SMITH", 1, true}, {"JONES", 1, true}, {"NGATA", 1, true}, {"MULLER", 1, false},
        {"CHEN", 1, false}, {"BAKER", 2, true}, {"BAKER", 1, false},  // the key names the company
        {"COOPER", 2, false},
    };
    for (const auto& c : everyLedger)
        EXPECT_EQ(hasLedgerEntries(c.code, c.company), c.found) << c.code << "-" << c.company;

    // NGATA's plant entry is found once the time and material ledgers are gone; without the
    // plant ledger too, nothing is looked at and nothing found.
    removeFiles("Tsledger");
    removeFiles("Matledg");
    EXPECT_FALSE(hasLedgerEntries("SMITH"));
    EXPECT_TRUE(hasLedgerEntries("NGATA"));
    removeFiles("PLTLedger");
    EXPECT_FALSE(hasLedgerEntries("NGATA"));
}

TEST_F(CustomerFolderSidesTest, TheCodeMustMatchWithinTheCustomersKey)
{
    // A ledger row filed under SMITH's key but for another code (written by hand or by an old
    // program) does not count for SMITH.
    recodeRows(data::tsledger::kTable, "SMITH", "SMYTHE");
    recodeRows(data::matledg::kTable, "SMITH", "SMYTHE");
    EXPECT_FALSE(hasLedgerEntries("SMITH"));
}

TEST_F(CustomerFolderSidesTest, TheOptionalSidesGoWithTheirFiles)
{
    engine::SqlDatabase database(dataFolder());
    auto sides = customers::customerFolderSides(database, 1);
    EXPECT_TRUE(sides.bHasJobs);
    EXPECT_TRUE(sides.bHasLoyalty);
    EXPECT_EQ(sides.bHasCash, CheckQM(database, 1));

    removeFiles("TimCode");
    removeFiles("QMLoyalty");
    sides = customers::customerFolderSides(database, 1);
    EXPECT_FALSE(sides.bHasJobs);
    EXPECT_FALSE(sides.bHasLoyalty);
}

TEST_F(CustomerFolderSidesTest, TheCashBookCountsOnlyWithAccountDetailsOfTheCompany)
{
    engine::SqlDatabase database(dataFolder());
    auto details = engine::Table::open(dataFolder(), data::qmaccdet::kTable);
    details->setOrder("");
    while (details->first())
        details->remove();
    EXPECT_FALSE(CheckQM(database, 1)) << "no account details";
    details->insert();
    details->setValue(data::qmaccdet::COYCODE, engine::Value(2));
    details->setValue(data::qmaccdet::ACCCODE, engine::Value("SALES"));
    details->post();
    details.reset();
    EXPECT_FALSE(CheckQM(database, 1)) << "another company's";
    EXPECT_TRUE(CheckQM(database, 2));
    removeFiles("QMReg");
    EXPECT_FALSE(CheckQM(database, 2)) << "without the cash book";
}

}  // namespace
