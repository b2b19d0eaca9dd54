// Damaged tables and memo files: every way of reading them ends in an EngineError that names
// the damaged file and says what is wrong, never in a crash or a wrong value; nothing is ever
// written into them; and verify (the engine's and the data tool's) reports the damage.

#include "engine/Bytes.h"
#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/FieldCodec.h"
#include "engine/FptLayout.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

using brevant::test::fileBytes;

namespace {


void patch(const fs::path& file, uint64_t offset, const std::vector<uint8_t>& bytes)
{
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(std::streamoff(offset));
    io.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(io.good()) << file;
}

std::vector<uint8_t> le16(uint16_t v)
{
    std::vector<uint8_t> b(2);
    bytes::putLe16(b.data(), v);
    return b;
}
std::vector<uint8_t> le32(uint32_t v)
{
    std::vector<uint8_t> b(4);
    bytes::putLe32(b.data(), v);
    return b;
}
std::vector<uint8_t> be32(uint32_t v)
{
    std::vector<uint8_t> b(4);
    bytes::putBe32(b.data(), v);
    return b;
}

uint32_t le32At(const fs::path& file, uint64_t offset)
{
    const std::string bytes = fileBytes(file);
    return bytes::le32(reinterpret_cast<const uint8_t*>(bytes.data()) + offset);
}

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Every file in the folder with its bytes, to see that nothing was changed, added or removed.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_regular_file() ? fileBytes(entry.path()) : "(folder)";
    return files;
}

// A small table of our own, writable (no index), whose rows all have two memo values:
// NAME "row N", NOTES "notes of row N ...", MORE "more of row N".
fs::path createNotesTable(const bt::TempFolder& folder)
{
    const fs::path file = folder / "notes.dbf";
    createTable(file, {{.name = "NAME", .type = 'C', .length = 20}, {.name = "NOTES", .type = 'M'}, {.name = "MORE", .type = 'M'}});
    auto table = Table::openFile(file, {});
    for (int i = 1; i <= 3; ++i) {
        table->insert();
        table->setValue("NAME", Value("row " + std::to_string(i)));
        table->setValue("NOTES", Value("notes of row " + std::to_string(i) + std::string(100, '.')));
        table->setValue("MORE", Value("more of row " + std::to_string(i)));
        table->post();
    }
    return file;
}

// Where the memo pointer of `column` in record `recno` lies in the table file, and what it holds.
struct MemoPointer {
    uint64_t offset;
    uint32_t block;
};
MemoPointer memoPointer(const fs::path& file, uint32_t recno, const std::string& column)
{
    auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly});
    const DbfHeader& h = table->header();
    const uint64_t offset = h.headerLength() + uint64_t(recno - 1) * h.recordLength() + table->field(column).offset;
    return {offset, le32At(file, offset)};
}

::testing::AssertionResult namesFileAndComplaint(const std::string& message, const fs::path& file,
                                                 const std::string& complaint)
{
    if (message.find(file.string()) == std::string::npos)
        return ::testing::AssertionFailure() << "\"" << message << "\" does not name " << file;
    if (!std::regex_search(message, std::regex(complaint)))
        return ::testing::AssertionFailure() << "\"" << message << "\" does not say /" << complaint << "/";
    return ::testing::AssertionSuccess();
}

// Opening `table` in every way fails with an EngineError naming `blamed` and saying `complaint`;
// verify reports it; the data tool's commands fail on it; and no file of the folder changes.
void expectRefused(const fs::path& table, const fs::path& blamed, const std::string& complaint, bool withTool = true)
{
    const auto before = snapshot(table.parent_path());
    for (auto access : {Table::Access::ReadOnly, Table::Access::Shared, Table::Access::Exclusive}) {
        SCOPED_TRACE("access " + std::to_string(int(access)));
        try {
            auto t = Table::openFile(table, Table::Options{access, true});
            ADD_FAILURE() << "opened with " << t->recordCount() << " records";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.file(), blamed) << e.what();
            EXPECT_TRUE(namesFileAndComplaint(e.what(), blamed, complaint));
        }
    }
    const auto findings = verifyTable(table);
    ASSERT_FALSE(findings.empty());
    EXPECT_TRUE(namesFileAndComplaint(findings[0], blamed, complaint));

    if (withTool) {
        const auto verify = bt::runDataTool({"verify", q(table)});
        EXPECT_EQ(verify.exitCode, 1) << verify.out << verify.err;
        EXPECT_TRUE(namesFileAndComplaint(verify.out, blamed, complaint));
        const std::vector<QStringList> commands = {
            {"dump", q(table)},           {"insert", q(table), "NAME=x"}, {"update", q(table), "1", "NAME=x"},
            {"delete", q(table), "1"},    {"pack", q(table)},
        };
        for (const auto& command : commands) {
            const auto result = bt::runDataTool(command);
            EXPECT_EQ(result.exitCode, 1) << command.join(' ').toStdString() << ": " << result.err;
            EXPECT_TRUE(namesFileAndComplaint(result.err, blamed, complaint)) << command.join(' ').toStdString();
        }
    }
    EXPECT_EQ(snapshot(table.parent_path()), before) << "a file of the folder changed";
}

// One damage that makes a table unusable, applied to a fresh copy.
struct Refusal {
    std::string name;
    std::vector<std::string> fixtures;  // copied in first; empty for our own notes table
    std::string table;                  // the table file
    std::string blamed;                 // the file the message must name
    std::function<void(const fs::path& folder)> damage;
    std::string complaint;              // what the message must say (a regular expression)
};

// dbase_31.dbf has header length 648, record length 95, 77 records; its first field is PRODUCTID.
constexpr uint64_t kDescriptor1Type = DbfLayout::kPrefixSize + DbfFieldLayout::kType;

const std::vector<Refusal>& refusals()
{
    static const std::vector<Refusal> cases = {
        {"zero-length file", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { fs::resize_file(d / "dbase_31.dbf", 0); }, "shorter than a table header \\(0 bytes\\)"},
        {"unknown version byte", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", 0, {0x99}); }, "version byte 0x99"},
        {"unknown field type", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", kDescriptor1Type, {'X'}); }, "PRODUCTID has an unknown type 'X'"},
        {"header length past the end of the file", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kHeaderLength, le16(0xFFFF)); }, "header length 65535 lies past the end"},
        {"header length shorter than the prefix", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kHeaderLength, le16(20)); }, "header length 20 is too small"},
        {"header length ending inside the field list", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kHeaderLength, le16(100)); }, "field descriptors run past the header length 100"},
        {"header length one more than written", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kHeaderLength, le16(649)); }, "header counts 77 records but the file holds only 76"},
        {"header length one less than written", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kHeaderLength, le16(647)); }, "header length 647 leaves no room for the 263-byte database backlink"},
        {"record length one more than the fields", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kRecordLength, le16(96)); }, "record length 96 differs from the sum of the field lengths 95"},
        {"record length 0", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kRecordLength, le16(0)); }, "record length 0 differs"},
        {"record count one past the end", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kRecordCount, le32(78)); }, "counts 78 records but the file holds only 77"},
        {"record count far past the end", {"dbase_31.dbf"}, "dbase_31.dbf", "dbase_31.dbf",
         [](const fs::path& d) { patch(d / "dbase_31.dbf", DbfLayout::kRecordCount, le32(0xFFFFFFFF)); }, "counts 4294967295 records but the file holds only 77"},
        {"missing memo file", {"dbase_30.dbf"}, "dbase_30.dbf", "dbase_30.dbf",
         [](const fs::path&) {}, "memo file \\(dbase_30.fpt\\) is missing"},
        {"memo block size 0", {"dbase_30.dbf", "dbase_30.fpt"}, "dbase_30.dbf", "dbase_30.fpt",
         [](const fs::path& d) { patch(d / "dbase_30.fpt", FptLayout::kBlockSize, {0, 0}); }, "memo block size is 0"},
        {"memo file shorter than its header", {"dbase_30.dbf", "dbase_30.fpt"}, "dbase_30.dbf", "dbase_30.fpt",
         [](const fs::path& d) { fs::resize_file(d / "dbase_30.fpt", 5); }, "memo file header lies past the end"},
        {"memo file empty", {}, "notes.dbf", "notes.fpt",
         [](const fs::path& d) { fs::resize_file(d / "notes.fpt", 0); }, "memo file header lies past the end"},
    };
    return cases;
}

}  // namespace

TEST(CorruptFiles, DamageThatMakesATableUnusableIsReportedAndNothingIsWritten)
{
    for (const Refusal& c : refusals()) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        if (c.fixtures.empty())
            createNotesTable(folder);
        else
            for (const auto& f : c.fixtures)
                folder.copyFixtures({f});
        c.damage(folder.path());
        expectRefused(folder / c.table, folder / c.blamed, c.complaint);
    }
}

TEST(CorruptFiles, TablesCutShortAnywhereAreReported)
{
    // Truncation inside the 32-byte prefix, along the field descriptors and the backlink, on and
    // around record boundaries and inside the last record, for a table with nulls and one with memos.
    const std::string complaint = "shorter than a table header|header length \\d+ lies past the end|"
                                  "header counts \\d+ records but the file holds only \\d+";
    for (const std::string name : {"dbase_31", "dbase_30"}) {
        bt::TempFolder folder;
        folder.copyFixtures({name + ".dbf"});
        if (name == "dbase_30")
            folder.copyFixtures({"dbase_30.fpt"});
        const fs::path table = folder / (name + ".dbf");
        const std::string whole = fileBytes(table);
        auto t = Table::openFile(table, Table::Options{Table::Access::ReadOnly});
        const uint64_t headerLength = t->header().headerLength();
        const uint64_t recordLength = t->header().recordLength();
        const uint64_t dataEnd = headerLength + t->recordCount() * recordLength;  // without the end mark
        t.reset();

        std::set<uint64_t> lengths = {1, 4, 8, 10, 12, 31, 32, 33, 63, 64, headerLength - DbfLayout::kBacklinkSize - 1, headerLength - DbfLayout::kBacklinkSize,
                                      headerLength - 1, headerLength, headerLength + 1, dataEnd - 1};
        for (uint64_t at = 45; at < headerLength; at += 97)
            lengths.insert(at);
        for (uint64_t record = 0; record * recordLength < dataEnd - headerLength; record += 7)
            for (uint64_t within : {uint64_t(0), uint64_t(1), recordLength / 2, recordLength - 1})
                lengths.insert(headerLength + record * recordLength + within);
        for (uint64_t length : lengths) {
            if (length >= dataEnd)
                continue;
            SCOPED_TRACE(name + " cut to " + std::to_string(length) + " bytes");
            {
                std::ofstream out(table, std::ios::binary | std::ios::trunc);
                out.write(whole.data(), std::streamsize(length));
            }
            // Every data tool command once for each table; the engine and verify at every length.
            const bool withTool = length == headerLength + recordLength / 2;
            expectRefused(table, table, complaint, withTool);
            if (!withTool) {
                EXPECT_EQ(bt::runDataTool({"verify", q(table)}).exitCode, 1);
            }
        }
    }
}

TEST(CorruptFiles, AFolderWhereATableShouldBeIsReported)
{
    bt::TempFolder folder;
    const fs::path table = folder / "rooms.dbf";
    fs::create_directory(table);
    expectRefused(table, table, "is a folder|Is a directory", false);
    try {
        Table::open(folder.path(), "rooms");
        ADD_FAILURE() << "opened a folder";
    } catch (const EngineError& e) {
        EXPECT_TRUE(namesFileAndComplaint(e.what(), table, "table not found"));
    }
    const auto dump = bt::runDataTool({"dump", q(table)});
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_TRUE(namesFileAndComplaint(dump.err, table, "not found|folder|directory"));
}

namespace {

// One damage to the memo file or to a memo pointer that spoils the NOTES value of record 2 of
// the notes table and nothing else.
struct SpoiltMemo {
    std::string name;
    std::function<void(const fs::path& table, const fs::path& memo, const MemoPointer& notes2)> damage;
    std::string complaint;
};

const std::vector<SpoiltMemo>& spoiltMemos()
{
    static const std::vector<SpoiltMemo> cases = {
        {"pointer past the end of the memo file",
         [](const fs::path& t, const fs::path&, const MemoPointer& p) { patch(t, p.offset, le32(100000)); },
         "memo block 100000.*past the end"},
        {"pointer into the memo file header",
         [](const fs::path& t, const fs::path&, const MemoPointer& p) { patch(t, p.offset, le32(1)); },
         "memo pointer \\(1\\) points into the memo file header"},
        {"pointer to a block whose header the end of the file cuts off",
         [](const fs::path& t, const fs::path& m, const MemoPointer& p) {
             const uint64_t size = fs::file_size(m);
             patch(t, p.offset, le32(uint32_t(size / 64)));
             patch(m, size, {0, 0, 0, 1});
         },
         "memo block \\d+ lies past the end of the file"},
        {"block claiming a huge length",
         [](const fs::path&, const fs::path& m, const MemoPointer& p) { patch(m, uint64_t(p.block) * 64 + FptLayout::kValueLength, be32(0xFFFFFFF0)); },
         "memo block \\d+ claims 4294967280 bytes, past the end of the memo file"},
        {"block claiming one byte more than the file holds",
         [](const fs::path&, const fs::path& m, const MemoPointer& p) {
             const uint32_t room = uint32_t(fs::file_size(m) - uint64_t(p.block) * 64 - FptLayout::kValueHeadSize);
             patch(m, uint64_t(p.block) * 64 + FptLayout::kValueLength, be32(room + 1));
         },
         "claims \\d+ bytes, past the end of the memo file"},
    };
    return cases;
}

}  // namespace

TEST(CorruptFiles, ASpoiltMemoValueFailsAloneWhileEverythingElseReads)
{
    for (const SpoiltMemo& c : spoiltMemos()) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        const fs::path table = createNotesTable(folder);
        const fs::path memo = folder / "notes.fpt";
        // NOTES of record 2 is the value to spoil; it is not the last value of the memo file.
        c.damage(table, memo, memoPointer(table, 2, "NOTES"));
        const auto before = snapshot(folder.path());

        for (auto access : {Table::Access::ReadOnly, Table::Access::Shared, Table::Access::Exclusive}) {
            auto t = Table::openFile(table, Table::Options{access});
            for (uint32_t recno = 1; recno <= 3; ++recno) {
                ASSERT_TRUE(t->go(recno));
                const std::string n = std::to_string(recno);
                EXPECT_EQ(t->value("NAME").asString(), "row " + n);
                EXPECT_EQ(t->value("MORE").asString(), "more of row " + n);
                if (recno != 2) {
                    EXPECT_EQ(t->value("NOTES").asString(), "notes of row " + n + std::string(100, '.'));
                    continue;
                }
                try {
                    const Value v = t->value("NOTES");
                    ADD_FAILURE() << "read \"" << v.asString().substr(0, 80) << "\"";
                } catch (const EngineError& e) {
                    EXPECT_EQ(e.kind(), EngineError::Kind::Corrupt);
                    EXPECT_TRUE(namesFileAndComplaint(e.what(), memo, c.complaint));
                }
            }
            if (access == Table::Access::Exclusive) {
                EXPECT_THROW(t->pack(), EngineError);
            }
        }

        const auto findings = verifyTable(table);
        ASSERT_EQ(findings.size(), 1u) << findings[0];
        EXPECT_TRUE(namesFileAndComplaint(findings[0], table, "record 2, field NOTES: .*" + c.complaint));
        const auto verify = bt::runDataTool({"verify", q(table)});
        EXPECT_EQ(verify.exitCode, 1);
        EXPECT_EQ(verify.out, findings[0] + "\n");
        const auto dump = bt::runDataTool({"dump", q(table)});
        EXPECT_EQ(dump.exitCode, 1);
        EXPECT_TRUE(namesFileAndComplaint(dump.err, memo, c.complaint));
        const auto pack = bt::runDataTool({"pack", q(table)});
        EXPECT_EQ(pack.exitCode, 1);
        EXPECT_TRUE(namesFileAndComplaint(pack.err, memo, "memo (block|pointer)"));
        EXPECT_EQ(snapshot(folder.path()), before) << "a file of the folder changed";
    }
}

TEST(CorruptFiles, AMemoFileCutShortSpoilsOnlyTheValuesPastTheCut)
{
    // A real memo file cut at many lengths: values wholly before the cut read as before, each
    // value past it fails on its own with an error naming the memo file, and verify reports them.
    bt::TempFolder intactFolder;
    intactFolder.copyFixtures({"dbase_30.dbf", "dbase_30.fpt"});
    std::vector<std::vector<std::string>> intact;
    uint64_t usedEnd = 0;  // where the last memo value ends; the block padding follows
    {
        auto t = Table::open(intactFolder.path(), "dbase_30", Table::Options{Table::Access::ReadOnly, true});
        const FieldCodec codec(t->header(), t->codePage());
        for (bool more = t->first(); more; more = t->next()) {
            intact.emplace_back();
            for (const Field* f : t->columns()) {
                intact.back().push_back(t->value(*f).asString());
                if (f->isMemo() && codec.memoBlock(*f, t->recordBytes().data()) != 0)
                    usedEnd = std::max(usedEnd, t->memoFile()->extentOf(codec.memoBlock(*f, t->recordBytes().data())));
            }
        }
    }
    const std::string wholeMemo = fileBytes(intactFolder / "dbase_30.fpt");

    bt::TempFolder folder;
    folder.copyFixtures({"dbase_30.dbf"});
    const fs::path table = folder / "dbase_30.dbf";
    const fs::path memo = folder / "dbase_30.fpt";
    for (uint64_t length : {uint64_t(8), uint64_t(511), uint64_t(512), uint64_t(600), uint64_t(4000), uint64_t(20007),
                            uint64_t(40000), usedEnd - 1}) {
        SCOPED_TRACE("memo file cut to " + std::to_string(length) + " bytes");
        {
            std::ofstream out(memo, std::ios::binary | std::ios::trunc);
            out.write(wholeMemo.data(), std::streamsize(length));
        }
        const auto before = snapshot(folder.path());
        auto t = Table::openFile(table, Table::Options{Table::Access::Shared, true});
        size_t row = 0;
        int spoilt = 0;
        int kept = 0;
        for (bool more = t->first(); more; more = t->next(), ++row) {
            const auto columns = t->columns();
            for (size_t c = 0; c < columns.size(); ++c) {
                try {
                    EXPECT_EQ(t->value(*columns[c]).asString(), intact[row][c]) << "record " << row + 1 << " " << columns[c]->name;
                    kept += columns[c]->isMemo() && !intact[row][c].empty() ? 1 : 0;
                } catch (const EngineError& e) {
                    EXPECT_TRUE(columns[c]->isMemo()) << e.what();
                    EXPECT_TRUE(namesFileAndComplaint(e.what(), memo, "past the end"));
                    ++spoilt;
                }
            }
        }
        EXPECT_EQ(row, intact.size());
        EXPECT_GT(spoilt, 0);
        if (length >= 20000) {
            EXPECT_GT(kept, 0);
        }
        t.reset();
        const auto findings = verifyTable(table);
        EXPECT_FALSE(findings.empty());
        EXPECT_EQ(bt::runDataTool({"verify", q(table)}).exitCode, 1);
        EXPECT_EQ(snapshot(folder.path()), before) << "a file of the folder changed";
    }
}

TEST(CorruptFiles, VerifyingAFolderReportsOnlyTheDamagedTables)
{
    bt::TempFolder folder;
    folder.copyFixtures({"dbase_31.dbf", "setup.dbf", "setup.CDX", "dbase_30.dbf", "dbase_30.fpt"});
    patch(folder / "dbase_31.dbf", DbfLayout::kRecordCount, le32(78));
    patch(folder / "dbase_30.fpt", FptLayout::kBlockSize, {0, 0});

    const auto result = bt::runDataTool({"verify", q(folder.path())});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(namesFileAndComplaint(result.out, folder / "dbase_31.dbf", "counts 78 records"));
    EXPECT_TRUE(namesFileAndComplaint(result.out, folder / "dbase_30.fpt", "memo block size is 0"));
    EXPECT_EQ(result.out.find("setup.dbf"), std::string::npos) << result.out;
}

TEST(CorruptFiles, AMemoHeaderWhoseNextFreeBlockLiesFarPastTheEndIsReportedAndNotFollowed)
{
    bt::TempFolder folder;
    const fs::path table = createNotesTable(folder);
    const fs::path memo = folder / "notes.fpt";
    const uint64_t size = fs::file_size(memo);
    patch(memo, FptLayout::kNextFreeBlock, be32(0x7FFFFFF0));  // 128 GiB out, with 64-byte blocks

    const auto findings = verifyTable(table);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_TRUE(namesFileAndComplaint(findings[0], table, "next free block lies past its end"));
    EXPECT_EQ(bt::runDataTool({"verify", q(table)}).exitCode, 1);

    // A new value goes right after the values the file holds, and the header is right again.
    auto t = Table::openFile(table, {});
    t->insert();
    t->setValue("NAME", Value("row 4"));
    t->setValue("NOTES", Value("notes of row 4"));
    t->post();
    t.reset();
    EXPECT_EQ(fs::file_size(memo), size + 64);
    EXPECT_EQ(verifyTable(table), std::vector<std::string>{});
    auto check = Table::openFile(table, Table::Options{Table::Access::ReadOnly});
    ASSERT_TRUE(check->go(4));
    EXPECT_EQ(check->value("NOTES").asString(), "notes of row 4");
    ASSERT_TRUE(check->go(3));
    EXPECT_EQ(check->value("NOTES").asString(), "notes of row 3" + std::string(100, '.'));
}

TEST(CorruptFiles, AHeaderLengthThatPutsTheRecordsOutOfPlaceIsFoundByVerify)
{
    // One byte more than written, in a table whose end mark leaves exactly that byte to spare:
    // the record count still fits the file, but every record starts one byte late.
    bt::TempFolder folder;
    folder.copyFixtures({"dbase_30.dbf", "dbase_30.fpt"});
    const fs::path table = folder / "dbase_30.dbf";
    patch(table, DbfLayout::kHeaderLength, le16(4937));

    const auto findings = verifyTable(table);
    ASSERT_FALSE(findings.empty());
    EXPECT_TRUE(namesFileAndComplaint(findings[0], table, "record 1 has an unknown deletion flag"));
    const auto verify = bt::runDataTool({"verify", q(table)});
    EXPECT_EQ(verify.exitCode, 1);
    EXPECT_EQ(verify.out.rfind(findings[0], 0), 0u) << verify.out;
}
