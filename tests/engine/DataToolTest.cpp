// The data tool as a program: what its commands print and change, what verify finds, and how
// it answers wrong calls.

#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

QString arg(const fs::path& path) { return QString::fromStdString(path.string()); }


void writeFileBytes(const fs::path& path, uint64_t offset, const std::string& bytes)
{
    std::fstream io(path, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(std::streamoff(offset));
    io.write(bytes.data(), std::streamsize(bytes.size()));
}

QJsonObject json(const std::string& line)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

struct Dump {
    QJsonObject head;
    std::vector<QJsonObject> records;
};

Dump dump(const fs::path& table)
{
    const auto result = bt::runDataTool({"dump", arg(table)});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    Dump d;
    const QList<QByteArray> lines = QByteArray::fromStdString(result.out).split('\n');
    for (const auto& line : lines) {
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (d.head.isEmpty())
            d.head = object;
        else
            d.records.push_back(object);
    }
    return d;
}

// Compact JSON text, for comparisons that print readably when they fail.
std::string text(const QJsonArray& array) { return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString(); }
std::string text(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(); }
std::string text(const QJsonValue& value) { return text(value.toArray()); }
std::string values(std::initializer_list<QJsonValue> list) { return text(QJsonArray(list)); }

class DataTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        table_ = folder_ / "bookings.dbf";
        createTable(table_, {{.name = "ID", .type = 'I', .autoIncrement = true},
                             {.name = "NAME", .type = 'C', .length = 20},
                             {.name = "AMOUNT", .type = 'N', .length = 8, .decimals = 2},
                             {.name = "BORN", .type = 'D'},
                             {.name = "PAID", .type = 'L'},
                             {.name = "NOTES", .type = 'M'}});
    }

    bt::TempFolder folder_;
    fs::path table_;
};

TEST_F(DataTool, InsertUpdateDeleteAndPackChangeWhatDumpShows)
{
    struct Insert {
        QStringList assignments;
        const char* printed;
    };
    const std::string longNotes(3000, 'n');
    const Insert inserts[] = {
        {{"NAME=Anna", "AMOUNT=12.50", "BORN=2001-02-03", "PAID=true", "NOTES=hello"}, R"({"recno":1,"ID":1})"},
        {{"NAME=Ben", "AMOUNT=7"}, R"({"recno":2,"ID":2})"},
        {{"NAME=Zoë €", "PAID=false", "NOTES=" + QString::fromStdString(longNotes)}, R"({"recno":3,"ID":3})"},
    };
    for (const auto& insert : inserts) {
        // The table named without its extension and in another letter case.
        const auto result = bt::runDataTool(QStringList{"insert", arg(folder_ / "BOOKINGS")} + insert.assignments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(text(json(result.out)), text(json(insert.printed)));
        EXPECT_EQ(result.err, "");
    }

    Dump d = dump(table_);
    EXPECT_EQ(d.head["record_count"].toInt(), 3);
    ASSERT_EQ(d.records.size(), 3u);
    EXPECT_EQ(text(d.records[0]["values"]), values({1, "Anna", 12.5, "2001-02-03", true, "hello"}));
    EXPECT_EQ(text(d.records[1]["values"]), values({2, "Ben", 7.0, QJsonValue(), QJsonValue(), QJsonValue()}));
    EXPECT_EQ(text(d.records[2]["values"]),
              values({3, "Zoë €", QJsonValue(), QJsonValue(), false, QString::fromStdString(longNotes)}));

    auto update = bt::runDataTool({"update", arg(table_), "2", "NAME=Bella", "BORN=1999-12-31", "NOTES=now noted"});
    ASSERT_EQ(update.exitCode, 0) << update.err;
    EXPECT_EQ(update.out, "");
    update = bt::runDataTool({"update", arg(table_), "1", "AMOUNT=null", "PAID=false"});
    ASSERT_EQ(update.exitCode, 0) << update.err;
    const auto removed = bt::runDataTool({"delete", arg(table_), "1"});
    ASSERT_EQ(removed.exitCode, 0) << removed.err;

    d = dump(table_);
    ASSERT_EQ(d.records.size(), 3u);
    EXPECT_EQ(d.records[0]["deleted"].toBool(), true);
    EXPECT_EQ(text(d.records[0]["values"]), values({1, "Anna", QJsonValue(), "2001-02-03", false, "hello"}));
    EXPECT_EQ(d.records[1]["deleted"].toBool(), false);
    EXPECT_EQ(text(d.records[1]["values"]), values({2, "Bella", 7.0, "1999-12-31", QJsonValue(), "now noted"}));

    const auto packed = bt::runDataTool({"pack", arg(table_)});
    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    d = dump(table_);
    EXPECT_EQ(d.head["record_count"].toInt(), 2);
    ASSERT_EQ(d.records.size(), 2u);
    EXPECT_EQ(d.records[0]["recno"].toInt(), 1);
    EXPECT_EQ(text(d.records[0]["values"]), values({2, "Bella", 7.0, "1999-12-31", QJsonValue(), "now noted"}));
    EXPECT_EQ(text(d.records[1]["values"]),
              values({3, "Zoë €", QJsonValue(), QJsonValue(), false, QString::fromStdString(longNotes)}));

    // Numbering goes on where it was.
    const auto after = bt::runDataTool({"insert", arg(table_), "NAME=Cleo"});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(text(json(after.out)), text(json(R"({"recno":3,"ID":4})")));
}

TEST_F(DataTool, VerifyExitsZeroOnGoodTablesAndOneWithTheFindings)
{
    for (const char* name : {"Ada", "Ben", "Cy"})
        ASSERT_EQ(bt::runDataTool({"insert", arg(table_), QString("NAME=") + name, "BORN=2000-01-01", "NOTES=memo"}).exitCode, 0);
    folder_.copyFixtures({"setup.dbf", "setup.CDX", "contacts.dbf", "contacts.FPT", "contacts.CDX"});

    auto result = bt::runDataTool({"verify", arg(table_)});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "");
    result = bt::runDataTool({"verify", arg(folder_.path())});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "");

    // Damage: a date that is no date in record 2, a memo pointer past the memo file in record 3.
    std::unique_ptr<Table> table = Table::open(folder_.path(), "bookings", Table::Options{Table::Access::ReadOnly, false});
    const auto& header = table->header();
    const auto at = [&](uint32_t recno, const char* field) {
        return uint64_t(header.headerLength()) + uint64_t(recno - 1) * header.recordLength() + table->field(field).offset;
    };
    writeFileBytes(table_, at(2, "BORN"), "2023x301");
    writeFileBytes(table_, at(3, "NOTES"), std::string("\xFF\xFF\x00\x00", 4));
    table.reset();

    result = bt::runDataTool({"verify", arg(table_)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("record 2, field BORN"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("record 3, field NOTES"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("bookings.dbf"), std::string::npos) << result.out;

    // In a folder, only the damaged table is named.
    result = bt::runDataTool({"verify", arg(folder_.path())});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("bookings.dbf"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("setup.dbf"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("contacts.dbf"), std::string::npos) << result.out;

    // A table cut short: the header counts more records than the file holds.
    fs::resize_file(folder_ / "setup.dbf", fs::file_size(folder_ / "setup.dbf") - 20);
    result = bt::runDataTool({"verify", arg(folder_ / "setup.dbf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("setup.dbf"), std::string::npos) << result.out;
}

TEST_F(DataTool, WrongCallsExitWithAMessageAndChangeNothing)
{
    ASSERT_EQ(bt::runDataTool({"insert", arg(table_), "NAME=Ada", "AMOUNT=1", "NOTES=kept"}).exitCode, 0);
    const std::string before = bt::fileBytes(table_);
    const std::string memoBefore = bt::fileBytes(folder_ / "bookings.fpt");
    const QString t = arg(table_);

    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;  // part of what stderr says
    };
    const Case cases[] = {
        {{}, 2, "no command given"},
        {{"frobnicate"}, 2, "unknown command \"frobnicate\""},
        {{"dump"}, 2, "wrong number of arguments for dump"},
        {{"dump", t, "more"}, 2, "wrong number of arguments for dump"},
        {{"insert"}, 2, "wrong number of arguments for insert"},
        {{"update", t, "1"}, 2, "wrong number of arguments for update"},
        {{"delete", t}, 2, "wrong number of arguments for delete"},
        {{"pack"}, 2, "wrong number of arguments for pack"},
        {{"verify"}, 2, "wrong number of arguments for verify"},
        {{"delete", t, "abc"}, 2, "\"abc\" is not a record number"},
        {{"delete", t, "0"}, 2, "\"0\" is not a record number"},
        {{"delete", t, "-1"}, 2, "\"-1\" is not a record number"},
        {{"update", t, "1x", "NAME=a"}, 2, "\"1x\" is not a record number"},
        {{"insert", t, "NAME"}, 2, "\"NAME\" is not NAME=VALUE"},
        {{"insert", t, "=Ada"}, 2, "\"=Ada\" is not NAME=VALUE"},
        {{"delete", t, "99"}, 1, "there is no record 99"},
        {{"update", t, "99", "NAME=a"}, 1, "there is no record 99"},
        {{"insert", t, "NOPE=1"}, 1, "no field NOPE"},
        {{"update", t, "1", "NOPE=1"}, 1, "no field NOPE"},
        {{"insert", t, "NAME=Ben", "AMOUNT=abc"}, 1, "AMOUNT"},
        {{"insert", t, "NAME=Ben", "AMOUNT=123456789"}, 1, "does not fit"},
        {{"update", t, "1", "NAME=Ben", "AMOUNT=12,5"}, 1, "AMOUNT"},
        {{"insert", t, "NAME=Ben", "BORN=2023-02-30"}, 1, "BORN"},
        {{"insert", t, "NAME=Ben", "BORN=30.01.2023"}, 1, "BORN"},
        {{"insert", t, "NAME=Ben", "PAID=yes"}, 1, "PAID"},
        {{"insert", t, "NAME=Ben", "ID=5"}, 1, "ID"},
        {{"dump", arg(folder_ / "missing")}, 1, "table not found"},
        {{"insert", arg(folder_ / "missing"), "NAME=a"}, 1, "table not found"},
    };
    for (const auto& c : cases) {
        const auto result = bt::runDataTool(c.arguments);
        const std::string call = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << call << "\n" << result.err;
        EXPECT_NE(result.err.find(std::string("brevant-data: ")), std::string::npos) << call << "\n" << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << call << "\n" << result.err;
        // A wrong call shows how to call the tool; a failed one does not.
        EXPECT_EQ(result.err.find("usage:") != std::string::npos, c.exitCode == 2) << call << "\n" << result.err;
        EXPECT_EQ(result.out, "") << call;
    }
    EXPECT_TRUE(bt::fileBytes(table_) == before);
    EXPECT_TRUE(bt::fileBytes(folder_ / "bookings.fpt") == memoBefore);

    const auto help = bt::runDataTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage:"), std::string::npos);
}

TEST_F(DataTool, AnIndexThatLagsItsLastRecordIsMendedByTheNextOpening)
{
    ASSERT_EQ(bt::runDataTool({"index", arg(table_), "NAME", "NAME"}).exitCode, 0);
    for (const char* name : {"Ada", "Ben"})
        ASSERT_EQ(bt::runDataTool({"insert", arg(table_), QString("NAME=") + name, "NOTES=memo"}).exitCode, 0);
    // A writer killed between the record and its keys leaves the index as it was before.
    const fs::path cdx = folder_ / "bookings.cdx";
    const std::string indexBefore = bt::fileBytes(cdx);
    ASSERT_EQ(bt::runDataTool({"insert", arg(table_), "NAME=Cleo", "NOTES=lost from the index"}).exitCode, 0);
    bt::writeFile(cdx, indexBefore);
    auto verify = bt::runDataTool({"verify", arg(folder_.path())});
    EXPECT_NE(verify.out.find("tag NAME lacks the key of record 3"), std::string::npos) << verify.out;

    const auto seek = bt::runDataTool({"seek", arg(table_), "NAME", "Cleo"});
    EXPECT_EQ(seek.exitCode, 0) << seek.err;
    EXPECT_NE(seek.out.find("\"recno\":3"), std::string::npos) << seek.out;
    verify = bt::runDataTool({"verify", arg(folder_.path())});
    EXPECT_EQ(verify.exitCode, 0) << verify.out;
}

TEST_F(DataTool, RepairRebuildsAnIndexThatDisagreesWithItsTableOnceNoOtherProgramHasItOpen)
{
    ASSERT_EQ(bt::runDataTool({"index", arg(table_), "NAME", "NAME"}).exitCode, 0);
    for (const char* name : {"Ada", "Ben", "Dan", "Eve", "Fay", "Gus"})
        ASSERT_EQ(bt::runDataTool({"insert", arg(table_), QString("NAME=") + name, "NOTES=memo"}).exitCode, 0);
    // The first record changed while its keys stayed as they were: deeper than an opening looks.
    const fs::path cdx = folder_ / "bookings.cdx";
    const std::string indexBefore = bt::fileBytes(cdx);
    ASSERT_EQ(bt::runDataTool({"update", arg(table_), "1", "NAME=Cleo"}).exitCode, 0);
    bt::writeFile(cdx, indexBefore);
    EXPECT_EQ(bt::runDataTool({"seek", arg(table_), "NAME", "Cleo"}).exitCode, 1);

    auto verify = bt::runDataTool({"verify", arg(folder_.path())});
    EXPECT_EQ(verify.exitCode, 1);
    EXPECT_NE(verify.out.find("tag NAME lacks the key of record 1"), std::string::npos) << verify.out;
    EXPECT_NE(verify.out.find("tag NAME holds a key for record 1 that the record does not have"), std::string::npos)
        << verify.out;
    EXPECT_NE(verify.out.find("bookings.dbf: brevant-data repair rebuilds the index"), std::string::npos) << verify.out;

    {
        auto open = Table::open(folder_.path(), "bookings");
        const std::string tableBefore = bt::fileBytes(table_);
        const auto refused = bt::runDataTool({"repair", arg(folder_.path())});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.out.find("not repaired: " + table_.string() + ": another program has the table open"), std::string::npos)
            << refused.out;
        EXPECT_TRUE(bt::fileBytes(cdx) == indexBefore);
        EXPECT_TRUE(bt::fileBytes(table_) == tableBefore);
    }
    const auto repair = bt::runDataTool({"repair", arg(folder_.path())});
    EXPECT_EQ(repair.exitCode, 0) << repair.out << repair.err;
    EXPECT_NE(repair.out.find("repaired: " + table_.string() + ": rebuilt the index"), std::string::npos) << repair.out;
    verify = bt::runDataTool({"verify", arg(folder_.path())});
    EXPECT_EQ(verify.exitCode, 0) << verify.out;
    const auto seek = bt::runDataTool({"seek", arg(table_), "NAME", "Cleo"});
    EXPECT_EQ(seek.exitCode, 0);
    EXPECT_NE(seek.out.find("\"recno\":1"), std::string::npos) << seek.out;
    // A sound folder gives repair nothing to do.
    const auto again = bt::runDataTool({"repair", arg(folder_.path())});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "");
}

TEST_F(DataTool, RepairLowersARecordCountPastTheEndAndRemovesFilesLeftBeside)
{
    for (const char* name : {"Ada", "Ben", "Cy"})
        ASSERT_EQ(bt::runDataTool({"insert", arg(table_), QString("NAME=") + name, "NOTES=memo of " + QString(name)}).exitCode, 0);
    // The last record cut in half, as a power cut during an append can leave it; and a pack's
    // half-written file beside the table.
    std::unique_ptr<Table> table = Table::open(folder_.path(), "bookings", Table::Options{Table::Access::ReadOnly, false});
    const uint64_t recordLength = table->header().recordLength();
    table.reset();
    fs::resize_file(table_, fs::file_size(table_) - 1 - recordLength / 2);
    const fs::path leftover = folder_ / ".bookings.dbf.packing";
    bt::writeFile(leftover, "half a pack");

    auto verify = bt::runDataTool({"verify", arg(table_)});
    EXPECT_EQ(verify.exitCode, 1);
    EXPECT_NE(verify.out.find("counts 3 records but the file holds only 2"), std::string::npos) << verify.out;
    EXPECT_NE(verify.out.find("brevant-data repair lowers the record count"), std::string::npos) << verify.out;

    const auto repair = bt::runDataTool({"repair", arg(table_)});
    EXPECT_EQ(repair.exitCode, 0) << repair.out << repair.err;
    EXPECT_NE(repair.out.find("removed .bookings.dbf.packing"), std::string::npos) << repair.out;
    EXPECT_NE(repair.out.find("the header counted 3 records, the file holds 2 whole ones; the count is now 2"), std::string::npos)
        << repair.out;
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(bt::runDataTool({"verify", arg(table_)}).exitCode, 0);
    const Dump d = dump(table_);
    ASSERT_EQ(d.records.size(), 2u);
    EXPECT_EQ(text(d.records[1]["values"]), values({2, "Ben", QJsonValue(), QJsonValue(), QJsonValue(), "memo of Ben"}));
    // The next record takes the place of the one cut short.
    const auto next = bt::runDataTool({"insert", arg(table_), "NAME=Dan"});
    EXPECT_EQ(text(json(next.out)), text(json(R"({"recno":3,"ID":4})")));
    EXPECT_EQ(bt::runDataTool({"verify", arg(table_)}).exitCode, 0);
}

TEST_F(DataTool, PackRefusesATableThatIsOpenElsewhere)
{
    ASSERT_EQ(bt::runDataTool({"insert", arg(table_), "NAME=Ada"}).exitCode, 0);
    ASSERT_EQ(bt::runDataTool({"delete", arg(table_), "1"}).exitCode, 0);
    const std::string before = bt::fileBytes(table_);
    {
        auto open = Table::open(folder_.path(), "bookings");
        const auto result = bt::runDataTool({"pack", arg(table_)});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("exclusive"), std::string::npos) << result.err;
        EXPECT_TRUE(bt::fileBytes(table_) == before);
    }
    EXPECT_EQ(bt::runDataTool({"pack", arg(table_)}).exitCode, 0);
    EXPECT_EQ(dump(table_).records.size(), 0u);
}

TEST_F(DataTool, QueryWithCsvWritesTheResultAsPythonsCsvModuleReadsIt)
{
    for (const QStringList& assignments : {QStringList{"NAME=Zoë Müller, \"Jr\"", "AMOUNT=12.5", "BORN=2001-02-03", "PAID=true",
                                                      "NOTES=first line\nsecond, \"quoted\""},
                                          QStringList{"NAME=Ben"}})
        ASSERT_EQ(bt::runDataTool(QStringList{"insert", arg(table_)} + assignments).exitCode, 0);
    const auto result = bt::runDataTool({"query", arg(folder_.path()), "SELECT NAME, AMOUNT, BORN, PAID, NOTES FROM bookings WHERE ID >= :iFirst ORDER BY ID",
                                         "--csv", "--int", "iFirst=1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.rfind("NAME,AMOUNT,BORN,PAID,NOTES\r\n", 0), 0u) << "no byte order mark before the titles";
    const auto read = bt::runPython(R"(
import sys, csv, io, json
print(json.dumps(list(csv.reader(io.StringIO(sys.argv[1], newline=''))), ensure_ascii=False))
)",
                                    {QString::fromStdString(result.out)});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(read.out)).array(), QJsonDocument::fromJson(R"([
        ["NAME", "AMOUNT", "BORN", "PAID", "NOTES"],
        ["Zoë Müller, \"Jr\"", "12.5", "2001-02-03", "1", "first line\nsecond, \"quoted\""],
        ["Ben", "", "", "", ""]
    ])").array()) << read.out;
}

}  // namespace
