// A job code or bar code is free when no live job of the same customer holds it, whether the
// table is read through its CLIENTCOY tag or, without an index, record by record; checking
// leaves the table as the screen had it.

#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/Table.h"
#include "jobs/model/JobNumbers.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>

namespace bt = brevant::test;
namespace cj = brevant::data::clijobs;
using namespace brevant;
using brevant::engine::Table;

namespace {

class JobNumberUniqueness : public ::testing::Test {
protected:
    JobNumberUniqueness()
    {
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        jobs = Table::open(folder / "data", cj::kTable);
    }

    QString barCodeOf(const char* jobNo)
    {
        EXPECT_TRUE(jobs->locate(cj::JOBNO, jobNo)) << jobNo;
        return QString::fromStdString(jobs->value(cj::CLIJOBNO).asString()).trimmed();
    }

    void addJob(const char* clientCoy, const char* jobNo, const char* barCode)
    {
        jobs->insert();
        jobs->setValue(cj::CLIENTCOY, clientCoy);
        jobs->setValue(cj::JOBNO, jobNo);
        jobs->setValue(cj::CLIJOBNO, barCode);
        jobs->post();
    }

    // A customer whose key starts with SMITH-1's (SMITH in company 10), and a deleted job of
    // SMITH-1.
    void addNeighbourAndDeletedJobs()
    {
        addJob("SMITH-10", "SMITH-5", "4006381333931");
        addJob("SMITH-1", "SMITH-9", "6291041500213");
        ASSERT_TRUE(jobs->locate(cj::JOBNO, "SMITH-9"));
        jobs->remove();
    }

    // The same rows in a folder of their own, without the index file.
    std::unique_ptr<Table> copyWithoutIndex()
    {
        const auto bare = folder / "bare";
        std::filesystem::create_directories(bare);
        std::filesystem::copy_file(jobs->path(), bare / jobs->path().filename());
        auto copy = Table::open(bare, cj::kTable);
        EXPECT_EQ(copy->index(), nullptr);
        return copy;
    }

    bt::TempFolder folder;
    std::unique_ptr<Table> jobs;
};

struct Case {
    const char* clientCoy;
    QString value;
    bool free;
};

}  // namespace

TEST_F(JobNumberUniqueness, AJobCodeIsTakenOnlyByALiveJobOfTheSameCustomer)
{
    addNeighbourAndDeletedJobs();
    const Case cases[] = {
        {"SMITH-1", "SMITH-1", false},     {"SMITH-1", "SMITH-2", false},
        {"SMITH-1", " SMITH-2  ", false},  {" SMITH-1 ", "SMITH-2", false},
        {"SMITH-1", "SMITH-3", true},      {"SMITH-1", "smith-1", true},
        {"SMITH-1", "SMITH-", true},       {"JONES-1", "SMITH-1", true},
        {"JONES-1", "JONES-1", false},     {"BAKER-2", "BAKER-1", false},
        {"MULLER-1", "MULLER-1", true},    {"SMITH-2", "SMITH-1", true},
        {"SMITH-1", "SMITH-5", true},      {"SMITH-10", "SMITH-5", false},
        {"SMITH-1", "SMITH-9", true},  // deleted
    };
    const auto bare = copyWithoutIndex();
    for (Table* table : {jobs.get(), bare.get()})
        for (const Case& c : cases)
            EXPECT_EQ(jobs::CheckDuplicate(*table, c.clientCoy, c.value), c.free)
                << c.clientCoy << " " << c.value.toStdString() << (table->index() ? "" : " (no index)");
}

TEST_F(JobNumberUniqueness, ABarCodeIsTakenOnlyByALiveJobOfTheSameCustomer)
{
    const QString smith1 = barCodeOf("SMITH-1"), smith2 = barCodeOf("SMITH-2"), jones = barCodeOf("JONES-1"),
                  baker = barCodeOf("BAKER-1");
    ASSERT_TRUE(jobs::isEan13(smith1) && jobs::isEan13(jones) && jobs::isEan13(baker));
    addNeighbourAndDeletedJobs();
    const Case cases[] = {
        {"SMITH-1", smith1, false},          {"SMITH-1", smith2, false},
        {"SMITH-1", smith1 + "   ", false},  {"SMITH-1", smith1.left(12), true},
        {"SMITH-1", jones, true},            {"JONES-1", jones, false},
        {"BAKER-2", baker, false},           {"SMITH-1", baker, true},
        {"MULLER-1", smith1, true},          {"SMITH-1", "4006381333931", true},
        {"SMITH-10", "4006381333931", false}, {"SMITH-1", "6291041500213", true},  // deleted
    };
    const auto bare = copyWithoutIndex();
    for (Table* table : {jobs.get(), bare.get()})
        for (const Case& c : cases)
            EXPECT_EQ(jobs::ChckDupBarCode(*table, c.clientCoy, c.value), c.free)
                << c.clientCoy << " " << c.value.toStdString() << (table->index() ? "" : " (no index)");
}

TEST_F(JobNumberUniqueness, CheckingLeavesOrderRangeRecordAndPendingEditAsTheyWere)
{
    const QString jones = barCodeOf("JONES-1");
    jobs->setOrder(cj::JOBNO);
    jobs->setRange(engine::Value("SMITH"));
    ASSERT_TRUE(jobs->next());
    const auto recno = jobs->recno();
    const auto checkSeveral = [&] {
        EXPECT_FALSE(jobs::ChckDupBarCode(*jobs, "JONES-1", jones));
        EXPECT_TRUE(jobs::ChckDupBarCode(*jobs, "SMITH-1", jones));
        EXPECT_TRUE(jobs::ChckDupBarCode(*jobs, "MULLER-1", jones));
        EXPECT_FALSE(jobs::CheckDuplicate(*jobs, "BAKER-2", "BAKER-1"));
    };
    checkSeveral();

    EXPECT_EQ(jobs->order(), cj::JOBNO);
    EXPECT_EQ(jobs->recno(), recno);
    EXPECT_EQ(jobs->value(cj::JOBNO).asString(), "SMITH-2");
    EXPECT_FALSE(jobs->next()) << "the range still ends after SMITH's jobs";
    ASSERT_TRUE(jobs->first());
    EXPECT_EQ(jobs->value(cj::JOBNO).asString(), "SMITH-1");

    // The job screen checks while its new or changed job is pending.
    jobs->edit();
    jobs->setValue(cj::DESC, "Changed before saving");
    checkSeveral();
    EXPECT_EQ(jobs->state(), Table::State::Edit);
    EXPECT_EQ(jobs->value(cj::DESC).asString(), "Changed before saving");
    jobs->cancel();
}

namespace {

// What one job_code_taker printed.
struct Taking {
    long long began = 0, heldFrom = 0, heldTo = 0;
    std::string outcome;
};

Taking takingOf(QProcess& process)
{
    Taking t;
    std::istringstream out(process.readAllStandardOutput().toStdString());
    std::string word;
    while (out >> word) {
        if (word == "began")
            out >> t.began;
        else if (word == "held")
            out >> t.heldFrom >> t.heldTo;
        else
            t.outcome = word;
    }
    return t;
}

}  // namespace

TEST_F(JobNumberUniqueness, TwoWorkstationsAddingTheSameCodeOrBarCodeAtOnceAddOneJob)
{
    jobs.reset();
    struct Race {
        const char* name;
        const char* codes[2];
        const char* barCodes[2];
        const char* column;  // where the one value is stored once
        const char* value;
    };
    const Race races[] = {
        {"the same code", {"SMITH-50", "SMITH-50"}, {"4006381333931", "6291041500213"}, cj::JOBNO, "SMITH-50"},
        {"the same bar code", {"SMITH-51", "SMITH-52"}, {"9780201379624", "9780201379624"}, cj::CLIJOBNO, "9780201379624"},
    };
    for (const Race& race : races) {
        SCOPED_TRACE(race.name);
        const auto go = folder / (std::string("go-") + race.column);
        QProcess workstations[2];
        for (int w = 0; w < 2; ++w) {
            workstations[w].start(BREVANT_JOB_CODE_TAKER,
                                  {QString::fromStdString((folder / "data").string()), race.codes[w], race.barCodes[w],
                                   "300", QString::fromStdString(go.string())});
            ASSERT_TRUE(workstations[w].waitForStarted(10000));
        }
        // Both have opened the table and wait for the word.
        QThread::msleep(300);
        std::ofstream(go).put('\n');
        Taking taken[2];
        for (int w = 0; w < 2; ++w) {
            ASSERT_TRUE(workstations[w].waitForFinished(60000));
            ASSERT_EQ(workstations[w].exitCode(), 0) << workstations[w].readAllStandardError().toStdString();
            taken[w] = takingOf(workstations[w]);
        }
        // They ran at the same moment: the second set about adding while the first held the
        // lock, and its check waited for the lock.
        const Taking& first = taken[0].heldFrom <= taken[1].heldFrom ? taken[0] : taken[1];
        const Taking& second = &first == &taken[0] ? taken[1] : taken[0];
        EXPECT_LT(second.began, first.heldTo) << "the workstations did not overlap";
        EXPECT_GE(second.heldFrom, first.heldTo) << "both checked at once";
        EXPECT_EQ(first.outcome, "written");
        EXPECT_EQ(second.outcome, "taken");
        int stored = 0;
        for (const auto& row : bt::storedRows(folder / "data" / cj::kFile))
            if (!row.deleted && row.values[cj::CLIENTCOY].toString().trimmed() == "SMITH-1" &&
                row.values[race.column].toString().trimmed() == race.value)
                ++stored;
        EXPECT_EQ(stored, 1);
    }
}
