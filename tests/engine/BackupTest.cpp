// The data tool's backup, restore and verify-backup as programs: a backup taken while another
// process keeps adding and changing rows restores every table as it stood at one moment; the
// whole folder comes back but the engine's hidden files; a writer that holds a table is waited
// for; a damaged archive is refused naming the file, and no name in an archive leads outside
// the folder restored into.

#include "WriterRows.h"
#include "engine/DurableFiles.h"
#include "engine/FileLock.h"
#include "engine/PackCommit.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/ExternalProcess.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

QString arg(const fs::path& path) { return QString::fromStdString(path.string()); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A table as busy_writer works on it.
void createBusyTable(const fs::path& file)
{
    createTable(file, {{.name = "SEQ", .type = 'I'},
                       {.name = "EDITS", .type = 'I'},
                       {.name = "LABEL", .type = 'C', .length = 20},
                       {.name = "NOTES", .type = 'M'}});
    Table::openFile(file, Table::Options{Table::Access::Exclusive, false})->addTag({"LABEL", "LABEL", "", false, 0});
}

std::vector<std::string> linesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct BusyRow {
    int seq = 0;
    int edits = 0;
    std::string label;
    std::string notes;
    bool operator==(const BusyRow&) const = default;
};

// The rows of a restored table, in record order, read by the engine.
std::vector<BusyRow> rowsOf(const fs::path& table)
{
    std::vector<BusyRow> rows;
    auto t = Table::openFile(table, Table::Options{Table::Access::ReadOnly, true});
    for (bool more = t->first(); more; more = t->next()) {
        EXPECT_EQ(t->recno(), rows.size() + 1);
        rows.push_back({int(t->value("SEQ").asInt()), int(t->value("EDITS").asInt()), t->value("LABEL").asString(),
                        t->value("NOTES").asString()});
        while (!rows.back().label.empty() && rows.back().label.back() == ' ')
            rows.back().label.pop_back();
    }
    return rows;
}

// The same rows read by python3-dbf.
std::vector<BusyRow> rowsReadByPython(const fs::path& table)
{
    const auto result = bt::runPython(R"(
import sys, json, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
print(json.dumps([[r.seq, r.edits, r.label.rstrip(' '), r.notes] for r in t]))
t.close()
)",
                                      {arg(table)});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<BusyRow> rows;
    for (const auto& row : QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array()) {
        const QJsonArray values = row.toArray();
        rows.push_back({values[0].toInt(), values[1].toInt(), values[2].toString().toStdString(),
                        values[3].toString().toStdString()});
    }
    return rows;
}

// How many changes of the log the rows hold, when they are the table after some number of
// them; nothing when they are no such state (a row missing, a change without another saved
// before it). Each row must be whole besides.
std::optional<size_t> changesHeld(const std::vector<BusyRow>& rows, const std::vector<std::string>& log)
{
    std::vector<int> edits;  // by row, as the table stood after `count` changes
    for (size_t i = 0; i < rows.size(); ++i) {
        const BusyRow& row = rows[i];
        EXPECT_EQ(row.seq, int(i) + 1);
        EXPECT_EQ(row.label, bt::busyRowLabel(row.seq, row.edits)) << "row " << row.seq << " is torn";
        EXPECT_EQ(row.notes, bt::busyRowMemo(row.seq, row.edits)) << "row " << row.seq << " is torn";
    }
    const auto same = [&] {
        if (edits.size() != rows.size())
            return false;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].edits != edits[i])
                return false;
        return true;
    };
    for (size_t count = 0;; ++count) {
        if (same())
            return count;
        if (count == log.size())
            return std::nullopt;
        std::istringstream change(log[count]);
        std::string kind;
        int seq = 0, edit = 0;
        change >> kind >> seq >> edit;
        if (kind == "insert")
            edits.push_back(0);
        else
            edits.at(size_t(seq - 1)) = edit;
    }
}

void writeBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string sha256Of(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// The entries of a zip archive, as Python's zipfile lists them.
std::vector<std::string> entriesOf(const fs::path& archive)
{
    const auto result = bt::runPython("import sys, zipfile\nprint('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))",
                                      {arg(archive)});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> names;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            names.push_back(line);
    return names;
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

class Backup : public ::testing::Test {
protected:
    bt::TempFolder place_;
    fs::path data_ = place_ / "data";
    fs::path archive_ = place_ / "nightly.zip";
    fs::path restored_ = place_ / "restored";

    void SetUp() override { fs::create_directory(data_); }
};

TEST_F(Backup, TakenWhileAWorkstationWritesRestoresEachTableAsItStoodAtOneMoment)
{
    // "middle" lies between the two busy tables and takes a while to compress, so that the
    // writer goes on while the backup runs.
    createBusyTable(data_ / "alpha.dbf");
    createBusyTable(data_ / "zulu.dbf");
    createTable(data_ / "middle.dbf", {{.name = "NOTES", .type = 'M'}});
    {
        auto middle = Table::openFile(data_ / "middle.dbf", {});
        std::mt19937 noise(37);
        for (int i = 0; i < 12; ++i) {
            QByteArray bytes(1 << 20, Qt::Uninitialized);
            for (auto& byte : bytes)
                byte = char(noise());
            middle->postChange([&] {
                middle->insert();
                middle->setValue("NOTES", Value(bytes.toBase64().toStdString()));
            });
        }
    }
    const fs::path stop = place_ / "stop";
    QProcess writer;
    writer.start(BREVANT_BUSY_WRITER, {arg(stop), "120", arg(data_ / "alpha.dbf"), arg(data_ / "zulu.dbf")});
    ASSERT_TRUE(writer.waitForStarted(10000));
    const auto logOf = [&](const char* table) { return linesOf(data_ / (std::string(table) + ".dbf.log")); };
    for (int waited = 0; logOf("zulu").size() < 40 && waited < 3000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    std::map<std::string, size_t> before, after;
    for (const char* table : {"alpha", "zulu"})
        before[table] = logOf(table).size();
    const auto backup = bt::runDataTool({"backup", arg(data_), arg(archive_)});
    for (const char* table : {"alpha", "zulu"})
        after[table] = logOf(table).size();
    writeBytes(stop, "");
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0) << "the writer failed: " << writer.readAllStandardError().toStdString();
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(backup.out, "backed up 3 tables and 2 other files to " + archive_.string() + "\n");
    EXPECT_GT(after["alpha"] + after["zulu"], before["alpha"] + before["zulu"]) << "the writer waited out the whole backup";

    const auto restore = bt::runDataTool({"restore", arg(archive_), arg(restored_)});
    ASSERT_EQ(restore.exitCode, 0) << restore.out << restore.err;
    EXPECT_TRUE(contains(restore.out, "all 3 tables verify")) << restore.out;
    for (const char* table : {"alpha", "zulu"}) {
        SCOPED_TRACE(table);
        const fs::path file = restored_ / (std::string(table) + ".dbf");
        const auto rows = rowsOf(file);
        // The log is complete now that the writer has stopped; a change saved but not yet
        // logged when the backup ended is the one after the last logged then.
        const auto held = changesHeld(rows, logOf(table));
        ASSERT_TRUE(held.has_value()) << rows.size() << " rows that are no state the table was in";
        EXPECT_GE(*held, before[table]) << "changes saved before the backup began are missing";
        EXPECT_LE(*held, after[table] + 1) << "changes saved after the backup ended are there";
        EXPECT_EQ(rowsReadByPython(file), rows);
    }
}

// A folder caught in a pack, with the files that are not tables and the hidden ones that the
// engine leaves beside tables.
TEST_F(Backup, HoldsEveryFileOfTheFolderButHiddenOnesAndAPackAsItsEngineFinishesIt)
{
    const auto writeNames = [](const fs::path& folder, const std::vector<std::string>& names) {
        createTable(folder / "names.dbf", {{.name = "NAME", .type = 'C', .length = 10}, {.name = "NOTES", .type = 'M'}});
        auto table = Table::openFile(folder / "names.dbf", Table::Options{Table::Access::Exclusive, false});
        for (const auto& name : names)
            table->postChange([&] {
                table->insert();
                table->setValue("NAME", Value(name));
                table->setValue("NOTES", Value("notes of " + name));
            });
        table->addTag({"NAME", "NAME", "", false, 0});
    };
    writeNames(data_, {"ADAMS", "BROWN", "CLARK"});
    bt::TempFolder packed;
    writeNames(packed.path(), {"ADAMS", "CLARK"});
    std::string marker = "brevant pack 1\n";
    for (const char* name : {"names.fpt", "names.cdx", "names.dbf"}) {
        fs::copy_file(packed / name, packingFile(data_ / name));
        marker += packingFile(data_ / name).filename().string() + "\t" + name + "\n";
    }
    // Stopped after its first rename: the new memo file is in place already.
    fs::rename(packingFile(data_ / "names.fpt"), data_ / "names.fpt");
    writeBytes(sideFile(data_ / "names.dbf", "packed"), marker + "end\n");
    writeBytes(sideFile(data_ / "other.cdx", "building"), "an index build that never finished");

    const std::string settings = "[Images]\r\nFolder=images\r\n";
    const std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(5000, '\x7f');
    writeBytes(data_ / "Imageloc.ini", settings);
    fs::create_directories(data_ / "images" / "empty");
    writeBytes(data_ / "images" / "Front Door.png", picture);
    fs::create_symlink(data_ / "names.dbf", data_ / "link.dbf");

    const auto backup = bt::runDataTool({"backup", arg(data_), arg(archive_)});
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(backup.err, "brevant-data: left out " + (data_ / "link.dbf").string() + ": a symbolic link\n");
    EXPECT_FALSE(packInterrupted(data_ / "names.dbf")) << "the pack was finished, as opening the table does";
    EXPECT_EQ(entriesOf(archive_),
              (std::vector<std::string>{"data/names.dbf", "data/names.fpt", "data/names.cdx", "data/Imageloc.ini",
                                        "data/images/", "data/images/Front Door.png", "data/images/empty/", "MANIFEST.txt"}));
    const auto manifest = bt::runPython("import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).read('MANIFEST.txt').decode(), end='')",
                                        {arg(archive_)});
    EXPECT_TRUE(contains(manifest.out, "\nfile " + sha256Of(settings) + " 25 Imageloc.ini\n")) << manifest.out;
    EXPECT_TRUE(contains(manifest.out, "\nfile " + sha256Of(picture) + " 5008 images/Front Door.png\n")) << manifest.out;
    EXPECT_TRUE(contains(manifest.out, "\nfolder images/empty\n")) << manifest.out;

    const auto restore = bt::runDataTool({"restore", arg(archive_), arg(restored_)});
    ASSERT_EQ(restore.exitCode, 0) << restore.out << restore.err;
    EXPECT_EQ(namesIn(restored_), (std::vector<std::string>{"Imageloc.ini", "images", "images/Front Door.png", "images/empty",
                                                            "names.cdx", "names.dbf", "names.fpt"}));
    EXPECT_EQ(bt::fileBytes(restored_ / "Imageloc.ini"), settings);
    EXPECT_EQ(bt::fileBytes(restored_ / "images" / "Front Door.png"), picture);
    for (const char* name : {"names.dbf", "names.fpt", "names.cdx"})
        EXPECT_EQ(bt::fileBytes(restored_ / name), bt::fileBytes(packed / name)) << name << " is not the packed one";
}

TEST_F(Backup, WaitsForAWriterThatHoldsATableAndGivesUpOnOneKeptLocked)
{
    createBusyTable(data_ / "alpha.dbf");
    {
        auto alpha = Table::openFile(data_ / "alpha.dbf", {});
        alpha->postChange([&] {
            alpha->insert();
            alpha->setValue("SEQ", Value(1));
        });
    }
    struct Case {
        const char* holding;
        uint64_t offset;
        bool released;  // after half a second
        int exitCode;
    };
    const Case cases[] = {
        {"a record being saved", bt::LockHolder::recordLock(data_, "alpha.dbf", 1), true, 0},
        {"a record added", bt::LockHolder::headerLock(), true, 0},
        {"the table packed", LockLayout::kPresenceByte, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holding);
        fs::remove(archive_);
        auto holder = std::make_unique<bt::LockHolder>(data_, "alpha.dbf", c.offset);
        auto tool = bt::startWithoutDisplay(QStringLiteral(BREVANT_TOOLS_DIR) + "/brevant-data",
                                            {"backup", arg(data_), arg(archive_), "--wait", "2"});
        ASSERT_TRUE(tool->waitForStarted(10000));
        EXPECT_FALSE(tool->waitForFinished(500)) << "the backup did not wait for the writer";
        if (c.released)
            holder.reset();
        const auto result = bt::finishProcess(*tool);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_EQ(fs::exists(archive_), c.exitCode == 0);
        EXPECT_FALSE(fs::exists(sideFile(archive_, "partial")));
        if (c.exitCode != 0) {
            EXPECT_EQ(result.err, "brevant-data: " + (data_ / "alpha.dbf").string() +
                                      ": the table stayed locked by another user; it could not be copied\n");
        }
    }
}

// Makes a copy of a good archive damaged by a Python script run as `script ARCHIVE COPY`.
struct Damage {
    const char* what;
    const char* script;
    const char* named;        // what the findings say, after the archive's name
    bool restoreWritesFiles;  // the archive itself is sound, a table in it is not
};

// Python that rewrites an archive entry by entry through change(name, bytes) -> bytes or None.
const char* const kRewrite = R"(
import sys, zipfile, hashlib
src = zipfile.ZipFile(sys.argv[1])
dst = zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED)
def manifest_with(name, digest=None, size=None):
    lines = src.read('MANIFEST.txt').decode().split('\n')
    for i, line in enumerate(lines):
        if line.startswith('file ') and line.split(' ', 3)[3] == name:
            _, h, s, n = line.split(' ', 3)
            lines[i] = ' '.join(['file', digest or h, str(size) if size is not None else s, n])
    return '\n'.join(lines).encode()
)";

std::string rewrite(const std::string& body)
{
    return std::string(kRewrite) + body + R"(
for info in src.infolist():
    data = change(info.filename, src.read(info))
    if data is not None:
        dst.writestr(info, data)
for name, data in extra().items():
    dst.writestr(name, data)
dst.close()
)";
}

// Where an entry's stored bytes begin in the archive.
const char* const kStoredBytes = R"(
import sys, zipfile, struct
def stored(archive, name):
    info = zipfile.ZipFile(archive).getinfo(name)
    data = bytearray(open(archive, 'rb').read())
    n, e = struct.unpack('<HH', data[info.header_offset + 26:info.header_offset + 30])
    return data, info.header_offset + 30 + n + e, info.compress_size
)";

TEST_F(Backup, ADamagedArchiveIsRefusedNamingTheFile)
{
    createBusyTable(data_ / "alpha.dbf");
    createBusyTable(data_ / "zulu.dbf");
    for (const char* name : {"alpha.dbf", "zulu.dbf"}) {
        auto table = Table::openFile(data_ / name, {});
        for (int seq = 1; seq <= 200; ++seq)
            table->postChange([&] {
                table->insert();
                table->setValue("SEQ", Value(seq));
                table->setValue("LABEL", Value(bt::busyRowLabel(seq, 0)));
                table->setValue("NOTES", Value(bt::busyRowMemo(seq, 0)));
            });
    }
    ASSERT_EQ(bt::runDataTool({"backup", arg(data_), arg(archive_)}).exitCode, 0);
    const auto sound = bt::runDataTool({"verify-backup", arg(archive_)});
    EXPECT_EQ(sound.exitCode, 0) << sound.out;
    EXPECT_TRUE(contains(sound.out, ": 6 files match the manifest and 2 tables verify (taken ")) << sound.out;

    const std::string flip = std::string(kStoredBytes) + R"(
data, start, size = stored(sys.argv[1], 'data/alpha.dbf')
data[start + size // 2] ^= 0x10
open(sys.argv[2], 'wb').write(data))";
    const std::string cut = std::string(kStoredBytes) + R"(
data, start, size = stored(sys.argv[1], 'data/zulu.dbf')
open(sys.argv[2], 'wb').write(data[:start + size // 2]))";
    const std::string lyingDigest = rewrite(R"(
def change(name, data):
    return manifest_with('alpha.fpt', digest='0' * 64) if name == 'MANIFEST.txt' else data
def extra(): return {})");
    const std::string lyingSize = rewrite(R"(
def change(name, data):
    return manifest_with('zulu.cdx', size=1) if name == 'MANIFEST.txt' else data
def extra(): return {})");
    const std::string unlisted = rewrite(R"(
def change(name, data): return data
def extra(): return {'data/extra.txt': 'not listed'})");
    const std::string unlistedOut = rewrite(R"(
def change(name, data): return None if name == 'MANIFEST.txt' else data
def extra(): return {})");
    // A record of alpha changed and the manifest to match: only the table's own check tells.
    const std::string tableDamaged = rewrite(R"(
def change(name, data):
    if name == 'data/alpha.dbf':
        global changed
        changed = bytearray(data)
        at = changed.index(b'7/0 ')
        changed[at:at + 3] = b'X/Y'
        return bytes(changed)
    if name == 'MANIFEST.txt':
        return manifest_with('alpha.dbf', digest=hashlib.sha256(changed).hexdigest())
    return data
def extra(): return {})");
    const Damage cases[] = {
        {"a flipped byte in a table", flip.c_str(), "alpha.dbf: cannot be read whole, the archive is damaged", false},
        {"an archive cut short", cut.c_str(), "zulu.dbf: cannot be read whole, the archive is damaged", false},
        {"a manifest that lies about a digest", lyingDigest.c_str(),
         "alpha.fpt: its SHA-256 differs from the manifest's; the file is damaged", false},
        {"a manifest that lies about a size", lyingSize.c_str(), "zulu.cdx: ", false},
        {"a file the manifest does not list", unlisted.c_str(), "extra.txt: in the archive, but not in the manifest",
         false},
        {"no manifest", unlistedOut.c_str(), "the archive has no manifest (MANIFEST.txt)", false},
        {"a table whose index disagrees", tableDamaged.c_str(), "alpha.dbf: tag LABEL", true},
    };
    const fs::path damaged = place_ / "nightly-damaged.zip";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(damaged);
        fs::remove_all(restored_);
        const auto made = bt::runPython(c.script, {arg(archive_), arg(damaged)});
        ASSERT_EQ(made.exitCode, 0) << made.err;

        const auto verified = bt::runDataTool({"verify-backup", arg(damaged)});
        EXPECT_EQ(verified.exitCode, 1);
        EXPECT_TRUE(contains(verified.out, damaged.string() + ": " + c.named)) << verified.out;
        const auto restore = bt::runDataTool({"restore", arg(damaged), arg(restored_)});
        EXPECT_EQ(restore.exitCode, 1);
        EXPECT_TRUE(contains(restore.out, c.named)) << restore.out;
        if (c.restoreWritesFiles) {
            EXPECT_TRUE(contains(restore.out, "restored 6 files into")) << restore.out;
        } else {
            EXPECT_TRUE(contains(restore.out, "\nnothing was restored\n")) << restore.out;
            EXPECT_FALSE(fs::exists(restored_)) << "the folder made for the restore stays";
        }
    }
}

TEST_F(Backup, NoNameInAnArchiveLeadsOutsideTheFolderRestoredInto)
{
    const fs::path outside = place_ / "outside";
    fs::create_directory(outside);
    struct Case {
        const char* entry;
        const char* kind;  // "file" or "link"
        const char* refusal;
    };
    const std::string absolute = (outside / "absolute.txt").string();
    const Case cases[] = {
        {"data/../outside/climbed.txt", "file", "\"data/../outside/climbed.txt\": a name outside the data folder; refused"},
        {"../outside/climbed.txt", "file", "\"../outside/climbed.txt\": a name outside the data folder; refused"},
        {absolute.c_str(), "file", "a name outside the data folder; refused"},
        {"data/images/..\\..\\climbed.txt", "file", "a name outside the data folder; refused"},
        {"data/images", "link", "data/images: a symbolic link; refused"},
    };
    const fs::path crafted = place_ / "crafted.zip";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The rest of the archive is sound: a listed file, and a manifest that lists it and the
        // crafted entry as well.
        const auto made = bt::runPython(R"(
import sys, zipfile, hashlib
entry, kind, target = sys.argv[1], sys.argv[2], sys.argv[3]
with zipfile.ZipFile(target, 'w') as z:
    z.writestr('data/Imageloc.ini', 'ini')
    if kind == 'link':
        info = zipfile.ZipInfo(entry)
        info.create_system = 3
        info.external_attr = 0o120777 << 16
        z.writestr(info, '../../outside')
        z.writestr(entry + '/climbed.txt', 'through the link')
    else:
        z.writestr(entry, 'climbed')
    digest = lambda b: hashlib.sha256(b).hexdigest()
    z.writestr('MANIFEST.txt', 'brevant-data backup 1\ntaken now\nfile %s 3 Imageloc.ini\nend 1\n' % digest(b'ini'))
)",
                                        {c.entry, c.kind, arg(crafted)});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        const auto verified = bt::runDataTool({"verify-backup", arg(crafted)});
        EXPECT_EQ(verified.exitCode, 1);
        EXPECT_TRUE(contains(verified.out, c.refusal)) << verified.out;
        const auto restore = bt::runDataTool({"restore", arg(crafted), arg(restored_)});
        EXPECT_EQ(restore.exitCode, 1);
        EXPECT_TRUE(contains(restore.out, c.refusal)) << restore.out;
        EXPECT_TRUE(contains(restore.out, "\nnothing was restored\n")) << restore.out;
        EXPECT_TRUE(fs::is_empty(outside));
        EXPECT_FALSE(fs::exists(restored_));
        EXPECT_FALSE(fs::exists(place_ / "climbed.txt"));
    }
}

TEST_F(Backup, RestoresOnlyIntoAnEmptyOrNewFolder)
{
    writeBytes(data_ / "Imageloc.ini", "ini");
    ASSERT_EQ(bt::runDataTool({"backup", arg(data_), arg(archive_)}).exitCode, 0);
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"a new folder", [] {}, 0, ""},
        {"an empty folder", [&] { fs::create_directory(restored_); }, 0, ""},
        {"a folder with a file in it", [&] { fs::create_directory(restored_), writeBytes(restored_ / "keep.txt", "mine"); }, 1,
         "brevant-data: " + restored_.string() + ": not an empty folder; restore writes only into an empty or new folder\n"},
        {"a file", [&] { writeBytes(restored_, "mine"); }, 1,
         "brevant-data: " + restored_.string() + ": not an empty folder; restore writes only into an empty or new folder\n"},
        {"a folder whose parent is missing", [&] { restored_ = place_ / "missing" / "restored"; }, 1,
         "brevant-data: " + (place_ / "missing" / "restored").string() + ": cannot make the folder: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(restored_);
        c.prepare();
        const auto restore = bt::runDataTool({"restore", arg(archive_), arg(restored_)});
        EXPECT_EQ(restore.exitCode, c.exitCode) << restore.out << restore.err;
        EXPECT_EQ(restore.err, c.message);
        if (c.exitCode == 0) {
            EXPECT_EQ(bt::fileBytes(restored_ / "Imageloc.ini"), "ini");
        } else if (fs::is_directory(restored_) && !fs::is_empty(restored_)) {
            EXPECT_EQ(bt::fileBytes(restored_ / "keep.txt"), "mine");
        }
    }
    EXPECT_EQ(bt::runDataTool({"backup", arg(data_)}).exitCode, 2);
    EXPECT_EQ(bt::runDataTool({"restore", arg(archive_)}).exitCode, 2);
    EXPECT_EQ(bt::runDataTool({"verify-backup"}).exitCode, 2);
}

}  // namespace
