// The stock line and group rules without a screen, on the demo folder, through the one result
// of every write: the refusals of a line and of a group in their order with the field each puts
// the focus on, the checks of a sale's percentage and period, the group use by materials, what
// the group panel shows of a stored group, the rows the writes leave (read back with
// python3-dbf), and the engine's own words when a table refuses (another workstation using it
// exclusively or holding a lock, a file the system will not let this program write), a line or
// group deleted or changed meanwhile. Nothing is written on any refusal or failure.

#include "stock/StockTablesSupport.h"

#include "data/DemoFolder.h"
#include "data/StockTables.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/StockDeletions.h"
#include "stock/model/StockGroupEntry.h"
#include "stock/model/StockLineEntry.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/WriteResults.h"

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using namespace brevant;
using namespace brevant::stock;
namespace bt = brevant::test;

namespace {

class StockEntryTest : public bt::StockTablesTest {
public:
    engine::SqlDatabase& folderSql()
    {
        if (!sql)
            sql = std::make_unique<engine::SqlDatabase>(dataFolder());
        return *sql;
    }
    // Company 1's line of that code as the maintenance screen shows it.
    data::ListedRecord shownLine(const QString& code)
    {
        const bt::StoredRow row = storedLine(1, code);
        return {uint32_t(row.recno), {{"COYCODE", engine::Value(1)}, {"CNTRLCODE", engine::Value(code.toStdString())}}};
    }
    // Company 1's group of a line as the group grid lists it.
    data::ListedRecord listedGroup(const QString& line, const QString& code)
    {
        const bt::StoredRow row = storedGroup(1, line, code);
        return {uint32_t(row.recno),
                {{"COYCODE", engine::Value(1)},
                 {"CNTRLCODE", engine::Value(line.toStdString())},
                 {"STKGRP", engine::Value(code.toStdString())}}};
    }
    StockGroupEntry onSale(const QString& percent, const QDate& start, const QDate& end)
    {
        StockGroupEntry entry = newStockGroupEntry(bt::kStockToday);
        entry.code = "SALE";
        entry.onSale = true;
        entry.percent = percent;
        entry.saleStart = start;
        entry.saleEnd = end;
        return entry;
    }
    std::unique_ptr<engine::SqlDatabase> sql;
};

TEST_F(StockEntryTest, ALineCodeIsRequiredAndUniqueWithinTheCompanyByLetterCase)
{
    struct Case {
        const char* code;
        bool adding;
        std::optional<QString> refusal;
    };
    const Case cases[] = {
        {"", true, kNeedLineCode},
        {"   ", true, kNeedLineCode},
        {"", false, kNeedLineCode},
        {"HAIR", true, kDuplicateLine},
        {" HAIR ", true, kDuplicateLine},  // compared without surrounding blanks
        {"hair", true, std::nullopt},      // another letter case is another line
        {"HAIRS", true, std::nullopt},
        {"GROOM", true, std::nullopt},     // company 2's line
        {"HAIR", false, std::nullopt},     // an edit keeps its code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto refusal = checkStockLineEntry(folderSql(), 1, {QString::fromLatin1(c.code), "Beer"}, c.adding);
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (refusal) {
            EXPECT_TRUE(refusal->isRefused());
            EXPECT_EQ(refusal->message(), *c.refusal);
            EXPECT_EQ(refusal->focus(), LineField::Code);
        }
    }
}

TEST_F(StockEntryTest, AGroupCodeIsUniqueWithinItsLineExactly)
{
    addLine(2, "HAIR", "Company 2's hair line");
    addGroup(2, "HAIR", "MANE");
    struct Case {
        const char* line;
        const char* code;
        bool adding;
        bool duplicate;
    };
    const Case cases[] = {
        {"HAIR", "SHAMPOO", true, true},
        {"HAIR", "TOOLS", true, true},       // also a group of NAIL
        {"NAIL", "TOOLS", true, true},
        {"HAIR", "shampoo", true, false},    // letter case counts
        {"HAIR", " SHAMPOO", true, false},   // a leading blank is part of the code
        {"HAIR", "POLISH", true, false},     // NAIL's group, not HAIR's
        {"HAIR", "MANE", true, false},       // company 2's HAIR line
        {"HAIR", "", true, false},           // no field is required
        {"HAIR", "SHAMPOO", false, false},   // an edit keeps its code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + "/" + c.code);
        StockGroupEntry entry = newStockGroupEntry(bt::kStockToday);
        entry.code = QString::fromLatin1(c.code);
        const auto refusal = checkStockGroupEntry(folderSql(), {QString::fromLatin1(c.line), 1}, entry, c.adding);
        EXPECT_EQ(refusal ? std::optional(refusal->message()) : std::nullopt,
                  c.duplicate ? std::optional<QString>(kDuplicateGroup) : std::nullopt);
        if (refusal) {
            EXPECT_EQ(refusal->focus(), GroupField::Code);
        }
    }
}

TEST_F(StockEntryTest, ASalesPercentageLiesFrom0To100AndItsPeriodEndsNoEarlierThanItStarts)
{
    const QDate start(2026, 12, 20), end(2026, 12, 27);
    struct Case {
        const char* name;
        StockGroupEntry entry;
        std::optional<QString> message;
        QString cause;
        std::optional<GroupField> focus;
    };
    StockGroupEntry notOnSale = onSale("150", end, start);
    notOnSale.onSale = false;
    const Case cases[] = {
        {"0 %", onSale("0", start, end), {}, {}, {}},
        {"100 %", onSale("100", start, end), {}, {}, {}},
        {"12.5 %, a one-day sale", onSale("12.5", start, start), {}, {}, {}},
        {"below 0", onSale("-1", start, end), "Percent must be a percentage from 0 to 100.", {}, GroupField::Percent},
        {"above 100", onSale("100.01", start, end), "Percent must be a percentage from 0 to 100.", {},
         GroupField::Percent},
        {"letters", onSale("abc", start, end), kGroupNotSaved, "Percent must be a number.", GroupField::Percent},
        {"nothing typed", onSale("", start, end), kGroupNotSaved, "Percent must be a number.", GroupField::Percent},
        {"ends before it starts", onSale("10", end, start),
         "The last day of the sale must not be before the first day of the sale.", {}, GroupField::SaleEnd},
        {"the percentage first", onSale("101", end, start), "Percent must be a percentage from 0 to 100.", {},
         GroupField::Percent},
        {"not on sale: the hidden fields are stored as they stand", notOnSale, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = checkStockGroupEntry(folderSql(), {"HAIR", 1}, c.entry, true);
        ASSERT_EQ(refusal.has_value(), c.message.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->message(), *c.message);
        EXPECT_EQ(refusal->cause(), c.cause);
        EXPECT_EQ(refusal->focus(), c.focus);
        // The write refuses the same and writes nothing.
        const size_t before = storedGroups().size();
        const GroupWrite added = addStockGroup(dataFolder(), {"HAIR", 1}, c.entry);
        EXPECT_TRUE(added.isRefused());
        EXPECT_EQ(added.message(), *c.message);
        EXPECT_EQ(storedGroups().size(), before);
    }
}

TEST_F(StockEntryTest, AGroupIsInUseWhenAnyMaterialOfTheCompanyNamesItsCode)
{
    addGroup(1, "SALON", "POLISH");  // the code of NAIL's group, used by a NAIL material
    addGroup(1, "SALON", "BEARD");   // used by a material of company 2 only
    addGroup(1, "SALON", "GIFTS");
    addMaterial(1, "NAIL", "gifts", "LOWER-CASE-GROUP");
    struct Case {
        const char* group;
        bool used;
    };
    for (const Case& c : {Case{"SHAMPOO", true}, Case{"POLISH", true}, Case{"TOOLS", true}, Case{"BEARD", false},
                          Case{"GIFTS", false}, Case{"shampoo", false}, Case{"", false}})
        EXPECT_EQ(CheckGrpUse(folderSql(), 1, QString::fromLatin1(c.group)), c.used) << c.group;
    EXPECT_TRUE(CheckGrpUse(folderSql(), 2, "BEARD"));

    for (const char* line : {"HAIR", "NAIL", "SALON"})
        EXPECT_TRUE(lineHasGroups(folderSql(), 1, line)) << line;
    addLine(1, "EMPTY", "No groups yet");
    EXPECT_FALSE(lineHasGroups(folderSql(), 1, "EMPTY"));
    EXPECT_FALSE(lineHasGroups(folderSql(), 1, "GROOM"));  // company 2's line
    EXPECT_FALSE(lineHasGroups(folderSql(), 1, "hair"));
}

TEST_F(StockEntryTest, ShowingAStoredGroupChangesTheSaleFieldsOnlyForAGroupOnSale)
{
    StockGroupEntry shownBefore = newStockGroupEntry(bt::kStockToday);
    shownBefore.percent = "15.00";
    const QDate start(2026, 1, 1), end(2026, 1, 31);
    struct Case {
        int onSale;
        const char* taxFlag;
        QString percent;
        QDate start, end;
        bool salesTax;
    };
    const Case cases[] = {
        {1, "YES", "12.50", start, end, true},
        {0, "YES", "15.00", bt::kStockToday, bt::kStockToday.addDays(30), true},  // as shown before
        {0, "", "15.00", bt::kStockToday, bt::kStockToday.addDays(30), true},     // empty reads as enabled
        {1, "NO", "12.50", start, end, false},
        {1, "X", "12.50", start, end, true},                                      // anything but NO
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.onSale) + c.taxFlag);
        const StockGroupEntry shown =
            shownStockGroup({.code = "G", .description = "D", .salesTaxFlag = QString::fromLatin1(c.taxFlag),
                             .onSale = c.onSale, .percent = 12.5, .saleStart = start, .saleEnd = end},
                            shownBefore);
        EXPECT_EQ(shown.code, "G");
        EXPECT_EQ(shown.description, "D");
        EXPECT_EQ(shown.onSale, c.onSale == 1);
        EXPECT_EQ(shown.percent, c.percent);
        EXPECT_EQ(shown.saleStart, c.start);
        EXPECT_EQ(shown.saleEnd, c.end);
        EXPECT_EQ(shown.salesTax, c.salesTax);
    }

    // A new group's panel, and the sale a ticked box proposes.
    StockGroupEntry fresh = newStockGroupEntry(bt::kStockToday);
    EXPECT_TRUE(fresh.code.isEmpty() && fresh.description.isEmpty() && !fresh.onSale && fresh.salesTax);
    EXPECT_EQ(fresh.percent, "00");
    EXPECT_EQ(fresh.saleEnd, QDate(2027, 1, 15));
    proposeSale(fresh, bt::kStockToday);
    EXPECT_EQ(fresh.saleStart, bt::kStockToday);
    EXPECT_EQ(fresh.saleEnd, QDate(2026, 12, 23));
}

TEST_F(StockEntryTest, ANewLineWritesEveryColumnButTheLinkCodeAndAnEditOnlyTheDescription)
{
    const LineWrite added = addStockLine(dataFolder(), 1, {" BEER ", "Craft beer"});
    ASSERT_TRUE(added.isWritten()) << added.text().toStdString();
    const bt::StoredRow written = storedLine(1, "BEER");
    EXPECT_EQ(uint32_t(written.recno), added.record());
    EXPECT_EQ(written.values["STKCOY"].toString(), "BEER-1");
    EXPECT_EQ(written.values["STKDESC"].toString(), "Craft beer");
    EXPECT_EQ(written.values["LINKCODE"].toString(), "");

    const uint32_t linked = addLine(1, "WINE", "Wine", "EXT-0042");
    const bt::StoredRow before = storedLines()[linked - 1];
    const LineWrite changed = changeStockLine(dataFolder(), {"IGNORED", "Wines and spirits"}, shownLine("WINE"));
    ASSERT_TRUE(changed.isWritten()) << changed.text().toStdString();
    EXPECT_EQ(changed.record(), linked);
    const bt::StoredRow after = storedLines()[linked - 1];
    EXPECT_EQ(after.values["STKDESC"].toString(), "Wines and spirits");
    for (const char* column : {"COYCODE", "LINKCODE", "CNTRLCODE", "STKCOY"})
        EXPECT_EQ(after.bytes[column], before.bytes[column]) << column;
}

TEST_F(StockEntryTest, AGroupWritesEveryColumnItOwnsAndNothingWhenThePercentageIsNoNumber)
{
    const size_t rowsBefore = storedGroups().size();
    struct Case {
        const char* percent;
        std::optional<double> stored;
    };
    for (const Case& c : {Case{"abc", std::nullopt}, Case{"", std::nullopt}, Case{"12.5", 12.5}}) {
        SCOPED_TRACE(c.percent);
        StockGroupEntry entry{.code = "ALE",
                              .description = "Pale ales",
                              .onSale = true,
                              .percent = QString::fromLatin1(c.percent),
                              .saleStart = QDate(2026, 12, 20),
                              .saleEnd = QDate(2026, 12, 27),
                              .salesTax = false};
        EXPECT_EQ(addStockGroup(dataFolder(), {"BEER", 1}, entry).isWritten(), c.stored.has_value());
        EXPECT_EQ(storedGroups().size(), rowsBefore + (c.stored ? 1 : 0));
    }
    const bt::StoredRow row = storedGroup(1, "BEER", "ALE");
    EXPECT_EQ(row.values["COYCODE"].toInt(), 1);
    EXPECT_EQ(row.values["STKCOY"].toString(), "BEER-1");
    EXPECT_EQ(row.values["GRPDESC"].toString(), "Pale ales");
    EXPECT_EQ(row.values["GRPSALE"].toInt(), 1);
    EXPECT_DOUBLE_EQ(row.values["GRPPERCENT"].toDouble(), 12.5);
    EXPECT_EQ(row.values["SALESTART"].toString(), "2026-12-20");
    EXPECT_EQ(row.values["SALEEND"].toString(), "2026-12-27");
    EXPECT_EQ(row.values["STKSUBGRP"].toString(), "NO");
    EXPECT_EQ(row.values["LINKCODE"].toString(), "");

    // An edit of a group another program linked keeps the link and the line.
    const uint32_t linked = addGroup(1, "BEER", "STOUT", "EXT-7");
    const bt::StoredRow before = storedGroups()[linked - 1];
    StockGroupEntry edited = newStockGroupEntry(bt::kStockToday);
    edited.code = "STOUT";
    edited.description = "Stouts and porters";
    const GroupWrite changed = changeStockGroup(dataFolder(), {"BEER", 1}, edited, listedGroup("BEER", "STOUT"));
    ASSERT_TRUE(changed.isWritten()) << changed.text().toStdString();
    EXPECT_EQ(changed.record(), linked);
    const bt::StoredRow after = storedGroups()[linked - 1];
    EXPECT_EQ(after.values["GRPDESC"].toString(), "Stouts and porters");
    EXPECT_EQ(after.values["GRPSALE"].toInt(), 0);
    EXPECT_DOUBLE_EQ(after.values["GRPPERCENT"].toDouble(), 0.0);
    EXPECT_EQ(after.values["STKSUBGRP"].toString(), "YES");
    for (const char* column : {"COYCODE", "LINKCODE", "CNTRLCODE", "STKCOY"})
        EXPECT_EQ(after.bytes[column], before.bytes[column]) << column;
}

TEST_F(StockEntryTest, ALineAndAGroupAreDeletedOnlyWhenNothingNeedsThem)
{
    addLine(1, "EMPTY", "No groups yet");
    addGroup(1, "SALON", "GIFTS");
    const Deletion line = deleteStockLine(dataFolder(), 1, shownLine("EMPTY"));
    ASSERT_TRUE(line.isWritten()) << line.text().toStdString();
    const Deletion group = deleteStockGroup(dataFolder(), 1, listedGroup("SALON", "GIFTS"));
    ASSERT_TRUE(group.isWritten()) << group.text().toStdString();
    for (const bt::StoredRow& row : storedLines())
        EXPECT_EQ(row.deleted, row.values["CNTRLCODE"].toString() == "EMPTY") << row.recno;
    for (const bt::StoredRow& row : storedGroups())
        EXPECT_EQ(row.deleted, row.values["STKGRP"].toString() == "GIFTS") << row.recno;
}

// --- Every refusal and failure ----------------------------------------------------------------

const QString kLinesHeld = "Another workstation is using StkLine.dbf at the moment.  Try again in a moment.";
const QString kGroupsHeld = "Another workstation is using StckGrp.dbf at the moment.  Try again in a moment.";
const QString kLinesReadOnly =
    "StkLine.dbf: cannot open: Permission denied (the system could not read or write the file)";
const QString kGroupsReadOnly =
    "StckGrp.dbf: cannot open: Permission denied (the system could not read or write the file)";

TEST_F(StockEntryTest, EveryRefusalAndFailureOfALineOrGroupSaysWhyAndWritesNothing)
{
    using Obstacle = std::function<std::shared_ptr<void>(StockEntryTest&)>;
    const Obstacle none = [](StockEntryTest&) { return std::shared_ptr<void>(); };
    const auto heldExclusively = [](const char* table) {
        return Obstacle([table](StockEntryTest& t) {
            return std::make_shared<bt::TableHolder>(t.dataFolder(), table, bt::TableHolder::Use::Exclusive);
        });
    };
    const auto headerLocked = [](const char* file) {
        return Obstacle([file](StockEntryTest& t) {
            return std::make_shared<bt::LockHolder>(t.dataFolder(), file, bt::LockHolder::headerLock());
        });
    };
    const auto readOnly = [](const char* file) {
        return Obstacle([file](StockEntryTest& t) { return std::make_shared<bt::ReadOnlyFile>(t.dataFolder() / file); });
    };
    const Obstacle nailLocked = [](StockEntryTest& t) {
        const uint32_t recno = t.storedLine(1, "NAIL").recno;
        return std::make_shared<bt::LockHolder>(
            t.dataFolder(), data::stkline::kFile,
            bt::LockHolder::recordLock(t.dataFolder(), data::stkline::kTable, recno));
    };
    const Obstacle emptyLocked = [](StockEntryTest& t) {
        const uint32_t recno = t.storedLine(1, "EMPTY").recno;
        return std::make_shared<bt::LockHolder>(
            t.dataFolder(), data::stkline::kFile,
            bt::LockHolder::recordLock(t.dataFolder(), data::stkline::kTable, recno));
    };
    const Obstacle stylingLocked = [](StockEntryTest& t) {
        const uint32_t recno = t.storedGroup(1, "HAIR", "STYLING").recno;
        return std::make_shared<bt::LockHolder>(
            t.dataFolder(), data::stckgrp::kFile,
            bt::LockHolder::recordLock(t.dataFolder(), data::stckgrp::kTable, recno));
    };
    // What another workstation does between the list and the change.
    const auto changedMeanwhile = [](const char* table, const char* column, const char* value) {
        return Obstacle([=](StockEntryTest& t) {
            const uint32_t recno = std::string(table) == data::stkline::kTable ? t.storedLine(1, "NAIL").recno
                                                                               : t.storedGroup(1, "HAIR", "STYLING").recno;
            auto rows = engine::Table::open(t.dataFolder(), table);
            rows->go(recno);
            if (column) {
                rows->edit();
                rows->setValue(column, engine::Value(value));
                rows->post();
            } else {
                rows->remove();
            }
            return std::shared_ptr<void>();
        });
    };

    // Each write answers as a result without a field of its own, its field compared apart.
    struct Answer {
        core::WriteResult<core::NoField> result = core::WriteResult<core::NoField>::written();
        std::optional<int> focus;
    };
    using Write = std::function<Answer(StockEntryTest&, const data::ListedRecord& nail,
                                       const data::ListedRecord& styling)>;
    const auto answer = [](const auto& result) {
        return Answer{core::WriteResult<core::NoField>::from(result),
                      result.focus() ? std::optional<int>(int(*result.focus())) : std::nullopt};
    };
    const Write addBeerLine = [answer](StockEntryTest& t, auto&, auto&) {
        return answer(addStockLine(t.dataFolder(), 1, {"BEER", "Craft beer"}));
    };
    const Write addDuplicateLine = [answer](StockEntryTest& t, auto&, auto&) {
        return answer(addStockLine(t.dataFolder(), 1, {"NAIL", "Again"}));
    };
    const Write changeNail = [answer](StockEntryTest& t, const data::ListedRecord& nail, auto&) {
        return answer(changeStockLine(t.dataFolder(), {"NAIL", "Nail art"}, nail));
    };
    const Write changeNothingShown = [answer](StockEntryTest& t, auto&, auto&) {
        return answer(changeStockLine(t.dataFolder(), {"NAIL", "Nail art"}, std::nullopt));
    };
    const Write deleteNail = [answer](StockEntryTest& t, const data::ListedRecord& nail, auto&) {
        return answer(deleteStockLine(t.dataFolder(), 1, nail));
    };
    const Write deleteEmptyLine = [answer](StockEntryTest& t, auto&, auto&) {
        const bt::StoredRow row = t.storedLine(1, "EMPTY");
        return answer(deleteStockLine(
            t.dataFolder(), 1,
            data::ListedRecord{uint32_t(row.recno), {{"COYCODE", engine::Value(1)}, {"CNTRLCODE", engine::Value("EMPTY")}}}));
    };
    StockGroupEntry gels = newStockGroupEntry(bt::kStockToday);
    gels.code = "GELS";
    StockGroupEntry styling = newStockGroupEntry(bt::kStockToday);
    styling.code = "STYLING";
    styling.percent = "10";
    const Write addGelsGroup = [answer, gels](StockEntryTest& t, auto&, auto&) {
        return answer(addStockGroup(t.dataFolder(), {"HAIR", 1}, gels));
    };
    const Write changeStyling = [answer, styling](StockEntryTest& t, auto&, const data::ListedRecord& listed) {
        return answer(changeStockGroup(t.dataFolder(), {"HAIR", 1}, styling, listed));
    };
    const Write changeNothingListed = [answer, styling](StockEntryTest& t, auto&, auto&) {
        return answer(changeStockGroup(t.dataFolder(), {"HAIR", 1}, styling, std::nullopt));
    };
    const Write deleteStyling = [answer](StockEntryTest& t, auto&, const data::ListedRecord& listed) {
        return answer(deleteStockGroup(t.dataFolder(), 1, listed));
    };
    const Write deleteUnusedGroup = [answer](StockEntryTest& t, auto&, auto&) {
        return answer(deleteStockGroup(t.dataFolder(), 1, t.listedGroup("SALON", "GIFTS")));
    };
    const Write deleteNothingListed = [answer](StockEntryTest& t, auto&, auto&) {
        return answer(deleteStockGroup(t.dataFolder(), 1, std::nullopt));
    };

    using Outcome = core::WriteResult<core::NoField>::Outcome;
    using Kind = engine::EngineError::Kind;
    const int code = int(LineField::Code);
    using Case = bt::WriteCase<Obstacle, Write, Outcome, int>;
    const Case cases[] = {
        // Lines.
        {"add a line: a code the company has", none, addDuplicateLine, Outcome::Refused, kDuplicateLine, {}, code, {}},
        {"add a line: the table used by another workstation alone", heldExclusively(data::stkline::kTable), addBeerLine,
         Outcome::Failed, kLineNotSaved, kLinesHeld, {}, Kind::Locked},
        {"add a line: another workstation appending", headerLocked(data::stkline::kFile), addBeerLine, Outcome::Failed,
         kLineNotSaved, kLinesHeld, {}, Kind::Locked},
        {"add a line: a file that cannot be written", readOnly(data::stkline::kFile), addBeerLine, Outcome::Failed,
         kLineNotSaved, kLinesReadOnly, {}, Kind::Io},
        {"change a line: locked by another workstation", nailLocked, changeNail, Outcome::Failed, kLineNotSaved,
         kLinesHeld, {}, Kind::Locked},
        {"change a line: a file that cannot be written", readOnly(data::stkline::kFile), changeNail, Outcome::Failed,
         kLineNotSaved, kLinesReadOnly, {}, Kind::Io},
        {"change a line: deleted meanwhile", changedMeanwhile(data::stkline::kTable, nullptr, nullptr), changeNail,
         Outcome::Refused, kLineNotSaved, kLineChangedMeanwhile, {}, {}},
        {"change a line: recoded meanwhile", changedMeanwhile(data::stkline::kTable, "CNTRLCODE", "NAILS"),
         changeNail, Outcome::Refused, kLineNotSaved, kLineChangedMeanwhile, {}, {}},
        {"change a line: none shown", none, changeNothingShown, Outcome::Refused, kLineNotSaved,
         kLineChangedMeanwhile, {}, {}},
        {"delete a line with groups", none, deleteNail, Outcome::Refused, kLineHasGroups, {}, {}, {}},
        {"delete a line: locked by another workstation", emptyLocked, deleteEmptyLine, Outcome::Failed, {}, kLinesHeld, {},
         Kind::Locked},
        {"delete a line: the table used by another workstation alone", heldExclusively(data::stkline::kTable),
         deleteEmptyLine, Outcome::Failed, {}, kLinesHeld, {}, Kind::Locked},
        {"delete a line: a file that cannot be written", readOnly(data::stkline::kFile), deleteEmptyLine,
         Outcome::Failed, {}, kLinesReadOnly, {}, Kind::Io},
        {"delete a line: deleted meanwhile", changedMeanwhile(data::stkline::kTable, nullptr, nullptr), deleteNail,
         Outcome::Refused, kGoneMeanwhile, {}, {}, {}},
        // Groups.
        {"add a group: the table used by another workstation alone", heldExclusively(data::stckgrp::kTable),
         addGelsGroup, Outcome::Failed, kGroupNotSaved, kGroupsHeld, {}, Kind::Locked},
        {"add a group: another workstation appending", headerLocked(data::stckgrp::kFile), addGelsGroup,
         Outcome::Failed, kGroupNotSaved, kGroupsHeld, {}, Kind::Locked},
        {"add a group: a file that cannot be written", readOnly(data::stckgrp::kFile), addGelsGroup, Outcome::Failed,
         kGroupNotSaved, kGroupsReadOnly, {}, Kind::Io},
        {"change a group: locked by another workstation", stylingLocked, changeStyling, Outcome::Failed,
         kGroupNotSaved, kGroupsHeld, {}, Kind::Locked},
        {"change a group: a file that cannot be written", readOnly(data::stckgrp::kFile), changeStyling,
         Outcome::Failed, kGroupNotSaved, kGroupsReadOnly, {}, Kind::Io},
        {"change a group: deleted meanwhile", changedMeanwhile(data::stckgrp::kTable, nullptr, nullptr),
         changeStyling, Outcome::Refused, kGroupNotSaved, kGroupChangedMeanwhile, {}, {}},
        {"change a group: recoded meanwhile", changedMeanwhile(data::stckgrp::kTable, "STKGRP", "STYLES"),
         changeStyling, Outcome::Refused, kGroupNotSaved, kGroupChangedMeanwhile, {}, {}},
        {"change a group: none listed", none, changeNothingListed, Outcome::Refused, kGroupNotSaved,
         kGroupChangedMeanwhile, {}, {}},
        {"delete a group a material names", none, deleteStyling, Outcome::Refused, kGroupInUse, {}, {}, {}},
        {"delete a group: none listed", none, deleteNothingListed, Outcome::Refused, kNoGroupToDelete, {}, {}, {}},
        {"delete a group: the table used by another workstation alone", heldExclusively(data::stckgrp::kTable),
         deleteUnusedGroup, Outcome::Failed, {}, kGroupsHeld, {}, Kind::Locked},
        {"delete a group: a file that cannot be written", readOnly(data::stckgrp::kFile), deleteUnusedGroup,
         Outcome::Failed, {}, kGroupsReadOnly, {}, Kind::Io},
        {"delete a group: moved to another line meanwhile", changedMeanwhile(data::stckgrp::kTable, "CNTRLCODE", "NAIL"),
         deleteStyling, Outcome::Refused, kGoneMeanwhile, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataFolder());
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
        addLine(1, "EMPTY", "No groups yet");
        addGroup(1, "SALON", "GIFTS");
        const data::ListedRecord nail = shownLine("NAIL");
        const data::ListedRecord listedStyling = listedGroup("HAIR", "STYLING");
        const std::shared_ptr<void> obstacle = c.obstacle(*this);
        const auto linesBefore = storedLines();
        const auto groupsBefore = storedGroups();
        const Answer result = c.write(*this, nail, listedStyling);
        EXPECT_EQ(result.result.outcome(), c.outcome);
        EXPECT_EQ(result.result.message(), c.message);
        EXPECT_EQ(result.result.cause(), c.cause);
        EXPECT_EQ(result.focus, c.focus);
        EXPECT_EQ(result.result.error() ? std::optional(result.result.error()->kind()) : std::nullopt, c.kind);
        bt::expectRowsUnchanged(linesBefore, storedLines());
        bt::expectRowsUnchanged(groupsBefore, storedGroups());
    }
}

}  // namespace
