// The stock line and group rules without a screen, on the demo folder: the refusals of a line
// and of a group, the group use by materials, what the group panel shows of a stored group, and
// the rows the writes leave, read back with python3-dbf.

#include "StockLineScreensSupport.h"

#include "data/CompanyContext.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/StockDeletions.h"
#include "stock/model/StockGroupEntry.h"
#include "stock/model/StockLineEntry.h"

using namespace brevant;
using namespace brevant::stock;
namespace bt = brevant::test;

namespace {

class StockEntryTest : public bt::StockLineScreensTest {
protected:
    engine::SqlDatabase& folderSql()
    {
        if (!sql)
            sql = std::make_unique<engine::SqlDatabase>(dataFolder());
        return *sql;
    }
    std::unique_ptr<engine::SqlDatabase> sql;
};

TEST_F(StockEntryTest, ALineCodeIsRequiredAndUniqueWithinTheCompanyByLetterCase)
{
    struct Case {
        const char* code;
        bool adding;
        std::optional<QString> refusal;
        bool backToBrowsing;
    };
    const Case cases[] = {
        {"", true, kNeedLineCode, false},
        {"   ", true, kNeedLineCode, false},
        {"HAIR", true, kDuplicateLine, true},
        {" HAIR ", true, kDuplicateLine, true},  // compared without surrounding blanks
        {"hair", true, std::nullopt, false},     // another letter case is another line
        {"HAIRS", true, std::nullopt, false},
        {"GROOM", true, std::nullopt, false},    // company 2's line
        {"HAIR", false, std::nullopt, false},    // an edit keeps its code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto refusal = checkStockLineEntry(folderSql(), 1, {QString::fromLatin1(c.code), "Beer"}, c.adding);
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->message, *c.refusal);
            EXPECT_EQ(refusal->backToBrowsing, c.backToBrowsing);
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
        EXPECT_EQ(refusal, c.duplicate ? std::optional<QString>(kDuplicateGroup) : std::nullopt);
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
    auto lines = engine::Table::open(dataFolder(), "STKLINE");
    ASSERT_TRUE(writeStockLine(*lines, {" BEER ", "Craft beer"}, 1, true));
    const bt::StoredRow written = storedLine(1, "BEER");
    EXPECT_EQ(written.values["STKCOY"].toString(), "BEER-1");
    EXPECT_EQ(written.values["STKDESC"].toString(), "Craft beer");
    EXPECT_EQ(written.values["LINKCODE"].toString(), "");

    const uint32_t linked = addLine(1, "WINE", "Wine", "EXT-0042");
    const bt::StoredRow before = storedLines()[linked - 1];
    ASSERT_TRUE(lines->go(linked));
    ASSERT_TRUE(writeStockLine(*lines, {"IGNORED", "Wines and spirits"}, 1, false));
    const bt::StoredRow after = storedLines()[linked - 1];
    EXPECT_EQ(after.values["STKDESC"].toString(), "Wines and spirits");
    for (const char* column : {"COYCODE", "LINKCODE", "CNTRLCODE", "STKCOY"})
        EXPECT_EQ(after.bytes[column], before.bytes[column]) << column;
}

TEST_F(StockEntryTest, AGroupWritesEveryColumnItOwnsAndNothingWhenThePercentageIsNoNumber)
{
    auto groups = engine::Table::open(dataFolder(), "STCKGRP");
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
        EXPECT_EQ(writeStockGroup(*groups, entry, {"BEER", 1}, true), c.stored.has_value());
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
    ASSERT_TRUE(groups->go(linked));
    StockGroupEntry edited = newStockGroupEntry(bt::kStockToday);
    edited.code = "STOUT";
    edited.description = "Stouts and porters";
    ASSERT_TRUE(writeStockGroup(*groups, edited, {"BEER", 1}, false));
    const bt::StoredRow after = storedGroups()[linked - 1];
    EXPECT_EQ(after.values["GRPDESC"].toString(), "Stouts and porters");
    EXPECT_EQ(after.values["GRPSALE"].toInt(), 0);
    EXPECT_DOUBLE_EQ(after.values["GRPPERCENT"].toDouble(), 0.0);
    EXPECT_EQ(after.values["STKSUBGRP"].toString(), "YES");
    for (const char* column : {"COYCODE", "LINKCODE", "CNTRLCODE", "STKCOY"})
        EXPECT_EQ(after.bytes[column], before.bytes[column]) << column;
}

}  // namespace
