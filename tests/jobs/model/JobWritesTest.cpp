// The job side's writes on a demo folder, through the one result of every write: the checks of
// "Save " in their order with the field each puts the focus on, "New" refused for no customer,
// a closed one or one whose row is gone, a job deleted or changed by another program meanwhile,
// the deletion refused for unbilled entries or no job, and the engine's own words when a table
// refuses (another workstation using it exclusively or holding a lock, a file the system will not
// let this program write). Nothing in the folder changes on any refusal or failure.
//
// The demo's company 1: SMITH has SMITH-1 (billed entries only) and SMITH-2, JONES has JONES-1
// (unbilled time), MULLER no job, CHEN is closed.

#include "jobs/model/JobContactLink.h"
#include "jobs/model/JobDeletion.h"
#include "jobs/model/JobRecord.h"

#include "core/TextValue.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;
using jobs::JobField;
using jobs::JobWrite;
using Kind = engine::EngineError::Kind;

namespace {

const QDate kToday(2026, 12, 16);

class JobWritesTest : public ::testing::Test {
public:
    JobWritesTest() { makeFolder(); }

    void makeFolder()
    {
        std::filesystem::remove_all(data());
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
    }

    std::filesystem::path data() const { return folder / "data"; }
    std::filesystem::path file(const char* name) const { return data() / name; }

    // The job as the job screen shows it, found by its code.
    std::optional<data::ListedRecord> shown(const char* jobNo) const
    {
        auto jobs = engine::Table::open(data(), data::clijobs::kTable);
        EXPECT_TRUE(jobs->locate(data::clijobs::JOBNO, engine::Value(jobNo))) << jobNo;
        return jobs::shownJob(*jobs);
    }
    uint32_t recnoOf(const char* jobNo) const { return shown(jobNo)->recno; }

    std::string folderBytes() const
    {
        std::string bytes;
        for (const auto& entry : std::filesystem::directory_iterator(data()))
            bytes += entry.path().filename().string() + ":" + bt::fileBytes(entry.path()) + "\n";
        return bytes;
    }

    bt::TempFolder folder;
};

const jobs::JobCustomer kSmith{"SMITH", 1, false};
const jobs::JobCustomer kJones{"JONES", 1, false};

// A new job of SMITH's that may be added.
jobs::JobEntry newSmithJob()
{
    jobs::JobEntry entry = jobs::blankJobEntry(kToday);
    entry.code = "SMITH-3";
    entry.description = "Trim";
    entry.fixedPrice = "45.00";
    return entry;
}

QString heldWords(const char* file)
{
    return QStringLiteral("Another workstation is using %1 at the moment.  Try again in a moment.").arg(file);
}
QString readOnlyWords(const char* file)
{
    return QStringLiteral("%1: cannot open: Permission denied (the system could not read or write the file)").arg(file);
}

// The answer: its outcome, its words, the engine's kind of failure.
template <class Result>
void expectAnswer(const Result& result, typename Result::Outcome outcome, const QString& message,
                  const QString& cause, std::optional<Kind> kind)
{
    EXPECT_EQ(result.outcome(), outcome);
    EXPECT_EQ(result.message(), message);
    EXPECT_EQ(result.cause(), cause);
    EXPECT_EQ(result.error() ? std::optional(result.error()->kind()) : std::nullopt, kind);
}

using Obstacle = std::function<std::shared_ptr<void>(JobWritesTest&)>;

Obstacle none() { return [](JobWritesTest&) { return std::shared_ptr<void>(); }; }
Obstacle heldExclusively(const char* table)
{
    return [table](JobWritesTest& t) {
        return std::make_shared<bt::TableHolder>(t.data(), table, bt::TableHolder::Use::Exclusive);
    };
}
Obstacle readOnly(const char* file)
{
    return [file](JobWritesTest& t) { return std::make_shared<bt::ReadOnlyFile>(t.file(file)); };
}
Obstacle jobsHeaderLocked()
{
    return [](JobWritesTest& t) {
        return std::make_shared<bt::LockHolder>(t.data(), data::clijobs::kFile, bt::LockHolder::headerLock());
    };
}
Obstacle jobLocked(const char* jobNo)
{
    return [jobNo](JobWritesTest& t) {
        return std::make_shared<bt::LockHolder>(
            t.data(), data::clijobs::kFile,
            bt::LockHolder::recordLock(t.data(), data::clijobs::kTable, t.recnoOf(jobNo)));
    };
}
Obstacle jobDeleted(const char* jobNo)
{
    return [jobNo](JobWritesTest& t) {
        auto jobs = engine::Table::open(t.data(), data::clijobs::kTable);
        jobs->go(t.recnoOf(jobNo));
        jobs->remove();
        return std::shared_ptr<void>();
    };
}

}  // namespace

TEST_F(JobWritesTest, EverySaveRefusalAndFailureSaysWhyAndChangesNothing)
{
    // JONES-1 as the job screen shows it, before anything stands in the way.
    struct Shown {
        std::optional<data::ListedRecord> listed;
        jobs::JobEntry entry;
    };
    using Save = std::function<JobWrite(JobWritesTest&, const Shown& jones)>;
    const auto add = [](jobs::JobEntry entry) {
        return Save([entry](JobWritesTest& t, const Shown&) { return jobs::addJob(t.data(), entry, kSmith, "3"); });
    };
    const auto change = [](std::function<void(jobs::JobEntry&)> edit) {
        return Save([edit](JobWritesTest& t, const Shown& jones) {
            jobs::JobEntry entry = jones.entry;
            edit(entry);
            return jobs::changeJob(t.data(), entry, kJones, jones.listed);
        });
    };
    const auto entry = [](std::function<void(jobs::JobEntry&)> edit) {
        jobs::JobEntry e = newSmithJob();
        edit(e);
        return e;
    };
    const auto describe = [](jobs::JobEntry& e) { e.description = "Perm repair"; };
    const Save changeNothingShown = [](JobWritesTest& t, const Shown&) {
        return jobs::changeJob(t.data(), newSmithJob(), kJones, std::nullopt);
    };
    const QString smithsBarCode = [this] {
        auto jobs = engine::Table::open(data(), data::clijobs::kTable);
        jobs->locate(data::clijobs::JOBNO, engine::Value("SMITH-1"));
        return QString::fromStdString(jobs->value(data::clijobs::CLIJOBNO).asString()).trimmed();
    }();
    const QString notSaved = jobs::kSaveFailed;
    const QString dup = jobs::kDuplicated;
    const QString notANumber = "Fixed price must be a number.";
    const QString finishFirst = "Planned finish must not be before Planned start.";

    struct Case {
        const char* name;
        Obstacle obstacle;
        Save save;
        JobWrite::Outcome outcome;
        QString message;
        QString cause;
        std::optional<JobField> focus;
        std::optional<Kind> kind;
    };
    using O = JobWrite::Outcome;
    const Case cases[] = {
        {"add: a code over 20 characters", none(), add(entry([](auto& e) { e.code = "SMITH-123456789012345"; })),
         O::Refused, jobs::kCodeTooLong, {}, JobField::Code, {}},
        {"add: no code", none(), add(entry([](auto& e) { e.code = "  "; })), O::Refused, dup, notSaved,
         JobField::Code, {}},
        {"add: the code of another job of the customer", none(), add(entry([](auto& e) { e.code = "SMITH-1"; })),
         O::Refused, dup, notSaved, JobField::Code, {}},
        {"add: the bar code of another job of the customer", none(),
         add(entry([&](auto& e) { e.barCode = smithsBarCode; })), O::Refused, dup, notSaved, JobField::BarCode, {}},
        {"add: a code too long before a taken one", none(),
         add(entry([](auto& e) { e.code = "SMITH-1" + QString(20, QLatin1Char(' ')); })), O::Refused,
         jobs::kCodeTooLong, {}, JobField::Code, {}},
        {"add: a fixed price that is no number", none(), add(entry([](auto& e) { e.fixedPrice = "ten dollars"; })),
         O::Refused, notANumber, {}, JobField::FixedPrice, {}},
        {"add: an empty fixed price", none(), add(entry([](auto& e) { e.fixedPrice = " "; })), O::Refused,
         notANumber, {}, JobField::FixedPrice, {}},
        {"add: the planned finish before the planned start", none(),
         add(entry([](auto& e) { e.finish = e.start.addDays(-1); })), O::Refused, finishFirst, {},
         JobField::PlannedFinish, {}},
        {"add: a taken code before a bad price", none(),
         add(entry([](auto& e) {
             e.code = "SMITH-2";
             e.fixedPrice = "x";
         })),
         O::Refused, dup, notSaved, JobField::Code, {}},
        {"add: the jobs used by another workstation alone", heldExclusively(data::clijobs::kTable),
         add(newSmithJob()), O::Failed, notSaved, heldWords(data::clijobs::kFile), {}, Kind::Locked},
        {"add: another workstation appending", jobsHeaderLocked(), add(newSmithJob()), O::Failed, notSaved,
         heldWords(data::clijobs::kFile), {}, Kind::Locked},
        {"add: a jobs file that cannot be written", readOnly(data::clijobs::kFile), add(newSmithJob()), O::Failed,
         notSaved, readOnlyWords(data::clijobs::kFile), {}, Kind::Io},
        {"change: the planned finish before the planned start", none(),
         change([](auto& e) { e.finish = e.start.addDays(-1); }), O::Refused, finishFirst, {},
         JobField::PlannedFinish, {}},
        {"change: a fixed price that is no number", none(), change([](auto& e) { e.fixedPrice = "1,2,3"; }),
         O::Refused, notANumber, {}, JobField::FixedPrice, {}},
        {"change: the job locked by another workstation", jobLocked("JONES-1"), change(describe), O::Failed,
         notSaved, heldWords(data::clijobs::kFile), {}, Kind::Locked},
        {"change: a jobs file that cannot be written", readOnly(data::clijobs::kFile), change(describe), O::Failed,
         notSaved, readOnlyWords(data::clijobs::kFile), {}, Kind::Io},
        {"change: the jobs used by another workstation alone", heldExclusively(data::clijobs::kTable),
         change(describe), O::Failed, notSaved, heldWords(data::clijobs::kFile), {}, Kind::Locked},
        {"change: the job deleted meanwhile", jobDeleted("JONES-1"), change(describe), O::Refused, notSaved,
         jobs::kJobChangedMeanwhile, {}, {}},
        {"change: no job shown", none(), changeNothingShown, O::Refused, notSaved, jobs::kJobChangedMeanwhile, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        Shown jones;
        {
            auto table = engine::Table::open(data(), data::clijobs::kTable);
            table->locate(data::clijobs::JOBNO, engine::Value("JONES-1"));
            jones = {jobs::shownJob(*table), jobs::jobEntryOf(*table, true)};
        }
        const std::shared_ptr<void> obstacle = c.obstacle(*this);
        const std::string before = folderBytes();
        const JobWrite result = c.save(*this, jones);
        expectAnswer(result, c.outcome, c.message, c.cause, c.kind);
        EXPECT_EQ(result.focus(), c.focus);
        EXPECT_TRUE(folderBytes() == before) << "nothing written";
    }
}

TEST_F(JobWritesTest, ANewJobStandsWhenItsCustomersLastSequenceCannotBeStored)
{
    auto lastJobNo = [this] {
        for (const bt::StoredRow& row : bt::storedRows(file(data::clients::kFile)))
            if (!row.deleted && row.values["CLIENTCOY"].toString() == "SMITH-1")
                return row.values["LASTJOBNO"].toString();
        return QString("no row");
    };
    const QString before = lastJobNo();
    {
        bt::ReadOnlyFile clients(file(data::clients::kFile));
        const JobWrite added = jobs::addJob(data(), newSmithJob(), kSmith, "3");
        EXPECT_TRUE(added.isWritten()) << added.text().toStdString();
        const jobs::JobStep stored = jobs::setLastJobNo(data(), "SMITH-1", "4");
        EXPECT_TRUE(stored.isFailed());
        EXPECT_EQ(stored.cause(), readOnlyWords(data::clients::kFile));
    }
    EXPECT_EQ(lastJobNo(), before) << "nothing said, nothing stored";
    EXPECT_TRUE(jobs::setLastJobNo(data(), "NOBODY-1", "4").isRefused());
    ASSERT_TRUE(jobs::setLastJobNo(data(), "SMITH-1", "4").isWritten());
    EXPECT_EQ(lastJobNo(), QStringLiteral("4"));
}

TEST_F(JobWritesTest, NewIsRefusedForNoCustomerAClosedOneAndOneWhoseRowIsGone)
{
    auto clients = engine::Table::open(data(), data::clients::kTable);
    const struct {
        jobs::JobCustomer customer;
        std::optional<QString> refusal;
    } cases[] = {
        {{"", 1, false}, jobs::kNoCustomers},
        {{"CHEN", 1, true}, jobs::kClosedCustomer},
        {{"NOBODY", 1, false}, jobs::kCustomerNotFound},
        {{"BAKER", 1, false}, jobs::kCustomerNotFound},  // company 2's
        {kSmith, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer.cliCode.toStdString());
        const auto refusal = jobs::checkNewJob(*clients, c.customer);
        EXPECT_EQ(refusal ? std::optional(refusal->message()) : std::nullopt, c.refusal);
        if (refusal) {
            EXPECT_TRUE(refusal->isRefused());
            EXPECT_FALSE(refusal->focus());
        }
    }
    auto wip = engine::Table::open(data(), data::cliwip::kTable);
    const jobs::NewJob job = jobs::newJob(*clients, *wip, kSmith, kToday);
    EXPECT_EQ(job.entry.code, "SMITH-" + job.sequence);
    EXPECT_EQ(job.entry.start, kToday);
    EXPECT_EQ(job.entry.finish, kToday.addDays(30));
    EXPECT_EQ(job.entry.location1, QStringLiteral("14 Kowhai Street"));
}

TEST_F(JobWritesTest, EveryDeletionRefusalAndFailureSaysWhyAndChangesNothing)
{
    struct Case {
        const char* name;
        const char* customer;  // whose first job the cursor stands on
        Obstacle obstacle;
        jobs::JobStep::Outcome outcome;
        QString message;
        QString cause;
        std::optional<Kind> kind;
    };
    using O = jobs::JobStep::Outcome;
    const Case cases[] = {
        {"unbilled time", "JONES-1", none(), O::Refused, jobs::kUnbilledEntries, {}, {}},
        {"no job", "MULLER-1", none(), O::Refused, jobs::kNothingToDelete, {}, {}},
        {"the time ledger used by another workstation alone", "SMITH-1", heldExclusively(data::tsledger::kTable),
         O::Failed, {}, heldWords(data::tsledger::kFile), Kind::Locked},
        {"a time ledger that cannot be written", "SMITH-1", readOnly(data::tsledger::kFile), O::Failed, {},
         readOnlyWords(data::tsledger::kFile), Kind::Io},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        auto jobs = engine::Table::open(data(), data::clijobs::kTable);
        jobs->setOrder(data::clijobs::CLIENTCOY);
        jobs->setRange(core::paddedToColumn(*jobs, data::clijobs::CLIENTCOY, c.customer));
        const std::shared_ptr<void> obstacle = c.obstacle(*this);
        const std::string before = folderBytes();
        expectAnswer(jobs::deleteJob(data(), *jobs), c.outcome, c.message, c.cause, c.kind);
        EXPECT_TRUE(folderBytes() == before) << "nothing deleted";
    }
}

TEST_F(JobWritesTest, AContactLinkThatCannotBeWrittenSaysWhyAndChangesNothing)
{
    const jobs::ContactLink link{.cliCode = "SMITH", .openerCliCode = "SMITH", .iCoyCode = 1, .jobCode = "SMITH-1",
                                 .contactCode = "HOME"};
    const struct {
        const char* name;
        Obstacle obstacle;
        QString cause;
        Kind kind;
    } cases[] = {
        {"used by another workstation alone", heldExclusively(data::qminvcon::kTable), heldWords(data::qminvcon::kFile),
         Kind::Locked},
        {"a file that cannot be written", readOnly(data::qminvcon::kFile), readOnlyWords(data::qminvcon::kFile),
         Kind::Io},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const std::shared_ptr<void> obstacle = c.obstacle(*this);
        const std::string before = folderBytes();
        // The engine's words alone.
        expectAnswer(jobs::SaveContact(data(), link), jobs::JobStep::Outcome::Failed, {}, c.cause, c.kind);
        EXPECT_TRUE(folderBytes() == before);
    }
}
