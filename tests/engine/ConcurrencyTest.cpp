// Two workstations writing to one table at once: separate processes (concurrent_writer) and the
// test itself, all going through the engine's byte-range locks on the same files. The results
// are read back through the engine and through the independent reader python3-dbf.

#include "WriterRows.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

using brevant::test::fileBytes;

namespace {

// ID numbered by the table, WRITER and SEQ name the row's writer and its place in that writer's
// sequence, NOTES holds the writer's memo text; A and B are counters for concurrent edits.
fs::path createSharedTable(const bt::TempFolder& folder)
{
    const fs::path file = folder / "shared.dbf";
    createTable(file, {
                          {.name = "ID", .type = 'I', .autoIncrement = true},
                          {.name = "WRITER", .type = 'C', .length = 10},
                          {.name = "SEQ", .type = 'I'},
                          {.name = "NOTES", .type = 'M'},
                          {.name = "A", .type = 'I'},
                          {.name = "B", .type = 'I'},
                      });
    return file;
}


// The lock offsets that the engine uses for this table.
LockLayout layoutOf(const fs::path& file)
{
    auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly});
    const DbfHeader& h = table->header();
    return LockLayout{h.hasStructuralIndex(), h.headerLength(), h.recordLength()};
}

// A concurrent_writer process started without waiting for it.
class Writer {
public:
    explicit Writer(const QStringList& arguments)
    {
        process_.start(BREVANT_CONCURRENT_WRITER, arguments);
        EXPECT_TRUE(process_.waitForStarted(10000)) << "cannot start concurrent_writer";
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    bt::ProcessResult finish()
    {
        bt::ProcessResult result;
        if (!process_.waitForFinished(60000)) {
            process_.kill();
            process_.waitForFinished();
            result.err = "concurrent_writer did not finish in time";
            return result;
        }
        result.exitCode = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
        result.out = process_.readAllStandardOutput().toStdString();
        result.err = process_.readAllStandardError().toStdString();
        return result;
    }

private:
    QProcess process_;
};

QStringList insertArgs(const fs::path& table, int count, const std::string& tag)
{
    return {"insert", QString::fromStdString(table.string()), QString::number(count), QString::fromStdString(tag)};
}

// Holds one byte-range lock on `file` through a handle of its own, as another user would.
class HeldLock {
public:
    HeldLock(const fs::path& file, uint64_t offset) : file_(file, PosixFile::Mode::ReadWrite), offset_(offset)
    {
        EXPECT_TRUE(acquireLock(file_, offset_, 1, LockType::Exclusive, milliseconds(0)));
    }
    ~HeldLock() { release(); }
    void release() { releaseLock(file_, offset_, 1); }
    void releaseAfter(milliseconds delay)
    {
        releaser_ = std::jthread([this, delay] {
            std::this_thread::sleep_for(delay);
            release();
        });
    }

private:
    PosixFile file_;
    uint64_t offset_;
    std::jthread releaser_;
};

// Sets how long writers wait for a lock, for one test.
class PatienceScope {
public:
    explicit PatienceScope(milliseconds patience) : saved_(lockPatience()) { setLockPatience(patience); }
    ~PatienceScope() { setLockPatience(saved_); }

private:
    milliseconds saved_;
};

struct Row {
    int id = 0;
    std::string writer;
    int seq = 0;
    std::string notes;
};

// Every row as python3-dbf reads it, in file order; fails the test when it cannot read the table.
std::vector<Row> rowsByPython(const fs::path& table)
{
    const auto result = bt::runPython(R"(
import dbf, json, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
rows = [[r.id, r.writer.strip(), r.seq, r.notes, dbf.is_deleted(r)] for r in t]
print(json.dumps({"count": len(t), "rows": rows}))
t.close()
)",
                                      {QString::fromStdString(table.string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    std::vector<Row> rows;
    for (const auto& v : doc["rows"].toArray()) {
        const QJsonArray r = v.toArray();
        EXPECT_FALSE(r[4].toBool()) << "python3-dbf sees a deleted row";
        rows.push_back({r[0].toInt(), r[1].toString().toStdString(), r[2].toInt(), r[3].toString().toStdString()});
    }
    EXPECT_EQ(doc["count"].toInt(), int(rows.size()));
    return rows;
}

// Every row as the engine reads it, in file order, with each record's deletion flag checked.
std::vector<Row> rowsByEngine(const fs::path& file)
{
    auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly, true});
    std::vector<Row> rows;
    for (bool more = table->first(); more; more = table->next()) {
        EXPECT_EQ(table->recordBytes()[0], ' ') << "record " << table->recno();
        rows.push_back({int(table->value("ID").asInt()), table->value("WRITER").asString(),
                        int(table->value("SEQ").asInt()), table->value("NOTES").asString()});
    }
    return rows;
}

// Each writer's rows carry its sequence 1..count exactly once, with the memo text that belongs
// to that row; the IDs are 1..total without a gap or a repeat.
void expectRowsOfWriters(const std::vector<Row>& rows, const std::map<std::string, int>& countPerWriter)
{
    int total = 0;
    for (const auto& [tag, count] : countPerWriter)
        total += count;
    ASSERT_EQ(rows.size(), size_t(total));
    std::set<int> ids;
    std::map<std::string, std::set<int>> seqs;
    for (const Row& row : rows) {
        ids.insert(row.id);
        ASSERT_TRUE(countPerWriter.count(row.writer)) << "row " << row.id << " names writer \"" << row.writer << "\"";
        EXPECT_TRUE(seqs[row.writer].insert(row.seq).second) << row.writer << " row " << row.seq << " appears twice";
        EXPECT_EQ(row.notes, bt::writerMemo(row.writer, row.seq)) << "memo of row " << row.id;
    }
    EXPECT_EQ(ids.size(), size_t(total));
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), total);
    for (const auto& [tag, count] : countPerWriter) {
        EXPECT_EQ(seqs[tag].size(), size_t(count)) << tag;
        if (!seqs[tag].empty()) {
            EXPECT_EQ(*seqs[tag].rbegin(), count) << tag;
        }
    }
}

// The table holds exactly `records` records and its end mark, nothing torn or left over.
void expectExactSize(const fs::path& file, uint32_t records)
{
    auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly});
    const DbfHeader& h = table->header();
    EXPECT_EQ(table->recordCount(), records);
    EXPECT_EQ(fs::file_size(file), h.headerLength() + uint64_t(records) * h.recordLength() + 1);
    EXPECT_EQ(h.autoIncrementNext(table->field("ID")), records + 1);
    EXPECT_EQ(verifyTable(file), std::vector<std::string>{});
}

}  // namespace

TEST(Concurrency, TwoProcessesInsertingAtOnceKeepEveryRowAndMemo)
{
    bt::TempFolder folder;
    const fs::path file = createSharedTable(folder);
    {
        // Both writers start against a held header lock, so that their inserts really overlap.
        HeldLock gate(file, layoutOf(file).headerLockOffset());
        Writer a(insertArgs(file, 1000, "alpha"));
        Writer b(insertArgs(file, 1000, "beta"));
        std::this_thread::sleep_for(milliseconds(300));
        gate.release();
        const auto ra = a.finish();
        const auto rb = b.finish();
        ASSERT_EQ(ra.exitCode, 0) << ra.err;
        ASSERT_EQ(rb.exitCode, 0) << rb.err;
    }

    const auto rows = rowsByEngine(file);
    expectRowsOfWriters(rows, {{"alpha", 1000}, {"beta", 1000}});
    expectExactSize(file, 2000);
    // IDs follow the file order: each row was numbered under the same lock that placed it.
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].id, int(i + 1));
    // The two writers' rows alternate somewhere: the inserts did run side by side.
    int switches = 0;
    for (size_t i = 1; i < rows.size(); ++i)
        switches += rows[i].writer != rows[i - 1].writer ? 1 : 0;
    EXPECT_GT(switches, 10);

    expectRowsOfWriters(rowsByPython(file), {{"alpha", 1000}, {"beta", 1000}});
}

TEST(Concurrency, ConcurrentEditsOfDifferentColumnsOfTheSameRowsKeepBoth)
{
    bt::TempFolder folder;
    const fs::path file = createSharedTable(folder);
    constexpr int kRows = 20;
    constexpr int kRounds = 40;
    {
        auto table = Table::openFile(file, {});
        for (int i = 1; i <= kRows; ++i) {
            table->insert();
            table->setValue("WRITER", Value("seed"));
            table->setValue("SEQ", Value(i));
            table->setValue("NOTES", Value(bt::writerMemo("seed", i)));
            table->setValue("A", Value(0));
            table->setValue("B", Value(0));
            table->post();
        }
    }
    {
        // Both start against a held lock on the first row, so that their edits overlap.
        HeldLock gate(file, layoutOf(file).recordLockOffset(1));
        const QString path = QString::fromStdString(file.string());
        Writer a({"edit", path, QString::number(kRounds), "A"});
        Writer b({"edit", path, QString::number(kRounds), "B"});
        std::this_thread::sleep_for(milliseconds(300));
        gate.release();
        const auto ra = a.finish();
        const auto rb = b.finish();
        ASSERT_EQ(ra.exitCode, 0) << ra.err;
        ASSERT_EQ(rb.exitCode, 0) << rb.err;
    }

    // Every increment of either column survived: an edit that wrote back a stale copy of the
    // other column would have set that counter back.
    auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly});
    ASSERT_EQ(table->recordCount(), uint32_t(kRows));
    for (bool more = table->first(); more; more = table->next()) {
        EXPECT_EQ(table->value("A").asInt(), kRounds) << "record " << table->recno();
        EXPECT_EQ(table->value("B").asInt(), kRounds) << "record " << table->recno();
        EXPECT_EQ(table->value("NOTES").asString(), bt::writerMemo("seed", int(table->recno())));
    }
    const auto result = bt::runPython(R"(
import dbf, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
print(len(t), sorted(set((r.a, r.b) for r in t)))
)",
                                      {QString::fromStdString(file.string())});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, std::to_string(kRows) + " [(" + std::to_string(kRounds) + ", " + std::to_string(kRounds) + ")]\n");
}

TEST(Concurrency, AHandleOpenedEarlierAppendsAfterRowsThatAnotherProcessAdded)
{
    bt::TempFolder folder;
    const fs::path file = createSharedTable(folder);
    auto mine = Table::openFile(file, {});
    auto addMine = [&](int seq) {
        mine->insert();
        mine->setValue("WRITER", Value("mine"));
        mine->setValue("SEQ", Value(seq));
        mine->setValue("NOTES", Value(bt::writerMemo("mine", seq)));
        mine->post();
    };

    addMine(1);
    ASSERT_EQ(Writer(insertArgs(file, 5, "other")).finish().exitCode, 0);
    // This handle still holds the header as it was before the other process added its rows.
    EXPECT_EQ(mine->header().recordCount(), 1u);
    addMine(2);
    EXPECT_EQ(mine->recno(), 7u);
    EXPECT_EQ(mine->value("ID").asInt(), 7);

    ASSERT_EQ(Writer(insertArgs(file, 5, "other2")).finish().exitCode, 0);
    addMine(3);
    EXPECT_EQ(mine->recno(), 13u);
    EXPECT_EQ(mine->value("ID").asInt(), 13);
    // Reading through the same handle sees the other process's rows too.
    EXPECT_TRUE(mine->last());
    EXPECT_EQ(mine->recno(), 13u);
    EXPECT_TRUE(mine->go(12));
    EXPECT_EQ(mine->value("WRITER").asString(), "other2");
    mine.reset();

    const std::map<std::string, int> expected{{"mine", 3}, {"other", 5}, {"other2", 5}};
    expectRowsOfWriters(rowsByEngine(file), expected);
    expectExactSize(file, 13);
    const auto rows = rowsByPython(file);
    expectRowsOfWriters(rows, expected);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].id, int(i + 1));
}

namespace {

// One lock that another user may hold, and the operation that must wait for it.
struct LockCase {
    std::string name;
    bool onMemoFile;                                  // the lock is on the memo file
    std::function<uint64_t(const LockLayout&)> offset;
    std::function<void(Table&)> operation;            // fails while the lock is held
    std::function<void(Table&)> retry;                // the same change once the lock is free
};

void postNewRow(Table& t)
{
    t.insert();
    t.setValue("WRITER", Value("waiter"));
    t.setValue("NOTES", Value("written after the wait"));
    t.post();
}

void editFirstRow(Table& t)
{
    ASSERT_TRUE(t.go(1));
    t.edit();
    t.setValue("A", Value(t.value("A").asInt() + 1));
    t.post();
}

void deleteFirstRow(Table& t)
{
    ASSERT_TRUE(t.go(1));
    t.remove();
}

// The memo file is locked at its first byte while a value is appended.
constexpr uint64_t kMemoAppendLock = 0;

const std::vector<LockCase>& lockCases()
{
    static const std::vector<LockCase> cases = {
        {"header lock blocks a new row", false, [](const LockLayout& l) { return l.headerLockOffset(); }, postNewRow,
         [](Table& t) { t.post(); }},
        {"record lock blocks an edit", false, [](const LockLayout& l) { return l.recordLockOffset(1); }, editFirstRow,
         [](Table& t) { t.post(); }},
        {"record lock blocks a delete", false, [](const LockLayout& l) { return l.recordLockOffset(1); },
         deleteFirstRow, deleteFirstRow},
        {"memo lock blocks a new memo value", true, [](const LockLayout&) { return kMemoAppendLock; }, postNewRow,
         [](Table& t) { t.post(); }},
    };
    return cases;
}

fs::path seededTable(const bt::TempFolder& folder)
{
    const fs::path file = createSharedTable(folder);
    auto table = Table::openFile(file, {});
    for (int i = 1; i <= 2; ++i) {
        table->insert();
        table->setValue("WRITER", Value("seed"));
        table->setValue("SEQ", Value(i));
        table->setValue("NOTES", Value(bt::writerMemo("seed", i)));
        table->post();
    }
    return file;
}

}  // namespace

TEST(Concurrency, AWriterGivesUpOnALockThatIsNeverReleasedAndLeavesTheFilesAlone)
{
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        const fs::path file = seededTable(folder);
        const fs::path memo = folder / "shared.fpt";
        const fs::path locked = c.onMemoFile ? memo : file;
        auto table = Table::openFile(file, {});
        const std::string tableBefore = fileBytes(file);
        const std::string memoBefore = fileBytes(memo);

        PatienceScope patience(milliseconds(300));
        HeldLock held(locked, c.offset(layoutOf(file)));
        const auto start = Clock::now();
        try {
            c.operation(*table);
            ADD_FAILURE() << "the operation did not wait for the lock";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), EngineError::Kind::Locked) << e.what();
            EXPECT_EQ(e.file(), locked);
            EXPECT_NE(std::string(e.what()).find(locked.string()), std::string::npos) << e.what();
            EXPECT_NE(e.detail().find("locked by another user"), std::string::npos) << e.what();
        }
        const auto waited = Clock::now() - start;
        EXPECT_GE(waited, milliseconds(290));
        EXPECT_LT(waited, milliseconds(3000));
        EXPECT_EQ(fileBytes(file), tableBefore);
        EXPECT_EQ(fileBytes(memo), memoBefore);

        // The change was kept: once the other user lets go, it goes through.
        held.release();
        c.retry(*table);
        EXPECT_EQ(table->state(), Table::State::Browse);
        EXPECT_NE(fileBytes(file), tableBefore);
        EXPECT_EQ(verifyTable(file), std::vector<std::string>{});
    }
}

TEST(Concurrency, AWriterWaitsForALockThatIsReleasedInTime)
{
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        const fs::path file = seededTable(folder);
        auto table = Table::openFile(file, {});
        const std::string tableBefore = fileBytes(file);

        PatienceScope patience(milliseconds(5000));
        HeldLock held(c.onMemoFile ? folder / "shared.fpt" : file, c.offset(layoutOf(file)));
        held.releaseAfter(milliseconds(300));
        const auto start = Clock::now();
        EXPECT_NO_THROW(c.operation(*table));
        EXPECT_GE(Clock::now() - start, milliseconds(250));
        EXPECT_EQ(table->state(), Table::State::Browse);
        EXPECT_NE(fileBytes(file), tableBefore);
        EXPECT_EQ(verifyTable(file), std::vector<std::string>{});
    }
}

TEST(Concurrency, AnotherProcessWaitsForTheHeaderLockAndReportsWhenItStaysLocked)
{
    bt::TempFolder folder;
    const fs::path file = seededTable(folder);
    const uint64_t headerLock = layoutOf(file).headerLockOffset();

    {
        HeldLock held(file, headerLock);
        Writer w(insertArgs(file, 1, "late"));
        std::this_thread::sleep_for(milliseconds(500));
        EXPECT_TRUE(w.running()) << "the writer did not wait for the header lock";
        held.release();
        const auto r = w.finish();
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    {
        HeldLock held(file, headerLock);
        const std::string before = fileBytes(file);
        auto args = insertArgs(file, 1, "never");
        args.prepend("--patience=300");
        const auto r = Writer(args).finish();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("locked by another user"), std::string::npos) << r.err;
        EXPECT_EQ(fileBytes(file), before);
    }
    expectRowsOfWriters(rowsByEngine(file), {{"seed", 2}, {"late", 1}});
}

TEST(Concurrency, TwoProcessesWritingATaggedTableLeaveAnIndexThatAgreesWithIt)
{
    bt::TempFolder folder;
    const fs::path file = createSharedTable(folder);
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive, false});
        table->addTag({"ID", "ID", "", false, 0});
        table->addTag({"WRITERSEQ", "UPPER(WRITER)+STR(SEQ,6)", "", false, 0});
        table->addTag({"A", "A", "!DELETED()", true, 0});
    }
    constexpr int kRows = 400;
    {
        HeldLock gate(file, layoutOf(file).headerLockOffset());
        Writer a(insertArgs(file, kRows, "alpha"));
        Writer b(insertArgs(file, kRows, "beta"));
        std::this_thread::sleep_for(milliseconds(300));
        gate.release();
        ASSERT_EQ(a.finish().exitCode, 0);
        ASSERT_EQ(b.finish().exitCode, 0);
    }
    {
        // Edits of the tagged column A and the untagged B at once move A's keys about.
        const QString path = QString::fromStdString(file.string());
        Writer a({"edit", path, "3", "A"});
        Writer b({"edit", path, "3", "B"});
        ASSERT_EQ(a.finish().exitCode, 0);
        ASSERT_EQ(b.finish().exitCode, 0);
    }
    EXPECT_EQ(verifyTable(file), std::vector<std::string>{});
    auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly});
    table->setOrder("ID");
    int expected = 1;
    for (bool more = table->first(); more; more = table->next())
        EXPECT_EQ(table->value("ID").asInt(), expected++);
    EXPECT_EQ(expected, 2 * kRows + 1);
    table->setOrder("WRITERSEQ");
    EXPECT_TRUE(table->seek(Value("BETA      " + std::string("   400"))));
    EXPECT_EQ(table->value("SEQ").asInt(), kRows);
}
