// Deleting a customer on the demo folder, checked table by table with python3-dbf: exactly the
// customer's rows go, every other row stays byte for byte. In the demo, SMITH (company 1) has two
// jobs with billed time, a billed material entry, two invoices (1001 with two lines, 1002 with
// one), a debtor entry, a payment not yet banked, two contacts and three cash-book journal rows;
// JONES has unbilled time, NGATA unbilled material and billed plant, OBRIEN a banked payment.

#include "customers/model/CustomerDeletion.h"

#include "core/TextValue.h"

#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/DemoRows.h"
#include "data/JobTables.h"
#include "data/BookingTables.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace brevant;
using customers::CustomerToDelete;
namespace bt = brevant::test;

namespace {

struct TableFile {
    const char* table;
    const char* file;
};

// The tables a deletion of SMITH changes, and whether its clean-up packs them.
const TableFile kJobTables[] = {{data::clijobs::kTable, data::clijobs::kFile},
                                {data::tsledger::kTable, data::tsledger::kFile},
                                {data::matledg::kTable, data::matledg::kFile},
                                {data::pltledger::kTable, data::pltledger::kFile}};
const TableFile kAccountTables[] = {{data::qminvoice::kTable, data::qminvoice::kFile},
                                    {data::writeoff::kTable, data::writeoff::kFile},
                                    {data::debtors::kTable, data::debtors::kFile},
                                    {data::tranjou::kTable, data::tranjou::kFile}};
const TableFile kCustomerTables[] = {{data::clients::kTable, data::clients::kFile},
                                     {data::cliwip::kTable, data::cliwip::kFile},
                                     {data::cliledg::kTable, data::cliledg::kFile},
                                     {data::contacts::kTable, data::contacts::kFile}};
// Tables with rows of the customer that a deletion leaves alone.
const TableFile kUntouched[] = {{data::qminvcon::kTable, data::qminvcon::kFile},
                                {data::qmloyalty::kTable, data::qmloyalty::kFile},
                                {data::qmcustdisc::kTable, data::qmcustdisc::kFile},
                                {data::qmnotes::kTable, data::qmnotes::kFile},
                                {data::vrbooking::kTable, "VRBooking.dbf"}};

const std::set<QString> kSmithsInvoices = {"1001-SMITH-1", "1002-SMITH-1"};

bool ofSmith(const bt::StoredRow& row) { return row.values["CLIENTCOY"].toString() == "SMITH-1"; }
bool smithsLine(const bt::StoredRow& row) { return kSmithsInvoices.contains(row.values["INVCLICOY"].toString()); }

class CustomerDeletionTest : public ::testing::Test {
public:
    CustomerDeletionTest()
    {
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
        using namespace data::invdetail;
        // Three lines on each of SMITH's invoices; lines of another customer's invoice whose key
        // starts with SMITH's (company 10) and of a customer whose key SMITH's starts with.
        addRow(kTable, {{COYCODE, 1}, {CLIENTCOY, "SMITH-1"}, {CLIJOBNO, "SMITH-1"}, {INVCLICOY, "1001-SMITH-1"},
                        {DESCR, "Flowers"}, {AMOUNT, 12.0}});
        for (const char* descr : {"Toner", "Gloss"})
            addRow(kTable, {{COYCODE, 1}, {CLIENTCOY, "SMITH-1"}, {CLIJOBNO, "SMITH-2"}, {INVCLICOY, "1002-SMITH-1"},
                            {DESCR, descr}, {AMOUNT, 9.0}});
        addRow(kTable, {{COYCODE, 10}, {CLIENTCOY, "SMITH-10"}, {CLIJOBNO, "SMITH-4"}, {INVCLICOY, "1001-SMITH-10"},
                        {DESCR, "Another company's line"}, {AMOUNT, 5.0}});
        addRow(data::tranjou::kTable, {{data::tranjou::COYCODE, 10}, {data::tranjou::CLIENTCOY, "SMITH-10"},
                                       {data::tranjou::CLIJOBNO, "SMITH-4"}, {data::tranjou::AMOUNT, 5.0}});
        addRow(data::tsledger::kTable, {{data::tsledger::COYCODE, 10}, {data::tsledger::CLICODE, "SMITH"},
                                        {data::tsledger::CLIENTCOY, "SMITH-10"}, {data::tsledger::JOBNO, "SMITH-4"},
                                        {data::tsledger::BILLED, 1}});
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    std::filesystem::path fileOf(const char* name) const
    {
        return engine::findFileIgnoringCase(dataFolder(), name).value_or(dataFolder() / name);
    }

    void addRow(const char* table, data::demo::Row row)
    {
        auto opened = engine::Table::open(dataFolder(), table);
        data::demo::add(*opened, row);
    }
    // Sets `column` of every row of `table` whose CLIENTCOY is `clientCoy`.
    void setColumn(const char* table, const char* clientCoy, const char* column, int value)
    {
        auto opened = engine::Table::open(dataFolder(), table);
        for (bool more = opened->first(); more; more = opened->next())
            if (core::trimmedText(*opened, "CLIENTCOY") == QString::fromLatin1(clientCoy)) {
                opened->edit();
                opened->postChange([&] { opened->setValue(column, engine::Value(value)); });
            }
    }
    void removeFiles(const std::string& stem) { bt::removeFilesOfStem(dataFolder(), stem); }
    // The demo folder as made, for a case of its own.
    void freshFolder()
    {
        std::filesystem::remove_all(dataFolder());
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
    }

    CustomerToDelete customer(const char* code, bool hasJobs = true, bool hasCash = true) const
    {
        return {.folder = dataFolder(),
                .iCoyCode = 1,
                .cliCode = QString::fromLatin1(code),
                .clientCoy = QString::fromLatin1(code) + "-1",
                .bHasJobs = hasJobs,
                .bHasCash = hasCash};
    }

    // By file name.
    std::map<std::string, std::vector<bt::StoredRow>> rowsOf(std::initializer_list<TableFile> groups) const
    {
        std::map<std::string, std::vector<bt::StoredRow>> rows;
        for (const auto& t : groups)
            rows[t.file] = bt::storedRows(fileOf(t.file));
        return rows;
    }
    // Every file of the table (DBF, CDX, FPT) exactly as it was.
    std::string filesOf(const char* file) const
    {
        std::string bytes;
        const std::string stem = std::filesystem::path(file).stem().string();
        for (const char* extension : {".dbf", ".cdx", ".fpt"})
            if (const auto found = engine::findFileIgnoringCase(dataFolder(), stem + extension))
                bytes += bt::fileBytes(*found) + "|";
        return bytes;
    }

    bt::TempFolder folder;
};

TEST_F(CustomerDeletionTest, UnbilledWorkAndBankedPaymentsKeepACustomer)
{
    struct Case {
        const char* what;
        const char* code;
        bool hasJobs;
        std::function<void(CustomerDeletionTest&)> change;
        bool blocked;
    };
    const std::vector<Case> cases = {
        {"an unbilled time entry", "JONES", true, {}, true},
        {"the time entry billed", "JONES", true,
         [](auto& t) { t.setColumn(data::tsledger::kTable, "JONES-1", data::tsledger::BILLED, 1); }, false},
        {"unbilled time without the job side", "JONES", false, {}, false},
        {"unbilled time without the time ledger's file", "JONES", true,
         [](auto& t) { t.removeFiles("Tsledger"); }, false},
        {"an unbilled material entry", "NGATA", true, {}, true},
        {"material billed, plant unbilled", "NGATA", true,
         [](auto& t) {
             t.setColumn(data::matledg::kTable, "NGATA-1", data::matledg::MATBILLED, 1);
             t.setColumn(data::pltledger::kTable, "NGATA-1", data::pltledger::BILLED, 0);
         },
         true},
        {"a banked payment", "OBRIEN", true, {}, true},
        {"a banked payment without the job side", "OBRIEN", false, {}, true},
        {"the payment not yet banked", "OBRIEN", true,
         [](auto& t) { t.setColumn(data::tranjou::kTable, "OBRIEN-1", data::tranjou::DEPOSITED, 0); }, false},
        {"billed work and a payment received but not banked", "SMITH", true, {}, false},
        {"nothing at all", "MULLER", true, {}, false},
    };
    for (const auto& c : cases) {
        freshFolder();
        if (c.change)
            c.change(*this);
        EXPECT_EQ(customers::deletionBlocked(customer(c.code, c.hasJobs)), c.blocked) << c.what;
    }
}

TEST_F(CustomerDeletionTest, TakesExactlyTheCustomersRowsAndPacksTheLedgers)
{
    const auto jobSide = rowsOf({kJobTables[0], kJobTables[1], kJobTables[2], kJobTables[3]});
    const auto accounts = rowsOf({kAccountTables[0], kAccountTables[1], kAccountTables[2], kAccountTables[3]});
    const auto own = rowsOf({kCustomerTables[0], kCustomerTables[1], kCustomerTables[2], kCustomerTables[3]});
    const auto lines = bt::storedRows(fileOf(data::invdetail::kFile));
    const auto journal = bt::storedRows(fileOf(data::qmacttr::kFile));
    std::map<std::string, std::string> untouched;
    for (const auto& t : kUntouched)
        untouched[t.table] = filesOf(t.file);
    ASSERT_EQ(std::count_if(lines.begin(), lines.end(), smithsLine), 6);

    const CustomerToDelete smith = customer("SMITH");
    ASSERT_FALSE(customers::deletionBlocked(smith));
    ASSERT_TRUE(customers::deleteCustomerRecords(smith));
    customers::ClearUpTables(smith);

    for (const auto& [file, before] : jobSide)
        bt::expectOnlyRowsGone(file, before, bt::storedRows(fileOf(file.c_str())), ofSmith, true);
    for (const auto& [file, before] : accounts)
        bt::expectOnlyRowsGone(file, before, bt::storedRows(fileOf(file.c_str())), ofSmith, true);
    bt::expectOnlyRowsGone("INVDETAIL", lines, bt::storedRows(fileOf(data::invdetail::kFile)), smithsLine, true);
    // The customer's own tables and its contacts are not packed: the rows stay, deleted.
    for (const auto& [file, before] : own)
        bt::expectOnlyRowsGone(file, before, bt::storedRows(fileOf(file.c_str())), ofSmith, false);
    for (const auto& t : kUntouched)
        EXPECT_TRUE(filesOf(t.file) == untouched[t.table]) << t.table;

    // The three journal rows stay, without SMITH's code and job code.
    const auto journalAfter = bt::storedRows(fileOf(data::qmacttr::kFile));
    ASSERT_EQ(journalAfter.size(), journal.size());
    int cleared = 0;
    for (size_t i = 0; i < journal.size(); ++i) {
        QJsonObject expected = journal[i].values;
        if (expected["CLIENTCODE"].toString() == "SMITH") {
            expected["CLIENTCODE"] = "";
            expected["CLIJOBNO"] = "";
            ++cleared;
        }
        EXPECT_EQ(journalAfter[i].values, expected) << "journal row " << i + 1;
        EXPECT_FALSE(journalAfter[i].deleted);
        for (const char* column : {"COYCODE", "TRANDATE", "DESCR", "AMOUNT"})
            EXPECT_EQ(journalAfter[i].bytes[column], journal[i].bytes[column]) << column;
    }
    EXPECT_EQ(cleared, 3);
}

TEST_F(CustomerDeletionTest, WhatGoesFollowsTheSidesOfTheFolder)
{
    struct Case {
        const char* what;
        std::vector<std::string> removed;
        bool hasJobs, hasCash;
    };
    const std::vector<Case> cases = {
        {"no Timcode.dbf: no job table opened, deleted or packed", {"TimCode"}, false, true},
        {"no material ledger", {"Matledg"}, true, true},
        {"no cash book: the journal is left alone", {"QMReg"}, true, false},
    };
    for (const auto& c : cases) {
        freshFolder();
        for (const auto& stem : c.removed)
            removeFiles(stem);
        std::map<std::string, std::string> jobFiles;
        for (const auto& t : kJobTables)
            jobFiles[t.table] = filesOf(t.file);
        const std::string journal = filesOf(data::qmacttr::kFile);
        const auto invoices = bt::storedRows(fileOf(data::qminvoice::kFile));

        const CustomerToDelete smith = customer("SMITH", c.hasJobs, c.hasCash);
        ASSERT_TRUE(customers::deleteCustomerRecords(smith)) << c.what;
        customers::ClearUpTables(smith);

        for (const auto& t : kJobTables)
            if (!c.hasJobs) {
                EXPECT_TRUE(filesOf(t.file) == jobFiles[t.table]) << c.what << ": " << t.table;
            }
        auto jobs = engine::Table::open(dataFolder(), data::clijobs::kTable);
        EXPECT_EQ(jobs->locate(data::clijobs::CLIENTCOY, engine::Value("SMITH-1")), !c.hasJobs) << c.what;
        EXPECT_EQ(filesOf(data::qmacttr::kFile) == journal, !c.hasCash) << c.what;
        bt::expectOnlyRowsGone("QMINVOICE", invoices, bt::storedRows(fileOf(data::qminvoice::kFile)), ofSmith, true);
        auto clients = engine::Table::open(dataFolder(), data::clients::kTable);
        EXPECT_FALSE(clients->locate(data::clients::CLIENTCOY, engine::Value("SMITH-1"))) << c.what;
    }
}

TEST_F(CustomerDeletionTest, AFailureStopsTheSequenceAndKeepsWhatWentBefore)
{
    // Another workstation keeps the lock of SMITH's first invoice line: the jobs and job ledgers
    // are gone by then, the invoices and everything after them stay, the customer too.
    const auto lines = bt::storedRows(fileOf(data::invdetail::kFile));
    const auto firstLine = std::find_if(lines.begin(), lines.end(), smithsLine);
    ASSERT_NE(firstLine, lines.end());
    const auto jobs = bt::storedRows(fileOf(data::clijobs::kFile));
    std::map<std::string, std::string> later;
    for (const char* file : {data::qminvoice::kFile, data::invdetail::kFile, data::debtors::kFile, data::tranjou::kFile,
                             data::contacts::kFile, data::clients::kFile, data::cliwip::kFile, data::cliledg::kFile})
        later[file] = filesOf(file);
    {
        bt::LockHolder line(dataFolder(), fileOf(data::invdetail::kFile).filename().string(),
                            bt::LockHolder::recordLock(dataFolder(), data::invdetail::kTable, uint32_t(firstLine->recno)));
        EXPECT_FALSE(customers::deleteCustomerRecords(customer("SMITH")));
    }
    bt::expectOnlyRowsGone("CLIJOBS", jobs, bt::storedRows(fileOf(data::clijobs::kFile)), ofSmith, false);
    for (const auto& [file, bytes] : later)
        EXPECT_TRUE(filesOf(file.c_str()) == bytes) << file;
}

TEST_F(CustomerDeletionTest, TablesInUseElsewhereAreLeftUnpackedAndTheRestPacked)
{
    std::map<std::string, std::vector<bt::StoredRow>> before = rowsOf(
        {kJobTables[0], kJobTables[1], kJobTables[2], kJobTables[3], kAccountTables[0], kAccountTables[1],
         kAccountTables[2], kAccountTables[3], {data::invdetail::kTable, data::invdetail::kFile}});
    const CustomerToDelete smith = customer("SMITH");
    ASSERT_TRUE(customers::deleteCustomerRecords(smith));
    {
        // Unpacked jobs keep the job ledgers unpacked too; one account table in use does not
        // keep the others.
        bt::TableHolder jobs(dataFolder(), data::clijobs::kTable);
        bt::TableHolder lines(dataFolder(), data::invdetail::kTable);
        customers::ClearUpTables(smith);
    }
    const std::set<std::string> unpacked = {data::clijobs::kFile, data::tsledger::kFile, data::matledg::kFile,
                                            data::pltledger::kFile, data::invdetail::kFile};
    for (const auto& [file, rows] : before) {
        const auto gone = file == data::invdetail::kFile ? smithsLine : ofSmith;
        bt::expectOnlyRowsGone(file, rows, bt::storedRows(fileOf(file.c_str())), gone, !unpacked.contains(file));
    }
    // The deleted rows of an unpacked table stay out of sight.
    auto jobs = engine::Table::open(dataFolder(), data::clijobs::kTable);
    EXPECT_FALSE(jobs->locate(data::clijobs::CLIENTCOY, engine::Value("SMITH-1")));
}

TEST_F(CustomerDeletionTest, AnInvoiceWithoutItsKeyTakesNoOneElsesLines)
{
    // An invoice of SMITH with a blank INVCLICOY, and a line of OBRIEN's with a blank one: a
    // blank key belongs to no invoice, so OBRIEN's line stays.
    using namespace data::qminvoice;
    addRow(kTable, {{COYCODE, 1}, {CLICODE, "SMITH"}, {CLIENTCOY, "SMITH-1"}, {CLIJOBNO, "SMITH-2"}, {AMOUNT, 1.0}});
    addRow(data::invdetail::kTable, {{data::invdetail::COYCODE, 1}, {data::invdetail::CLIENTCOY, "OBRIEN-1"},
                                     {data::invdetail::CLIJOBNO, "OBRIEN-1"}, {data::invdetail::DESCR, "Unfiled"}});
    const auto invoices = bt::storedRows(fileOf(kFile));
    const auto lines = bt::storedRows(fileOf(data::invdetail::kFile));
    ASSERT_TRUE(customers::deleteCustomerRecords(customer("SMITH")));
    bt::expectOnlyRowsGone("QMINVOICE", invoices, bt::storedRows(fileOf(kFile)), ofSmith, false);
    bt::expectOnlyRowsGone("INVDETAIL", lines, bt::storedRows(fileOf(data::invdetail::kFile)), smithsLine, false);
}

}  // namespace
