// Deleting a job on the job screen, with every ledger checked before and after through
// python3-dbf: exactly the job's rows go, every other row stays byte for byte. The demo's SMITH-1
// has billed time, an invoice with two lines and a payment not yet banked; the fixture gives it a
// row in each of the other ledgers too. JONES-1 has unbilled time, NGATA-1 unbilled material,
// OBRIEN-1 is OBRIEN's only job, MULLER has no jobs.

#include "jobs/screens/TQELJobsForm.h"

#include "core/Clock.h"
#include "customers/screens/TCustomerForm.h"
#include "data/DemoFolder.h"
#include "data/DemoRows.h"
#include "data/JobTables.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "support/PromptRecorder.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

using namespace brevant;
using jobs::TQELJobsForm;
namespace bt = brevant::test;

namespace {

struct Ledger {
    const char* table;
    const char* file;
    const char* jobColumn;
};

const Ledger kLedgers[] = {
    {data::tsledger::kTable, data::tsledger::kFile, "JOBNO"},      {data::matledg::kTable, data::matledg::kFile, "CLIJOBNO"},
    {data::writeoff::kTable, data::writeoff::kFile, "CLIJOBNO"},   {data::qminvoice::kTable, data::qminvoice::kFile, "CLIJOBNO"},
    {data::invdetail::kTable, data::invdetail::kFile, "CLIJOBNO"}, {data::qmnotes::kTable, data::qmnotes::kFile, "CLIJOBNO"},
    {data::debtors::kTable, data::debtors::kFile, "CLIJOBNO"},     {data::tranjou::kTable, data::tranjou::kFile, "CLIJOBNO"},
};

class JobDeletionTest : public ::testing::Test {
protected:
    JobDeletionTest()
    {
        core::setNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        makeFolder();
    }
    ~JobDeletionTest() override
    {
        if (form)
            form->reject();
        form.reset();
        core::setNow(QDateTime());
    }

    // The demo folder with the fixture's rows, afresh.
    void makeFolder()
    {
        std::filesystem::remove_all(dataFolder());
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
        const int c1 = data::demo::kCompany;
        // SMITH-1 in the ledgers where the demo has no row of it.
        addRow(data::matledg::kTable, {{"COYCODE", c1}, {"CLICODE", "SMITH"}, {"CLIENTCOY", "SMITH-1"},
                                       {"CLIJOBNO", "SMITH-1"}, {"MATCODE", "FLOWERS"}, {"MATBILLED", 1}});
        for (const char* table : {data::writeoff::kTable, data::qmnotes::kTable, data::debtors::kTable})
            addRow(table, {{"COYCODE", c1}, {"CLIENTCOY", "SMITH-1"}, {"CLIJOBNO", "SMITH-1"}, {"AMOUNT", 3.0}});
        // An unbilled material row filed under SMITH-1's bar code: a job is never reached through
        // its bar code, so it neither blocks the deletion nor goes with it.
        addRow(data::matledg::kTable, {{"COYCODE", c1}, {"CLICODE", "SMITH"}, {"CLIENTCOY", "SMITH-1"},
                                       {"CLIJOBNO", barCodeOf("SMITH-1")}, {"MATCODE", "GEL"}, {"MATBILLED", 0}});
        // Rows of a job whose code starts with SMITH-1's.
        addRow(data::tsledger::kTable, {{"COYCODE", c1}, {"CLICODE", "SMITH"}, {"CLIENTCOY", "SMITH-1"},
                                        {"JOBNO", "SMITH-10"}, {"BILLED", 1}});
        addRow(data::tranjou::kTable, {{"COYCODE", c1}, {"CLIENTCOY", "SMITH-1"}, {"CLIJOBNO", "SMITH-10"}});
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }

    void addRow(const char* table, data::demo::Row row)
    {
        auto opened = engine::Table::open(dataFolder(), table);
        data::demo::add(*opened, row);
    }
    std::string barCodeOf(const char* job)
    {
        auto jobs = engine::Table::open(dataFolder(), data::clijobs::kTable);
        EXPECT_TRUE(jobs->locate(data::clijobs::JOBNO, engine::Value(job)));
        return jobs->value(data::clijobs::CLIJOBNO).asString();
    }

    TQELJobsForm& open(const QString& cliCode)
    {
        form = std::make_unique<TQELJobsForm>(QString::fromStdString(dataFolder().string()),
                                              QString::fromStdString((folder / "x.ini").string()));
        form->iCoyCode = 1;
        form->sCliCode = cliCode;
        form->show();
        form->FormActivate();
        return *form;
    }

    // The ledgers whose files are there, by file name.
    std::map<std::string, std::vector<bt::StoredRow>> ledgerRows() const
    {
        std::map<std::string, std::vector<bt::StoredRow>> rows;
        for (const Ledger& l : kLedgers)
            if (engine::fileExistsIgnoringCase(dataFolder(), l.file))
                rows[l.file] = bt::storedRows(dataFolder() / l.file);
        return rows;
    }
    // Checks each ledger against `before`: the rows of `job` gone; `unpacked` keeps them, deleted.
    void expectJobsRowsGone(const std::map<std::string, std::vector<bt::StoredRow>>& before, const QString& job,
                            const std::string& unpacked = {}) const
    {
        for (const Ledger& l : kLedgers) {
            if (!before.contains(l.file))
                continue;
            const QString column = QString::fromLatin1(l.jobColumn);
            bt::expectOnlyRowsGone(l.table, before.at(l.file), bt::storedRows(dataFolder() / l.file),
                                   [&](const bt::StoredRow& row) { return row.values[column].toString() == job; },
                                   l.table != unpacked);
        }
    }
    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (const auto& p : prompts->shown)
            texts.push_back(p.kind == "beep" ? "beep" : p.text);
        return texts;
    }
    std::string folderBytes() const
    {
        std::string bytes;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            bytes += entry.path().filename().string() + ":" + bt::fileBytes(entry.path());
        return bytes;
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<TQELJobsForm> form;
};

TEST_F(JobDeletionTest, AJobWithOnlyBilledEntriesLosesItsRowsInEveryLedgerAtOnce)
{
    struct Case {
        const char* what;
        const char* removed;  // a ledger the folder lacks
    };
    for (const Case& c : {Case{"every ledger there", nullptr}, Case{"no time ledger", "Tsledger"},
                          Case{"no material ledger", "Matledg"}}) {
        makeFolder();
        if (c.removed)
            bt::removeFilesOfStem(dataFolder(), c.removed);
        const auto before = ledgerRows();
        const auto jobs = bt::storedRows(dataFolder() / data::clijobs::kFile);
        const std::string links = bt::fileBytes(dataFolder() / data::qminvcon::kFile);
        auto& f = open("SMITH");
        ASSERT_EQ(f.jobCode->text(), QStringLiteral("SMITH-1"));
        prompts->shown.clear();
        f.deleteButton->click();
        EXPECT_TRUE(prompts->shown.empty()) << c.what << ": no question, no message";
        expectJobsRowsGone(before, "SMITH-1");
        // The job row goes too (the jobs are not packed); the contact links stay.
        bt::expectOnlyRowsGone("CLIJOBS", jobs, bt::storedRows(dataFolder() / data::clijobs::kFile),
                               [](const bt::StoredRow& row) { return row.values["JOBNO"].toString() == "SMITH-1"; }, false);
        EXPECT_TRUE(bt::fileBytes(dataFolder() / data::qminvcon::kFile) == links) << c.what;
        EXPECT_EQ(f.jobCode->text(), QStringLiteral("SMITH-2")) << c.what << ": the job the cursor moved to";
        form->reject();
        form.reset();
    }
}

TEST_F(JobDeletionTest, UnbilledEntriesAndACustomerWithoutJobsAreRefusedBeforeAnyChange)
{
    struct Case {
        const char* customer;
        std::vector<std::string> shown;
    };
    const std::string unbilled = "Cannot delete job.  There are unbilled ledger entries!";
    const std::vector<Case> cases = {
        {"JONES", {"beep", unbilled}},  // unbilled time
        {"NGATA", {"beep", unbilled}},  // unbilled material, filed under the job's code
        {"MULLER", {"beep", "Nothing to delete."}},
    };
    const std::string before = folderBytes();
    for (const auto& c : cases) {
        auto& f = open(c.customer);
        prompts->shown.clear();
        f.deleteButton->click();
        EXPECT_EQ(shown(), c.shown) << c.customer;
        form->reject();
    }
    EXPECT_TRUE(folderBytes() == before);
}

TEST_F(JobDeletionTest, DeletingTheOnlyJobOfACustomerLeavesTheJobFieldsEmpty)
{
    const auto before = ledgerRows();
    auto& f = open("OBRIEN");
    ASSERT_EQ(f.jobCode->text(), QStringLiteral("OBRIEN-1"));
    f.deleteButton->click();
    EXPECT_TRUE(prompts->shown.empty());
    expectJobsRowsGone(before, "OBRIEN-1");
    for (QLineEdit* field : {f.jobCode, f.barCode, f.description, f.delivery[0]})
        EXPECT_TRUE(field->text().isEmpty()) << field->accessibleName().toStdString();
    EXPECT_TRUE(f.deleteButton->isEnabled());
    // Nothing is left to delete.
    f.deleteButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Nothing to delete."}));
}

TEST_F(JobDeletionTest, ALedgerHeldOpenByAnotherProgramKeepsTheDeletedRowsHiddenAndSaysSo)
{
    const auto before = ledgerRows();
    auto& f = open("SMITH");
    {
        bt::TableHolder notes(dataFolder(), data::qmnotes::kTable);
        f.deleteButton->click();
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Some tables were in use and could not be cleared."}));
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("SMITH-2"));
    expectJobsRowsGone(before, "SMITH-1", data::qmnotes::kTable);
    // The held ledger keeps SMITH-1's row in its file, out of sight.
    auto notes = engine::Table::open(dataFolder(), data::qmnotes::kTable);
    EXPECT_FALSE(notes->locate(data::qmnotes::CLIJOBNO, engine::Value("SMITH-1")));
}

TEST_F(JobDeletionTest, OpenedFromTheCustomerScreenTheLedgersAreFreeToPack)
{
    // The customer screen behind the job screen has looked at the ledgers for its delete button;
    // it keeps none of them open.
    // The job screen through its door, opened by the tests' shared setup as at start-up.
    customers::TCustomerForm customers(QString::fromStdString(dataFolder().string()),
                                       QString::fromStdString((folder / "x.ini").string()));
    customers.iCoyCode = 1;
    customers.show();
    customers.FormActivate();
    ASSERT_EQ(customers.grid->model()->index(customers.currentRow(), 0).data().toString().trimmed(),
              QStringLiteral("SMITH"));
    const auto before = ledgerRows();
    customers.jobsButton->click();
    auto* jobScreen = dynamic_cast<TQELJobsForm*>(customers.openedScreen());
    ASSERT_NE(jobScreen, nullptr);
    jobScreen->FormActivate();
    ASSERT_EQ(jobScreen->jobCode->text(), QStringLiteral("SMITH-1"));
    jobScreen->deleteButton->click();
    EXPECT_TRUE(prompts->shown.empty()) << (prompts->shown.empty() ? "" : prompts->shown.back().text);
    expectJobsRowsGone(before, "SMITH-1");
    jobScreen->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    customers.reject();
}

}  // namespace
