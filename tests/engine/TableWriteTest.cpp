// Writing through the engine's cursor: inserts, edits, deletes and their cancels, navigation,
// byte-exact edits, text and memo values, refused values, numbered and nullable columns, file
// names in any letter case, exclusive use and packing. Every table lives in a temporary folder.

#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/FptLayout.h"
#include "engine/PosixFile.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

// While it lives, a writer gives up on a lock held elsewhere after a short wait.
struct ShortPatience {
    std::chrono::milliseconds saved = lockPatience();
    ShortPatience() { setLockPatience(std::chrono::milliseconds(50)); }
    ~ShortPatience() { setLockPatience(saved); }
};

void writeFileBytes(const fs::path& path, uint64_t offset, const std::string& bytes)
{
    std::fstream io(path, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(std::streamoff(offset));
    io.write(bytes.data(), std::streamsize(bytes.size()));
}

// A value with its kind, so that a failed comparison says what differs.
std::string show(const Value& v)
{
    static const char* const kinds[] = {"null", "text", "integer", "double", "currency", "date", "datetime", "logical"};
    return std::string(kinds[int(v.kind())]) + ":" + v.asString();
}

template <class Action>
::testing::AssertionResult throwsEngineError(EngineError::Kind kind, Action&& action)
{
    try {
        action();
    } catch (const EngineError& e) {
        if (e.kind() == kind)
            return ::testing::AssertionSuccess() << e.what();
        return ::testing::AssertionFailure() << "wrong kind " << int(e.kind()) << ": " << e.what();
    }
    return ::testing::AssertionFailure() << "no EngineError";
}

struct ByteRange {
    size_t begin;
    size_t end;
};

// True when `after` differs from `before` only inside the allowed ranges.
::testing::AssertionResult changedOnlyWithin(const std::string& before, const std::string& after,
                                             const std::vector<ByteRange>& allowed)
{
    if (before.size() != after.size())
        return ::testing::AssertionFailure() << "size changed from " << before.size() << " to " << after.size();
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        bool inside = false;
        for (const auto& r : allowed)
            inside = inside || (i >= r.begin && i < r.end);
        if (!inside)
            return ::testing::AssertionFailure() << "byte " << i << " changed outside the allowed ranges";
    }
    return ::testing::AssertionSuccess();
}

// Printable text of `size` bytes with CR LF line breaks; the seed varies it.
std::string memoText(size_t size, char seed = 'a')
{
    std::string text(size, ' ');
    for (size_t i = 0; i < size; ++i)
        text[i] = i % 61 == 60 ? '\n' : i % 61 == 59 ? '\r' : char(' ' + (i * 7 + size_t(seed)) % 95);
    return text;
}

const ByteRange kLastUpdate{DbfLayout::kLastUpdate, DbfLayout::kLastUpdate + DbfLayout::kLastUpdateSize};
// The memo file header's next free block: the one part of it that appending changes.
const ByteRange kMemoNextFree{FptLayout::kNextFreeBlock, FptLayout::kNextFreeBlock + 4};

using Row = std::vector<std::pair<std::string, Value>>;

class TableWrite : public ::testing::Test {
protected:
    void create(const std::string& name, const std::vector<FieldSpec>& fields) { createTable(folder_ / name, fields); }
    std::unique_ptr<Table> open(const std::string& name, Table::Access access = Table::Access::Shared,
                                bool showDeleted = false)
    {
        return Table::open(folder_.path(), name, Table::Options{access, showDeleted});
    }
    static void insertRow(Table& table, const Row& row)
    {
        table.insert();
        for (const auto& [name, value] : row)
            table.setValue(name, value);
        table.post();
    }
    // A table of bookings: name, amount, birth date, paid flag and notes.
    std::unique_ptr<Table> bookings(const std::vector<std::string>& names)
    {
        create("bookings.dbf", {{.name = "NAME", .type = 'C', .length = 20},
                                {.name = "AMOUNT", .type = 'N', .length = 10, .decimals = 2},
                                {.name = "BORN", .type = 'D'},
                                {.name = "PAID", .type = 'L'},
                                {.name = "NOTES", .type = 'M'}});
        auto table = open("bookings");
        for (size_t i = 0; i < names.size(); ++i)
            insertRow(*table, {{"NAME", names[i]}, {"AMOUNT", Value(int(i + 1) * 10)}, {"NOTES", "notes of " + names[i]}});
        return table;
    }
    std::vector<std::string> visibleNames(Table& table)
    {
        std::vector<std::string> names;
        for (bool more = table.first(); more; more = table.next())
            names.push_back(table.value("NAME").asString());
        return names;
    }

    bt::TempFolder folder_;
};

// --- Insert, edit, delete, recall, cancel -------------------------------------------------

TEST_F(TableWrite, InsertedValuesOfEveryTypeReadBackInAnotherHandle)
{
    create("types.dbf", {{.name = "NAME", .type = 'C', .length = 20},
                         {.name = "AMOUNT", .type = 'N', .length = 10, .decimals = 2},
                         {.name = "QTY", .type = 'N', .length = 4},
                         {.name = "BORN", .type = 'D'},
                         {.name = "SEEN", .type = 'T'},
                         {.name = "PAID", .type = 'L'},
                         {.name = "CNT", .type = 'I'},
                         {.name = "PRICE", .type = 'Y'},
                         {.name = "RATE", .type = 'B'},
                         {.name = "NOTES", .type = 'M'}});
    const std::vector<Row> rows = {
        {{"NAME", "Anna Berg"},
         {"AMOUNT", 1234.5},
         {"QTY", 42},
         {"BORN", Date{1990, 5, 17}},
         {"SEEN", DateTime{Date{2024, 3, 1}, (13 * 3600 + 45 * 60 + 30) * 1000}},
         {"PAID", true},
         {"CNT", -7},
         {"PRICE", Currency{123456}},
         {"RATE", 0.1},
         {"NOTES", "Allergic to nuts.\r\nPrefers mornings."}},
        {{"NAME", "Max"},
         {"AMOUNT", -0.5},
         {"QTY", -999},
         {"BORN", Date{2000, 2, 29}},
         {"SEEN", DateTime{Date{1999, 12, 31}, 86399000}},
         {"PAID", false},
         {"CNT", std::numeric_limits<int32_t>::min()},
         {"PRICE", Currency{-50000}},
         {"RATE", -1e300},
         {"NOTES", "x"}},
        // Large amounts that a double cannot hold exactly.
        {{"NAME", "Extremes"}, {"CNT", std::numeric_limits<int32_t>::max()}, {"PRICE", Currency{1234567890123456789}}},
    };
    auto writer = open("types");
    for (size_t i = 0; i < rows.size(); ++i) {
        insertRow(*writer, rows[i]);
        EXPECT_EQ(writer->recno(), i + 1);
        EXPECT_EQ(writer->state(), Table::State::Browse);
    }

    auto reader = open("types", Table::Access::ReadOnly);
    EXPECT_EQ(reader->recordCount(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(reader->go(uint32_t(i + 1)));
        for (const auto& [name, value] : rows[i]) {
            Value expected = value;
            if (name == "AMOUNT" || name == "RATE")
                expected = Value(value.asDouble());  // numbers with decimals read back as doubles
            EXPECT_EQ(show(reader->value(name)), show(expected)) << "record " << i + 1 << " " << name;
        }
    }
    // Columns that an insert leaves unset: blank text, no number, no date, no memo.
    EXPECT_EQ(show(reader->value("NAME")), "text:Extremes");
    EXPECT_TRUE(reader->isNull("AMOUNT"));
    EXPECT_TRUE(reader->isNull("BORN"));
    EXPECT_TRUE(reader->isNull("SEEN"));
    EXPECT_TRUE(reader->isNull("PAID"));
    EXPECT_TRUE(reader->isNull("NOTES"));
}

TEST_F(TableWrite, EditDeleteAndRecallChangeTheFileAndMoveTheCursor)
{
    auto table = bookings({"Ada", "Ben", "Cy", "Di"});

    ASSERT_TRUE(table->go(2));
    table->edit();
    EXPECT_EQ(table->state(), Table::State::Edit);
    table->setValue("NAME", "Benedict");
    table->setValue("NOTES", "new notes");
    EXPECT_EQ(table->value("NAME").asString(), "Benedict");  // the pending value
    table->post();
    EXPECT_EQ(table->recno(), 2u);
    EXPECT_EQ(table->value("NOTES").asString(), "new notes");
    auto other = open("bookings", Table::Access::Shared, true);
    ASSERT_TRUE(other->go(2));
    EXPECT_EQ(other->value("NAME").asString(), "Benedict");
    EXPECT_EQ(other->value("NOTES").asString(), "new notes");
    EXPECT_EQ(other->value("AMOUNT").asDouble(), 20.0);

    // Deleting moves on to the next visible row, or to the one before after the last one.
    table->remove();
    EXPECT_EQ(table->recno(), 3u);
    EXPECT_FALSE(table->isDeleted());
    ASSERT_TRUE(table->last());
    table->remove();
    EXPECT_EQ(table->recno(), 3u);
    EXPECT_EQ(visibleNames(*table), (std::vector<std::string>{"Ada", "Cy"}));
    EXPECT_EQ(table->recordCount(), 4u);
    ASSERT_TRUE(other->go(2));
    other->refresh();
    EXPECT_TRUE(other->isDeleted());

    ASSERT_TRUE(table->first());
    table->remove();
    table->remove();
    EXPECT_TRUE(table->isEmpty());
    EXPECT_TRUE(table->bof() && table->eof());

    // With deleted rows shown, a row can be recalled.
    table->setShowDeleted(true);
    ASSERT_TRUE(table->go(2));
    EXPECT_TRUE(table->isDeleted());
    table->recall();
    EXPECT_FALSE(table->isDeleted());
    table->remove();  // with deleted rows shown, the cursor stays on the row
    EXPECT_EQ(table->recno(), 2u);
    EXPECT_TRUE(table->isDeleted());
    table->recall();
    table->setShowDeleted(false);
    EXPECT_EQ(visibleNames(*table), (std::vector<std::string>{"Benedict"}));
    EXPECT_EQ(bt::fileBytes(folder_ / "bookings.dbf")[size_t(table->header().headerLength() + table->header().recordLength())], ' ');
}

TEST_F(TableWrite, CancelLeavesTheFilesAsTheyWere)
{
    auto table = bookings({"Ada", "Ben"});
    const auto dbf = folder_ / "bookings.dbf";
    const auto fpt = folder_ / "bookings.fpt";
    const std::string dbfBefore = bt::fileBytes(dbf);
    const std::string fptBefore = bt::fileBytes(fpt);

    ASSERT_TRUE(table->go(1));
    table->edit();
    table->setValue("NAME", "Changed");
    table->setValue("NOTES", memoText(300));
    table->setValue("PAID", true);
    table->cancel();
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_EQ(table->recno(), 1u);
    EXPECT_EQ(table->value("NAME").asString(), "Ada");
    EXPECT_EQ(table->value("NOTES").asString(), "notes of Ada");

    table->insert();
    EXPECT_EQ(table->state(), Table::State::Insert);
    table->setValue("NAME", "Never");
    table->setValue("NOTES", "never stored");
    table->cancel();
    EXPECT_EQ(table->recno(), 1u);  // back where the cursor was
    EXPECT_EQ(table->value("NAME").asString(), "Ada");
    EXPECT_EQ(table->recordCount(), 2u);

    EXPECT_TRUE(changedOnlyWithin(dbfBefore, bt::fileBytes(dbf), {}));
    EXPECT_TRUE(changedOnlyWithin(fptBefore, bt::fileBytes(fpt), {}));

    // An insert cancelled on an empty table leaves it empty.
    create("empty.dbf", {{.name = "NAME", .type = 'C', .length = 5}});
    auto empty = open("empty");
    empty->insert();
    empty->setValue("NAME", "x");
    empty->cancel();
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(empty->recordCount(), 0u);
}

TEST_F(TableWrite, CursorStatesRefuseOperationsThatDoNotFit)
{
    auto table = bookings({"Ada"});
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { table->setValue("NAME", "x"); }));
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { table->post(); }));
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { table->value("NOSUCH"); }));
    table->edit();
    for (auto* operation : std::initializer_list<void (*)(Table&)>{
             [](Table& t) { t.next(); }, [](Table& t) { t.first(); }, [](Table& t) { t.go(1); },
             [](Table& t) { t.insert(); }, [](Table& t) { t.edit(); }, [](Table& t) { t.remove(); }}) {
        EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { operation(*table); }));
    }
    table->cancel();

    auto readOnly = open("bookings", Table::Access::ReadOnly);
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { readOnly->edit(); }));
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { readOnly->insert(); }));
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { readOnly->remove(); }));

    table->remove();
    EXPECT_TRUE(table->isEmpty());
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { table->edit(); }));
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { table->remove(); }));
}

// --- Navigation ---------------------------------------------------------------------------

TEST_F(TableWrite, NavigationStopsAtTheEndsWithTheirFlags)
{
    auto table = bookings({});
    EXPECT_FALSE(table->first());
    EXPECT_TRUE(table->isEmpty());
    EXPECT_FALSE(table->last());
    EXPECT_FALSE(table->next());
    EXPECT_FALSE(table->prior());
    EXPECT_TRUE(table->bof() && table->eof());
    EXPECT_EQ(table->recno(), 0u);

    for (const char* name : {"Ada", "Ben", "Cy", "Di"})
        insertRow(*table, {{"NAME", name}});
    ASSERT_TRUE(table->go(2));
    table->remove();
    ASSERT_TRUE(table->go(4));
    table->remove();

    ASSERT_TRUE(table->first());
    EXPECT_FALSE(table->bof() || table->eof());
    EXPECT_EQ(table->recno(), 1u);
    EXPECT_FALSE(table->prior());
    EXPECT_TRUE(table->bof());
    EXPECT_FALSE(table->eof());
    EXPECT_EQ(table->recno(), 1u);  // stays on the record it had
    ASSERT_TRUE(table->next());
    EXPECT_EQ(table->recno(), 3u);  // the deleted row is skipped
    EXPECT_FALSE(table->next());
    EXPECT_TRUE(table->eof());
    EXPECT_FALSE(table->bof());
    EXPECT_EQ(table->recno(), 3u);
    EXPECT_EQ(table->value("NAME").asString(), "Cy");
    ASSERT_TRUE(table->last());
    EXPECT_EQ(table->recno(), 3u);
    ASSERT_TRUE(table->prior());
    EXPECT_EQ(table->recno(), 1u);

    table->setShowDeleted(true);
    ASSERT_TRUE(table->last());
    EXPECT_EQ(table->recno(), 4u);
    EXPECT_TRUE(table->isDeleted());
    ASSERT_TRUE(table->prior());
    ASSERT_TRUE(table->prior());
    EXPECT_EQ(table->recno(), 2u);
    EXPECT_EQ(visibleNames(*table), (std::vector<std::string>{"Ada", "Ben", "Cy", "Di"}));

    // Only deleted rows: empty unless they are shown.
    table->setShowDeleted(false);
    ASSERT_TRUE(table->first());
    table->remove();
    table->remove();
    EXPECT_TRUE(table->isEmpty());
    EXPECT_FALSE(table->first());
    EXPECT_FALSE(table->last());
    table->setShowDeleted(true);
    EXPECT_TRUE(table->first());
    EXPECT_FALSE(table->isEmpty());
}

TEST_F(TableWrite, BookmarksAndGoReachTheirRecord)
{
    auto table = bookings({"Ada", "Ben", "Cy", "Di", "Eve"});
    ASSERT_TRUE(table->go(4));
    const Table::Bookmark mark = table->bookmark();
    ASSERT_TRUE(table->first());
    ASSERT_TRUE(table->gotoBookmark(mark));
    EXPECT_EQ(table->recno(), 4u);
    EXPECT_EQ(table->value("NAME").asString(), "Di");

    EXPECT_FALSE(table->go(0));
    EXPECT_FALSE(table->go(6));
    EXPECT_EQ(table->recno(), 4u);

    // Records that another handle appended after this one was opened.
    auto other = open("bookings");
    ASSERT_TRUE(table->last());
    insertRow(*other, {{"NAME", "Fay"}});
    insertRow(*other, {{"NAME", "Gus"}});
    ASSERT_TRUE(table->next());
    EXPECT_EQ(table->value("NAME").asString(), "Fay");
    ASSERT_TRUE(table->go(7));
    EXPECT_EQ(table->value("NAME").asString(), "Gus");
    EXPECT_EQ(table->recordCount(), 7u);
}

// --- Byte-exact edits ---------------------------------------------------------------------

TEST_F(TableWrite, AnEditChangesOnlyTheBytesOfTheColumnsItSets)
{
    // A table that Visual FoxPro wrote. Its index file is not among the fixtures, so the header's
    // index flag is cleared: a free table without an index, as other programs leave many.
    folder_.copyFixtures({"dbase_30.dbf", "dbase_30.fpt"});
    const auto dbf = folder_ / "dbase_30.dbf";
    writeFileBytes(dbf, DbfLayout::kTableFlags,
                   std::string(1, char(bt::fileBytes(dbf)[DbfLayout::kTableFlags] & ~DbfLayout::kFlagStructuralIndex)));
    auto table = open("dbase_30");
    const auto& header = table->header();
    auto columnRange = [&](uint32_t recno, const char* name) {
        const size_t start = header.headerLength() + size_t(recno - 1) * header.recordLength() + table->field(name).offset;
        return ByteRange{start, start + table->field(name).length};
    };

    const std::string before = bt::fileBytes(dbf);
    ASSERT_TRUE(table->go(5));
    table->edit();
    table->setValue("CAPTION", "A new caption");
    table->setValue("ACQVALUE", 12.25);
    table->post();
    EXPECT_TRUE(changedOnlyWithin(before, bt::fileBytes(dbf),
                                  {kLastUpdate, columnRange(5, "CAPTION"), columnRange(5, "ACQVALUE")}));

    // Another handle changes a different column between this edit's start and its post, to a value
    // the record did not hold: a post that wrote back its stale copy would undo it.
    const std::string before2 = bt::fileBytes(dbf);
    ASSERT_TRUE(table->go(7));
    table->edit();
    table->setValue("CABINET", "Cabinet 9");
    auto other = open("dbase_30");
    ASSERT_TRUE(other->go(7));
    other->edit();
    other->setValue("DRAWER", "Drawer 8");
    other->post();
    other->remove();
    table->post();
    const std::string after2 = bt::fileBytes(dbf);
    const size_t flag7 = header.headerLength() + 6u * header.recordLength();
    EXPECT_TRUE(changedOnlyWithin(before2, after2,
                                  {kLastUpdate, {flag7, flag7 + 1}, columnRange(7, "CABINET"), columnRange(7, "DRAWER")}));
    EXPECT_EQ(table->value("CABINET").asString(), "Cabinet 9");
    EXPECT_EQ(table->value("DRAWER").asString(), "Drawer 8");
    EXPECT_TRUE(table->isDeleted());  // the other handle's delete stays

    // A memo edit changes the pointer of that column only, and appends to the memo file.
    const std::string fptBefore = bt::fileBytes(folder_ / "dbase_30.fpt");
    const std::string before3 = bt::fileBytes(dbf);
    ASSERT_TRUE(table->go(1));
    const std::string oldCaption = table->value("CAPTION").asString();
    table->edit();
    table->setValue("DESCRIP", "replaced description");
    table->post();
    EXPECT_TRUE(changedOnlyWithin(before3, bt::fileBytes(dbf), {kLastUpdate, columnRange(1, "DESCRIP")}));
    const std::string fptAfter = bt::fileBytes(folder_ / "dbase_30.fpt");
    EXPECT_TRUE(changedOnlyWithin(fptBefore, fptAfter.substr(0, fptBefore.size()), {kMemoNextFree}));
    EXPECT_EQ(table->value("DESCRIP").asString(), "replaced description");
    EXPECT_EQ(table->value("CAPTION").asString(), oldCaption);
    EXPECT_EQ(verifyTable(dbf), std::vector<std::string>{});
}

TEST_F(TableWrite, EditsOfDifferentNullableColumnsKeepEachOthersNullFlags)
{
    create("people.dbf", {{.name = "NAME", .type = 'C', .length = 10, .nullable = true},
                          {.name = "AMOUNT", .type = 'N', .length = 8, .decimals = 2, .nullable = true},
                          {.name = "BORN", .type = 'D', .nullable = true}});
    auto first = open("people");
    insertRow(*first, {{"NAME", Value::null()}, {"AMOUNT", Value::null()}, {"BORN", Date{1980, 1, 2}}});
    const auto& header = first->header();
    const size_t record = header.headerLength();
    const auto range = [&](const Field& f) { return ByteRange{record + f.offset, record + f.offset + f.length}; };
    const std::string before = bt::fileBytes(folder_ / "people.dbf");

    // One handle gives NAME a value, the other AMOUNT, and a third nulls BORN: all three bits
    // of the one null-flags byte must come out right.
    auto second = open("people");
    auto third = open("people");
    first->edit();
    first->setValue("NAME", "Ada");
    second->edit();
    second->setValue("AMOUNT", 7.5);
    third->edit();
    third->setValue("BORN", Value::null());
    second->post();
    third->post();
    first->post();

    EXPECT_TRUE(changedOnlyWithin(before, bt::fileBytes(folder_ / "people.dbf"),
                                  {kLastUpdate, range(first->field("NAME")), range(first->field("AMOUNT")),
                                   range(first->field("BORN")), range(*header.nullFlags())}));
    auto reader = open("people", Table::Access::ReadOnly);
    EXPECT_EQ(show(reader->value("NAME")), "text:Ada");
    EXPECT_EQ(show(reader->value("AMOUNT")), "double:7.5");
    EXPECT_TRUE(reader->isNull("BORN"));
}

// --- Text ---------------------------------------------------------------------------------

TEST_F(TableWrite, TextIsCutToTheColumnWidthAndNeverWrittenPastIt)
{
    create("short.dbf", {{.name = "CODE", .type = 'C', .length = 5}, {.name = "NEXT", .type = 'C', .length = 3}});
    struct Case {
        const char* given;
        const char* stored;  // the five bytes in the file, Windows-1252
    };
    const Case cases[] = {
        {"abcdefgh", "abcde"},
        {"ab", "ab   "},
        {"ééééééé", "\xE9\xE9\xE9\xE9\xE9"},
        {"abcd€uro", "abcd\x80"},
        {"abcdé€", "abcd\xE9"},
        {"", "     "},
    };
    auto table = open("short");
    for (const auto& c : cases) {
        insertRow(*table, {{"CODE", c.given}, {"NEXT", "xyz"}});
        const std::string file = bt::fileBytes(folder_ / "short.dbf");
        const size_t at = table->header().headerLength() + size_t(table->recno() - 1) * table->header().recordLength();
        EXPECT_EQ(file.substr(at, 9), std::string(" ") + c.stored + "xyz") << c.given;
        EXPECT_EQ(table->value("NEXT").asString(), "xyz");
    }
    // An edit cuts the same way and leaves the neighbour alone.
    ASSERT_TRUE(table->go(2));
    table->edit();
    table->setValue("CODE", "0123456789");
    table->post();
    auto reader = open("short", Table::Access::ReadOnly);
    ASSERT_TRUE(reader->go(2));
    EXPECT_EQ(reader->value("CODE").asString(), "01234");
    EXPECT_EQ(reader->value("NEXT").asString(), "xyz");
    EXPECT_EQ(fs::file_size(folder_ / "short.dbf"), table->header().headerLength() + 6u * table->header().recordLength() + 1);
}

TEST_F(TableWrite, NonAsciiTextRoundTripsThroughWindows1252)
{
    create("names.dbf", {{.name = "NAME", .type = 'C', .length = 30}, {.name = "NOTES", .type = 'M'}});
    auto table = open("names");
    const std::string name = "José Müller zahlt 5 €";
    insertRow(*table, {{"NAME", name}, {"NOTES", "Grüße, " + name}});

    const std::string file = bt::fileBytes(folder_ / "names.dbf");
    const size_t at = table->header().headerLength() + 1;
    EXPECT_EQ(file.substr(at, 21), "Jos\xE9 M\xFCller zahlt 5 \x80");

    auto reader = open("names", Table::Access::ReadOnly);
    ASSERT_TRUE(reader->first());
    EXPECT_EQ(reader->value("NAME").asString(), name);
    EXPECT_EQ(reader->value("NOTES").asString(), "Grüße, " + name);
}

TEST_F(TableWrite, CharactersTheCodePageLacksAreRefusedNeverReplaced)
{
    create("names.dbf", {{.name = "NAME", .type = 'C', .length = 30}, {.name = "NOTES", .type = 'M'}});
    auto table = open("names");
    struct Case {
        const char* column;
        std::string text;
        std::string named;  // the characters the refusal names
    };
    const std::vector<Case> cases = {
        {"NAME", "Zoë Łukasz 王小明", "Ł 王 小 明"},  // ë fits; Ł would become "L" by transliteration
        {"NAME", "Łukasz-O'Brien Łódź", "Ł ź"},         // ó fits
        {"NOTES", "中文 and 中", "中 文"},
        {"NAME", "smile 😀", "😀"},
    };
    for (const auto& c : cases) {
        table->insert();
        try {
            table->setValue(c.column, Value(c.text));
            ADD_FAILURE() << c.text << " was taken";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), EngineError::Kind::InvalidValue);
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("names.dbf"), std::string::npos) << e.what();
        }
        table->cancel();
    }
    EXPECT_EQ(table->recordCount(), 0u) << "nothing was written";
}

// --- Memos --------------------------------------------------------------------------------

TEST_F(TableWrite, MemoValuesOfManySizesReadBackExactly)
{
    // Block size 64, of which a value's first block gives 56 bytes after its 8-byte head.
    create("memos.dbf", {{.name = "N", .type = 'I'}, {.name = "NOTES", .type = 'M'}});
    const std::vector<size_t> sizes = {0, 1, 3, 55, 56, 57, 64, 120, 121, 1000, (1u << 20) + 13};
    auto table = open("memos");
    for (size_t i = 0; i < sizes.size(); ++i)
        insertRow(*table, {{"N", int(i)}, {"NOTES", memoText(sizes[i], char('a' + i))}});

    auto reader = open("memos", Table::Access::ReadOnly);
    for (size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_TRUE(reader->go(uint32_t(i + 1)));
        const Value v = reader->value("NOTES");
        if (sizes[i] == 0) {
            EXPECT_TRUE(v.isNull()) << "an empty memo is stored as no memo";
            continue;
        }
        EXPECT_EQ(v.asString(), memoText(sizes[i], char('a' + i))) << sizes[i] << " bytes";
    }
    EXPECT_EQ(verifyTable(folder_ / "memos.dbf"), std::vector<std::string>{});
}

TEST_F(TableWrite, EditingAMemoNeverDisturbsAnotherRowsMemo)
{
    auto table = bookings({"Ada", "Ben", "Cy"});
    const auto fpt = folder_ / "bookings.fpt";
    for (size_t size : {5000, 10, 0, 300, 64, 2}) {
        const std::string fptBefore = bt::fileBytes(fpt);
        ASSERT_TRUE(table->go(2));
        table->edit();
        table->setValue("NOTES", size == 0 ? Value::null() : Value(memoText(size)));
        table->post();

        auto reader = open("bookings", Table::Access::ReadOnly);
        const std::vector<std::string> expected = {"notes of Ada", size == 0 ? "" : memoText(size), "notes of Cy"};
        for (uint32_t r = 1; r <= 3; ++r) {
            ASSERT_TRUE(reader->go(r));
            EXPECT_EQ(reader->value("NOTES").asString(), expected[r - 1]) << "record " << r << " after a " << size << "-byte edit";
        }
        // Old blocks are never overwritten: only the next-free pointer changes before the old end.
        const std::string fptAfter = bt::fileBytes(fpt);
        ASSERT_GE(fptAfter.size(), fptBefore.size());
        EXPECT_TRUE(changedOnlyWithin(fptBefore, fptAfter.substr(0, fptBefore.size()), {kMemoNextFree}));
    }
    EXPECT_EQ(verifyTable(folder_ / "bookings.dbf"), std::vector<std::string>{});
}

// --- Values that cannot be stored ---------------------------------------------------------

TEST_F(TableWrite, ValuesThatDoNotFitAreRefusedAndCanBeCancelled)
{
    create("strict.dbf", {{.name = "AMOUNT", .type = 'N', .length = 6, .decimals = 2},
                          {.name = "QTY", .type = 'N', .length = 3, .nullable = true},
                          {.name = "BORN", .type = 'D', .nullable = true},
                          {.name = "SEEN", .type = 'T', .nullable = true},
                          {.name = "PAID", .type = 'L', .nullable = true},
                          {.name = "CNT", .type = 'I', .nullable = true},
                          {.name = "PRICE", .type = 'Y', .nullable = true}});
    struct Case {
        const char* field;
        Value value;
    };
    const Case cases[] = {
        {"AMOUNT", 1234.5},             // "1234.50" is seven characters
        {"AMOUNT", 99999},
        {"AMOUNT", "12a"},
        {"AMOUNT", "abc"},
        {"AMOUNT", "1.2.3"},
        {"AMOUNT", std::numeric_limits<double>::infinity()},
        {"AMOUNT", std::nan("")},
        {"AMOUNT", Date{2020, 1, 1}},
        {"QTY", 1000},
        {"QTY", -100},
        {"BORN", Date{2023, 2, 29}},
        {"BORN", Date{2024, 13, 1}},
        {"BORN", "2024-04-31"},
        {"BORN", "yesterday"},
        {"SEEN", DateTime{Date{2023, 2, 30}, 0}},
        {"SEEN", DateTime{Date{2024, 1, 1}, 86400000}},  // 24:00:00
        {"SEEN", "2024-01-01T25:00:00"},
        {"PAID", "maybe"},
        {"CNT", "12x"},
        {"CNT", int64_t(5000000000)},
        {"PRICE", "1.23456"},
        {"PRICE", "ten"},
    };
    auto table = open("strict");
    insertRow(*table, {{"AMOUNT", 1.5}, {"QTY", 7}, {"BORN", Date{2001, 2, 3}}, {"PAID", true}, {"CNT", 9}});
    const std::string before = bt::fileBytes(folder_ / "strict.dbf");

    for (const auto& c : cases) {
        const std::string what = std::string(c.field) + " = " + show(c.value);
        for (bool inserting : {false, true}) {
            ASSERT_TRUE(table->go(1));
            inserting ? table->insert() : table->edit();
            table->setValue("AMOUNT", 2.5);  // a good value pending beside the bad one
            if (std::string(c.field) != "AMOUNT")
                table->setValue(c.field, Value::null());
            const std::string pending = show(table->value(c.field));
            try {
                table->setValue(c.field, c.value);
                table->post();
                ADD_FAILURE() << what << " was stored";
            } catch (const EngineError& e) {
                EXPECT_EQ(e.kind(), EngineError::Kind::InvalidValue) << what << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
                EXPECT_EQ(e.file(), table->path()) << e.what();
            }
            EXPECT_NE(table->state(), Table::State::Browse) << what;
            // The refused value left the pending one as it was.
            EXPECT_EQ(show(table->value(c.field)), pending) << what;
            table->cancel();
            EXPECT_EQ(table->recno(), 1u);
            EXPECT_EQ(table->value("AMOUNT").asDouble(), 1.5);
            EXPECT_TRUE(changedOnlyWithin(before, bt::fileBytes(folder_ / "strict.dbf"), {})) << what;
        }
    }
}

TEST_F(TableWrite, APostThatFailsKeepsThePendingChangeToRetryOrCancel)
{
    auto table = bookings({"Ada"});
    const std::string before = bt::fileBytes(folder_ / "bookings.dbf");
    const ShortPatience shortPatience;

    // Another handle holds the record's lock.
    PosixFile holder(folder_ / "bookings.dbf", PosixFile::Mode::ReadWrite);
    const LockLayout layout{false, table->header().headerLength(), table->header().recordLength()};
    ASSERT_TRUE(acquireLock(holder, layout.recordLockOffset(1), 1, LockType::Exclusive, std::chrono::milliseconds(0)));
    table->edit();
    table->setValue("NAME", "Locked out");
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::Locked, [&] { table->post(); }));
    EXPECT_EQ(table->state(), Table::State::Edit);
    EXPECT_EQ(table->value("NAME").asString(), "Locked out");
    EXPECT_TRUE(changedOnlyWithin(before, bt::fileBytes(folder_ / "bookings.dbf"), {}));
    table->cancel();
    EXPECT_EQ(table->value("NAME").asString(), "Ada");

    table->edit();
    table->setValue("NAME", "Second try");
    EXPECT_THROW(table->post(), EngineError);
    releaseLock(holder, layout.recordLockOffset(1), 1);
    table->post();
    EXPECT_EQ(open("bookings")->value("NAME").asString(), "Second try");
}

TEST_F(TableWrite, AChangeUnderLockStartsFromTheRecordAsStoredAndRunsNotAtAllWhileLocked)
{
    auto table = bookings({"Ada"});
    // Another workstation changed the row since this handle read it.
    {
        auto other = open("bookings");
        other->edit();
        other->setValue("NAME", "Bea");
        other->post();
    }
    ASSERT_EQ(table->value("NAME").asString(), "Ada");
    table->changeUnderLock([&] { table->setValue("NAME", table->value("NAME").asString() + " and Cy"); });
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_EQ(open("bookings")->value("NAME").asString(), "Bea and Cy");

    const ShortPatience shortPatience;
    PosixFile holder(folder_ / "bookings.dbf", PosixFile::Mode::ReadWrite);
    const LockLayout layout{false, table->header().headerLength(), table->header().recordLength()};
    ASSERT_TRUE(acquireLock(holder, layout.recordLockOffset(1), 1, LockType::Exclusive, std::chrono::milliseconds(0)));
    const std::string before = bt::fileBytes(folder_ / "bookings.dbf");
    bool ran = false;
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::Locked, [&] { table->changeUnderLock([&] { ran = true; }); }));
    EXPECT_FALSE(ran) << "nothing is read or set before the lock is held";
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_EQ(bt::fileBytes(folder_ / "bookings.dbf"), before);
    releaseLock(holder, layout.recordLockOffset(1), 1);
}

// --- Auto-increment and nullable columns --------------------------------------------------

TEST_F(TableWrite, AutoIncrementColumnsAreNumberedOnInsertAndCannotBeSet)
{
    create("numbered.dbf", {{.name = "ID", .type = 'I', .autoIncrement = true, .autoIncrementNext = 100, .autoIncrementStep = 5},
                            {.name = "NAME", .type = 'C', .length = 10}});
    auto first = open("numbered");
    auto second = open("numbered");  // opened before any insert: must not reuse a number
    insertRow(*first, {{"NAME", "a"}});
    EXPECT_EQ(first->value("ID").asInt(), 100);
    insertRow(*second, {{"NAME", "b"}});
    EXPECT_EQ(second->value("ID").asInt(), 105);

    // A cancelled insert takes no number.
    first->insert();
    first->setValue("NAME", "never");
    first->cancel();
    insertRow(*first, {{"NAME", "c"}});
    EXPECT_EQ(first->value("ID").asInt(), 110);

    first->insert();
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidValue, [&] { first->setValue("ID", 1); }));
    first->cancel();
    first->edit();
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidValue, [&] { first->setValue("ID", 1); }));
    first->cancel();

    // The next value and the step stay in the field descriptor, where other programs find them.
    auto reader = open("numbered", Table::Access::ReadOnly);
    const Field& id = reader->field("ID");
    EXPECT_TRUE(id.isAutoIncrement());
    EXPECT_EQ(reader->header().autoIncrementNext(id), 115u);
    EXPECT_EQ(reader->header().autoIncrementStep(id), 5);
    std::vector<int64_t> ids;
    for (bool more = reader->first(); more; more = reader->next())
        ids.push_back(reader->value("ID").asInt());
    EXPECT_EQ(ids, (std::vector<int64_t>{100, 105, 110}));
}

TEST_F(TableWrite, NullableColumnsHoldNullAndOthersHoldBlanks)
{
    create("nulls.dbf", {{.name = "NAME", .type = 'C', .length = 10, .nullable = true},
                         {.name = "AMOUNT", .type = 'N', .length = 8, .decimals = 2, .nullable = true},
                         {.name = "BORN", .type = 'D', .nullable = true},
                         {.name = "PAID", .type = 'L', .nullable = true},
                         {.name = "CNT", .type = 'I', .nullable = true},
                         {.name = "NOTES", .type = 'M', .nullable = true},
                         {.name = "CODE", .type = 'C', .length = 5},
                         {.name = "PLAIN", .type = 'I'}});
    const std::vector<std::string> nullable = {"NAME", "AMOUNT", "BORN", "PAID", "CNT", "NOTES"};
    auto table = open("nulls");
    table->insert();
    for (const auto& name : nullable)
        table->setValue(name, Value::null());
    table->setValue("CODE", Value::null());
    table->setValue("PLAIN", Value::null());
    table->post();
    insertRow(*table, {{"NAME", "Ada"}, {"AMOUNT", 0}, {"BORN", Date{1970, 1, 1}}, {"PAID", false},
                       {"CNT", 0}, {"NOTES", "n"}, {"CODE", "c"}, {"PLAIN", 3}});

    auto reader = open("nulls", Table::Access::ReadOnly);
    ASSERT_TRUE(reader->go(1));
    for (const auto& name : nullable)
        EXPECT_TRUE(reader->isNull(name)) << name;
    // Columns that cannot be null take their blank value.
    EXPECT_EQ(show(reader->value("CODE")), "text:");
    EXPECT_EQ(show(reader->value("PLAIN")), "integer:0");
    ASSERT_TRUE(reader->go(2));
    for (const auto& name : nullable)
        EXPECT_FALSE(reader->isNull(name)) << name;
    EXPECT_EQ(show(reader->value("CNT")), "integer:0");
    EXPECT_EQ(show(reader->value("PAID")), "logical:false");

    // Null to value and value to null by edits.
    ASSERT_TRUE(table->go(1));
    table->edit();
    table->setValue("CNT", 4);
    table->setValue("NOTES", "now set");
    table->post();
    ASSERT_TRUE(table->go(2));
    table->edit();
    table->setValue("NAME", Value::null());
    table->setValue("NOTES", Value::null());
    table->post();
    reader = open("nulls", Table::Access::ReadOnly);
    ASSERT_TRUE(reader->go(1));
    EXPECT_EQ(show(reader->value("CNT")), "integer:4");
    EXPECT_EQ(show(reader->value("NOTES")), "text:now set");
    EXPECT_TRUE(reader->isNull("NAME"));
    EXPECT_TRUE(reader->isNull("AMOUNT"));
    ASSERT_TRUE(reader->go(2));
    EXPECT_TRUE(reader->isNull("NAME"));
    EXPECT_TRUE(reader->isNull("NOTES"));
    EXPECT_EQ(show(reader->value("AMOUNT")), "double:0");
    EXPECT_EQ(show(reader->value("CODE")), "text:c");
}

// --- Files ----------------------------------------------------------------------------------

TEST_F(TableWrite, TablesAndMemoFilesAreFoundInAnyLetterCase)
{
    create("Clients.DBF", {{.name = "NAME", .type = 'C', .length = 10}, {.name = "NOTES", .type = 'M'}});
    ASSERT_TRUE(fs::exists(folder_ / "Clients.FPT"));
    fs::rename(folder_ / "Clients.FPT", folder_ / "CLIENTS.FPT");

    auto table = open("clients");
    EXPECT_EQ(table->path().filename(), "Clients.DBF");
    ASSERT_NE(table->memoFile(), nullptr);
    EXPECT_EQ(table->memoFile()->path().filename(), "CLIENTS.FPT");
    insertRow(*table, {{"NAME", "Ada"}, {"NOTES", "found"}});
    auto other = open("CLIENTS.dbf", Table::Access::ReadOnly);
    EXPECT_EQ(other->value("NOTES").asString(), "found");
    // No second table or memo file of another letter case appeared.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);

    table.reset();
    other.reset();
    fs::remove(folder_ / "CLIENTS.FPT");
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::NotFound, [&] { open("clients"); }));
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::NotFound, [&] { open("nosuch"); }));
}

TEST_F(TableWrite, ExclusiveUseExcludesEveryOtherHandle)
{
    bookings({"Ada"});  // leaves no handle open
    for (auto access : {Table::Access::Shared, Table::Access::ReadOnly}) {
        auto other = open("bookings", access);
        EXPECT_TRUE(throwsEngineError(EngineError::Kind::Locked, [&] { open("bookings", Table::Access::Exclusive); }));
        // The refused attempt took nothing from the handle that is open.
        EXPECT_TRUE(throwsEngineError(EngineError::Kind::Locked, [&] { open("bookings", Table::Access::Exclusive); }));
    }
    {
        auto exclusive = open("bookings", Table::Access::Exclusive);
        EXPECT_TRUE(throwsEngineError(EngineError::Kind::Locked, [&] { open("bookings"); }));
        EXPECT_TRUE(throwsEngineError(EngineError::Kind::Locked, [&] { open("bookings", Table::Access::ReadOnly); }));
        EXPECT_TRUE(throwsEngineError(EngineError::Kind::Locked, [&] { open("bookings", Table::Access::Exclusive); }));
        // The exclusive handle itself writes as usual.
        insertRow(*exclusive, {{"NAME", "Ben"}});
        EXPECT_EQ(exclusive->recordCount(), 2u);
    }
    EXPECT_NO_THROW(open("bookings"));
}

// --- Pack ---------------------------------------------------------------------------------

TEST_F(TableWrite, PackRemovesDeletedRowsAndCompactsTheMemoFile)
{
    create("pack.dbf", {{.name = "ID", .type = 'I', .autoIncrement = true},
                        {.name = "NAME", .type = 'C', .length = 10},
                        {.name = "NOTES", .type = 'M'},
                        {.name = "MORE", .type = 'M'}});
    struct Kept {
        std::string name;
        std::string notes;
        std::string more;
    };
    std::vector<Kept> kept;
    {
        auto table = open("pack");
        for (int i = 0; i < 12; ++i) {
            const size_t size = size_t(i) * size_t(i) * 97 % 3000;
            insertRow(*table, {{"NAME", "row" + std::to_string(i)}, {"NOTES", memoText(size, char('a' + i))},
                               {"MORE", i % 3 == 0 ? Value::null() : Value(memoText(size_t(i) * 10, 'z'))}});
            // Rewritten memos leave unused blocks behind.
            table->edit();
            table->setValue("NOTES", memoText(size + 1, char('a' + i)));
            table->post();
            if (i % 4 == 1) {
                table->remove();
                continue;
            }
            kept.push_back({"row" + std::to_string(i), memoText(size + 1, char('a' + i)),
                            i % 3 == 0 ? std::string() : memoText(size_t(i) * 10, 'z')});
        }
        EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { table->pack(); }));
    }
    const auto fptSizeBefore = fs::file_size(folder_ / "pack.fpt");

    auto table = open("pack", Table::Access::Exclusive);
    table->edit();
    EXPECT_TRUE(throwsEngineError(EngineError::Kind::InvalidUse, [&] { table->pack(); }));
    table->cancel();
    table->pack();

    EXPECT_EQ(table->recordCount(), kept.size());
    EXPECT_EQ(fs::file_size(folder_ / "pack.dbf"),
              table->header().headerLength() + kept.size() * table->header().recordLength() + 1);
    // The memo file holds exactly the kept values, each in whole blocks after the header.
    uint64_t expectedMemoSize = FptLayout::kHeaderSize;
    for (const auto& k : kept)
        for (const auto* memo : {&k.notes, &k.more})
            if (!memo->empty())
                expectedMemoSize += (FptLayout::kValueHeadSize + memo->size() + 63) / 64 * 64;
    EXPECT_EQ(fs::file_size(folder_ / "pack.fpt"), expectedMemoSize);
    EXPECT_LT(expectedMemoSize, fptSizeBefore);
    EXPECT_EQ(uint64_t(table->memoFile()->nextFreeBlock()) * 64, expectedMemoSize);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);

    size_t i = 0;
    for (bool more = table->first(); more; more = table->next(), ++i) {
        ASSERT_LT(i, kept.size());
        EXPECT_FALSE(table->isDeleted());
        EXPECT_EQ(table->value("NAME").asString(), kept[i].name);
        EXPECT_EQ(table->value("NOTES").asString(), kept[i].notes) << kept[i].name;
        EXPECT_EQ(table->value("MORE").asString(), kept[i].more) << kept[i].name;
    }
    EXPECT_EQ(i, kept.size());

    // The table stays usable, with its numbering where it was.
    insertRow(*table, {{"NAME", "after"}, {"NOTES", "after pack"}});
    EXPECT_EQ(table->value("ID").asInt(), 13);
    table.reset();
    EXPECT_EQ(verifyTable(folder_ / "pack.dbf"), std::vector<std::string>{});
    auto reader = open("pack", Table::Access::ReadOnly);
    ASSERT_TRUE(reader->last());
    EXPECT_EQ(reader->value("NOTES").asString(), "after pack");
}

}  // namespace
