// Writers killed with SIGKILL at random moments (crash_writer), one kind of change per test:
// inserts with memos and tags, edits, deletes, reindexing and packing. After each kill the
// folder must open, every change committed before the kill must be there whole (read by the
// engine and by python3-dbf), and the change under way either whole or absent. Before anything
// else opens the table, a second process (crash_seeker) looks every row up by its key in every
// tag, in the files as the kill left them and again as a workstation opening the table, and
// must find each committed row both times, without repair; then the data tool reads the table
// through each tag and must find every row there. The next writer goes on with the folder as it
// is, as the counter goes on working after a crash, so that what one kill left meets the writes
// after it; verify must name only what `brevant-data repair` mends, which it does when a folder
// has had its kills, and how many kills left verify something to name is printed, by kind.
//
// BREVANT_CRASH_KILLS sets the kills per kind (a few dozen by default; hundreds on demand) and
// BREVANT_CRASH_SEED replays a run: every test prints the seed it used.
//
// Where the kills land is left to chance: a run may never stop a pack between its marker and its
// last rename. Those moments are each stopped at on purpose in PackCommitTest; here every kill,
// wherever it landed, must leave the table as checked above.

#include "WriterRows.h"
#include "engine/CdxFile.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/ExternalProcess.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

constexpr int kDefaultKills = 25;
constexpr int kStartRows = 100;
// Inserting writers grow the table; a fresh one every so many kills keeps each check short.
constexpr int kKillsPerTable = 25;

int killsPerKind()
{
    const char* text = std::getenv("BREVANT_CRASH_KILLS");
    return text ? std::max(1, std::atoi(text)) : kDefaultKills;
}

unsigned crashSeed()
{
    if (const char* text = std::getenv("BREVANT_CRASH_SEED"))
        return unsigned(std::strtoul(text, nullptr, 10));
    return std::random_device{}();
}

struct RowState {
    int edits = 0;
    bool deleted = false;
    bool operator==(const RowState&) const = default;
};
using Rows = std::map<int, RowState>;  // by SEQ

std::string describe(const Rows& rows)
{
    std::ostringstream out;
    for (const auto& [seq, row] : rows)
        out << seq << ":" << row.edits << (row.deleted ? "*" : "") << " ";
    return out.str();
}

// Applies one change as the writer announced it ("insert 7", "edit 7 2", "delete 7", "pack").
Rows applied(Rows rows, const std::string& change)
{
    std::istringstream in(change);
    std::string kind;
    int seq = 0;
    in >> kind >> seq;
    if (kind == "insert")
        rows[seq] = RowState{};
    else if (kind == "edit")
        in >> rows[seq].edits;
    else if (kind == "delete")
        rows[seq].deleted = true;
    else if (kind == "pack")
        std::erase_if(rows, [](const auto& r) { return r.second.deleted; });
    return rows;
}

fs::path createCrashTable(const bt::TempFolder& folder)
{
    const fs::path file = folder / "crash.dbf";
    createTable(file, {{.name = "ID", .type = 'I', .autoIncrement = true},
                       {.name = "WRITER", .type = 'C', .length = 10},
                       {.name = "SEQ", .type = 'I'},
                       {.name = "A", .type = 'I'},
                       {.name = "NOTES", .type = 'M'},
                       {.name = "CODE", .type = 'C', .length = bt::kCrashCodeLength}});
    auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive});
    table->addTag({"ID", "ID", "", false, 0});
    table->addTag({"WRITERSEQ", "UPPER(WRITER)+STR(SEQ,6)", "", false, 0});
    table->addTag({"LIVEA", "A", "!DELETED()", false, 0});
    table->addTag({"CODE", "CODE", "", false, 0});
    for (int seq = 1; seq <= kStartRows; ++seq) {
        table->insert();
        table->postChange([&] {
            table->setValue("WRITER", Value("crash"));
            table->setValue("SEQ", Value(seq));
            table->setValue("A", Value(0));
            table->setValue("NOTES", Value(bt::crashRowMemo(seq, 0)));
            table->setValue("CODE", Value(bt::crashRowCode(seq, 0)));
        });
    }
    return file;
}

struct CrashRow {
    int seq = 0;
    int edits = 0;
    bool deleted = false;
    std::string notes;
    bool operator==(const CrashRow&) const = default;
};

// Every record in file order, as the engine reads it; opening finishes an interrupted pack.
std::vector<CrashRow> rowsByEngine(const fs::path& file)
{
    auto table = Table::openFile(file, Table::Options{Table::Access::Shared, true});
    std::vector<CrashRow> rows;
    for (bool more = table->first(); more; more = table->next())
        rows.push_back({int(table->value("SEQ").asInt()), int(table->value("A").asInt()), table->isDeleted(),
                        table->value("NOTES").asString()});
    return rows;
}

// The same as python3-dbf reads it.
std::vector<CrashRow> rowsByPython(const fs::path& file)
{
    std::vector<CrashRow> rows;
    for (const auto& r : bt::storedRows(file))
        rows.push_back({r.values["SEQ"].toInt(), r.values["A"].toInt(), r.deleted, r.values["NOTES"].toString().toStdString()});
    return rows;
}

// Whether a tag's tree itself is damaged (a kill in the middle of a page split): what only
// repair mends, unlike a record whose keys were never written.
bool indexTreeDamaged(const fs::path& table)
{
    try {
        const auto opened = Table::openFile(table, Table::Options{Table::Access::ReadOnly, true, false});
        return opened->index() == nullptr || !opened->index()->file().check(nullptr).empty();
    } catch (const EngineError&) {
        return true;
    }
}

// The rows that a second process finds through each tag of the table: their SEQ by tag name.
std::map<std::string, std::set<int>> seqsThroughTags(const fs::path& file)
{
    std::map<std::string, std::set<int>> found;
    for (const char* tag : {"ID", "WRITERSEQ", "LIVEA", "CODE"}) {
        const auto dump = bt::runDataTool({"dump", QString::fromStdString(file.string()), "--tag", tag});
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        std::istringstream lines(dump.out);
        std::string line;
        std::getline(lines, line);  // the structure
        while (std::getline(lines, line)) {
            const QJsonArray values = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object()["values"].toArray();
            found[tag].insert(values[2].toInt());  // ID, WRITER, SEQ, A, NOTES, CODE
        }
    }
    return found;
}

// The rows that a second process finds by seeking each one's key in each tag: their SEQ by way of
// opening ("as-left", "opened"), then by tag name.
std::map<std::string, std::map<std::string, std::set<int>>> seqsSoughtByKey(const fs::path& file)
{
    std::map<std::string, std::map<std::string, std::set<int>>> found;
    const auto seeker = bt::runProcess(BREVANT_CRASH_SEEKER, {QString::fromStdString(file.string())});
    EXPECT_EQ(seeker.exitCode, 0) << seeker.err;
    std::istringstream lines(seeker.out);
    std::string word, mode, tag;
    int seq = 0;
    while (lines >> word >> mode >> tag >> seq)
        found[mode][tag].insert(seq);
    return found;
}

// A finding without its file, node offsets and record numbers: what kind of thing verify named.
std::string findingKind(const std::string& finding)
{
    static const std::regex path("^[^ ]*: (?:[^ ]*\\.cdx: )?");
    static const std::regex number("[0-9]+");
    return std::regex_replace(std::regex_replace(finding, path, ""), number, "N");
}

// Starts crash_writer, lets it write for `delay` after it opened the table, kills it with
// SIGKILL and returns what it had said.
std::string runAndKill(const std::string& kind, const fs::path& table, unsigned seed, std::chrono::microseconds delay)
{
    QProcess writer;
    writer.start(BREVANT_CRASH_WRITER, {QString::fromStdString(kind), QString::fromStdString(table.string()), QString::number(seed)});
    EXPECT_TRUE(writer.waitForStarted(10000));
    QByteArray said;
    while (!said.contains("ready\n") && writer.state() != QProcess::NotRunning && writer.waitForReadyRead(10000))
        said += writer.readAllStandardOutput();
    EXPECT_TRUE(said.contains("ready\n")) << writer.readAllStandardError().toStdString();
    std::this_thread::sleep_for(delay);
    EXPECT_EQ(writer.state(), QProcess::Running) << writer.readAllStandardError().toStdString();
    writer.kill();  // SIGKILL
    writer.waitForFinished(10000);
    said += writer.readAllStandardOutput();
    return said.toStdString();
}

struct CrashKind {
    std::string kind;
    int maxDelayMicros;  // kills land anywhere within this much writing
};

// The kill loop of one kind; see the file comment for what is checked after each kill.
void killRepeatedly(const CrashKind& c)
{
    const int kills = killsPerKind();
    const unsigned seed = crashSeed();
    std::cout << "crash test \"" << c.kind << "\": BREVANT_CRASH_SEED=" << seed << " BREVANT_CRASH_KILLS=" << kills << std::endl;
    std::mt19937 random(seed);
    std::unique_ptr<bt::TempFolder> folder;
    fs::path file;
    Rows model;

    int committed = 0, underWay = 0, repaired = 0, packsFinishedOnOpen = 0, damagedTrees = 0, killsLeavingFindings = 0;
    std::map<std::string, int> findingKinds;  // by kind: the kills after which verify named it
    for (int kill = 1; kill <= kills; ++kill) {
        if (kill % kKillsPerTable == 1) {
            folder.reset();
            folder = std::make_unique<bt::TempFolder>();
            file = createCrashTable(*folder);
            model.clear();
            for (int seq = 1; seq <= kStartRows; ++seq)
                model[seq] = RowState{};
        }
        SCOPED_TRACE("kill " + std::to_string(kill) + " of \"" + c.kind + "\", BREVANT_CRASH_SEED=" + std::to_string(seed));
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, c.maxDelayMicros)(random));
        const std::string said = runAndKill(c.kind, file, unsigned(random()), delay);

        // The changes committed before the kill, and the one under way.
        std::istringstream lines(said);
        std::string line, pending;
        while (std::getline(lines, line)) {
            if (line.rfind("begin ", 0) == 0) {
                pending = line.substr(6);
            } else if (line == "done") {
                model = applied(model, pending);
                pending.clear();
                ++committed;
            }
        }
        packsFinishedOnOpen += checkTable(file).packInterrupted ? 1 : 0;
        const auto soughtByKey = seqsSoughtByKey(file);
        const auto throughTags = seqsThroughTags(file);

        const auto rows = rowsByEngine(file);  // the folder opens
        Rows found;
        for (const auto& r : rows) {
            ASSERT_EQ(r.notes, bt::crashRowMemo(r.seq, r.edits)) << "row " << r.seq << " is not whole";
            ASSERT_TRUE(found.emplace(r.seq, RowState{r.edits, r.deleted}).second) << "row " << r.seq << " twice";
        }
        if (found != model) {
            ASSERT_FALSE(pending.empty()) << "committed: " << describe(model) << "\nfound: " << describe(found);
            ASSERT_EQ(describe(found), describe(applied(model, pending))) << "the change under way: " << pending;
            ++underWay;
        }
        model = found;
        ASSERT_TRUE(rowsByPython(file) == rows) << "python3-dbf reads other rows than the engine";
        std::set<int> all, live;
        for (const auto& [seq, row] : found) {
            all.insert(seq);
            if (!row.deleted)
                live.insert(seq);
        }
        // Each row by a seek of its key in every tag: every committed one in the files as they
        // are, and the one under way too once the table is opened, its keys caught up.
        std::set<int> committedAll = all, committedLive = live;
        if (pending.rfind("insert ", 0) == 0) {
            committedAll.erase(std::stoi(pending.substr(7)));
            committedLive.erase(std::stoi(pending.substr(7)));
        }
        for (const char* mode : {"as-left", "opened"}) {
            SCOPED_TRACE(std::string("sought in the table ") + mode);
            const bool asLeft = std::string(mode) == "as-left";
            const auto& sought = soughtByKey.count(mode) ? soughtByKey.at(mode) : std::map<std::string, std::set<int>>{};
            for (const char* tag : {"ID", "WRITERSEQ", "LIVEA", "CODE"}) {
                const std::set<int>& expected = std::string(tag) == "LIVEA" ? (asLeft ? committedLive : live)
                                                                            : (asLeft ? committedAll : all);
                const std::set<int> got = sought.count(tag) ? sought.at(tag) : std::set<int>{};
                std::vector<int> missed;
                std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(), std::back_inserter(missed));
                ASSERT_TRUE(missed.empty()) << "a seek in tag " << tag << " misses row " << missed.front() << " (of "
                                            << missed.size() << "), pending: " << pending;
            }
        }
        // Every row, the one under way included once it is in the table, whatever the kill left
        // of the index: a tree whose split was stopped half way too.
        ASSERT_EQ(throughTags.at("ID"), all) << "a row is missing from tag ID";
        ASSERT_EQ(throughTags.at("WRITERSEQ"), all) << "a row is missing from tag WRITERSEQ";
        ASSERT_EQ(throughTags.at("CODE"), all) << "a row is missing from tag CODE";
        // A change killed half way may leave a key too many here (a deleted row still listed),
        // never one missing.
        ASSERT_TRUE(std::includes(throughTags.at("LIVEA").begin(), throughTags.at("LIVEA").end(), live.begin(),
                                  live.end()))
            << "a row is missing from tag LIVEA";

        // Verify names only what repair mends: keys that a damaged tree's parents do not lead
        // to, and none that a sound tag lacks.
        const TableCheck check = checkTable(file);
        if (indexTreeDamaged(file))
            ++damagedTrees;
        else
            for (const auto& finding : check.findings)
                ASSERT_EQ(finding.find("lacks the key"), std::string::npos) << finding << " (left for repair)";
        if (!check.findings.empty()) {
            ASSERT_TRUE(check.repairable()) << check.findings.front();
            ++killsLeavingFindings;
            std::set<std::string> kinds;
            for (const auto& finding : check.findings)
                kinds.insert(findingKind(finding));
            for (const auto& kind : kinds)
                ++findingKinds[kind];
        }
        // The folder's last kill: repair mends what is left, and verify is then content.
        if ((kill % kKillsPerTable == 0 || kill == kills) && !check.findings.empty()) {
            const auto repair = bt::runDataTool({"repair", QString::fromStdString(folder->path().string())});
            ASSERT_EQ(repair.exitCode, 0) << repair.out << repair.err;
            ASSERT_EQ(checkTable(file).findings, std::vector<std::string>{});
            ++repaired;
        }
    }
    // Where the kills landed, for the log; a run whose kills all missed the writes checked nothing.
    std::cout << "crash test \"" << c.kind << "\": " << kills << " kills, " << committed << " changes committed, " << underWay
              << " kills left the change under way done, " << killsLeavingFindings
              << " kills left verify something to name after the catch-up, " << repaired << " folders repaired after their kills, "
              << packsFinishedOnOpen << " packs finished on the next open, " << damagedTrees
              << " kills left an index tree damaged" << std::endl;
    for (const auto& [kind, count] : findingKinds)
        std::cout << "crash test \"" << c.kind << "\":   after " << count << " kills: " << kind << std::endl;
    ASSERT_GT(committed, 0);
}

}  // namespace

TEST(CrashSafety, InsertsWithMemosAndTagsKilledAtRandomLoseNothingCommitted) { killRepeatedly({"insert", 20000}); }
TEST(CrashSafety, EditsKilledAtRandomLeaveEachRowWholeOldOrNew) { killRepeatedly({"edit", 20000}); }
TEST(CrashSafety, DeletesKilledAtRandomLoseNothingCommitted) { killRepeatedly({"delete", 20000}); }
TEST(CrashSafety, ReindexingKilledAtRandomLeavesAnIndexThatOpens) { killRepeatedly({"reindex", 30000}); }
TEST(CrashSafety, PackingKilledAtRandomLeavesTheOldTableOrTheNewNeverAMix) { killRepeatedly({"pack", 60000}); }
