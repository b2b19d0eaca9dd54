#include "MaterialsScreenSupport.h"

#include "data/StockTables.h"
#include "engine/FolderFiles.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/MaterialListSnapshot.h"
#include "stock/model/MaterialListStatements.h"

#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <thread>

namespace brevant::test {
namespace {

using stock::MaterialListKind;
using stock::MaterialListQuery;

const std::string kSearchDescription = "AND UPPER(MATDESC) LIKE UPPER(:sMatDesc)";
const std::string kSearchGroup = "AND UPPER(STKGROUP) LIKE UPPER(:sStkGrp)";
const std::string kSearchCode = "AND UPPER(MATCODE) LIKE UPPER(:sMatCode)";
const std::string kSearchBarCode = "AND UPPER(BARCODE) LIKE UPPER(:sMatCode)";
const std::string kSearchAltCode = "AND UPPER(SRCHNAME) LIKE UPPER(:sAltCode)";
const std::string kLine = "AND STKLINE =:sStkLine";
const std::string kNonStock = "AND NONSTOCK =:iNonStock";

TEST(MaterialListStatementsTest, ConditionLinesComeInTheirOrderWithTheOperationsOrderLine)
{
    struct Case {
        MaterialListKind kind;
        bool lineMode;
        bool nonStock;
        const char* sortOrder;
        std::vector<std::string> conditions;
        std::string order;
    };
    const Case cases[] = {
        {MaterialListKind::AllEntries, false, false, "DESC", {}, "ORDER BY MATCODE DESC"},
        {MaterialListKind::AllEntries, true, true, "ASC", {kLine, kNonStock}, "ORDER BY MATCODE ASC"},
        {MaterialListKind::ByGroup, true, false, "DESC", {kLine}, "ORDER BY STKGROUP"},
        {MaterialListKind::StockByCode, false, true, "ASC", {kNonStock}, "ORDER BY MATCODE ASC"},
        {MaterialListKind::StockBySupplier, false, false, "", {}, "ORDER BY SUPPCODE ASC"},
        {MaterialListKind::StockByDescr, true, false, "DESC", {kLine}, "ORDER BY MATDESC DESC"},
        {MaterialListKind::DescriptionSearch, true, true, "DESC", {kSearchDescription, kLine, kNonStock},
         "ORDER BY MATCODE DESC"},
        // The group search covers every line, and orders without a direction.
        {MaterialListKind::GroupSearch, true, true, "DESC", {kSearchGroup, kNonStock}, "ORDER BY MATCODE"},
        {MaterialListKind::CodeSearch, true, false, "ASC", {kSearchCode, kLine}, "ORDER BY MATCODE ASC"},
        {MaterialListKind::BarCodeSearch, false, false, "DESC", {kSearchBarCode}, "ORDER BY MATCODE DESC"},
        // The alternate-code search puts the line before its search.
        {MaterialListKind::AlternateCodeSearch, true, true, "DESC", {kLine, kSearchAltCode, kNonStock},
         "ORDER BY SRCHNAME DESC"},
        {MaterialListKind::AlternateCodeSearch, false, false, "ASC", {kSearchAltCode}, "ORDER BY SRCHNAME ASC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(stock::materialListOrder({.kind = c.kind}) + " line " + std::to_string(c.lineMode));
        const MaterialListQuery query{.kind = c.kind,
                                      .lineMode = c.lineMode,
                                      .lineCode = QStringLiteral("HAIR"),
                                      .nonStockOnly = c.nonStock,
                                      .searchText = QStringLiteral("x"),
                                      .sortOrder = QString::fromLatin1(c.sortOrder)};
        EXPECT_EQ(stock::materialListConditions(query), c.conditions);
        EXPECT_EQ(stock::materialListOrder(query), c.order);
        // Every line the statement names has its parameter, and no other is set.
        const auto parameters = stock::materialListParameters(1, query);
        std::string statement = stock::materialListStatement(query, "MATCODE");
        EXPECT_EQ(statement.rfind("SELECT MATCODE FROM MATERIALS\nWHERE COYCODE =:iCoyCode\n", 0), 0u);
        EXPECT_TRUE(statement.ends_with("\n" + c.order));
        for (const auto& [name, value] : parameters.values())
            EXPECT_NE(statement.find(name.starts_with(":") ? name : ":" + name), std::string::npos) << name;
        EXPECT_EQ(parameters.values().size(), 1 + c.conditions.size());
    }
}

TEST(MaterialListStatementsTest, SearchTextIsTrimmedAndItsWildcardsAndQuotesArePlainText)
{
    struct Case {
        const char* typed;
        std::string pattern;
        bool checked;
    };
    const Case cases[] = {
        {"ab", "%ab%", false},         {"  ab  ", "%ab%", false},         {"O'Brien", "%O'Brien%", false},
        {"\"x\"", "%\"x\"%", false},    {"50%", "%50_%", true},            {"a_b", "%a_b%", true},
        {"%", "%_%", true},            {"') OR 1=1 --", "%') OR 1=1 --%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(stock::searchPattern(QString::fromUtf8(c.typed)), c.pattern);
        EXPECT_EQ(stock::needsPlainTextCheck(QString::fromUtf8(c.typed)), c.checked);
    }
    struct Held {
        const char* stored;
        const char* typed;
        bool holds;
    };
    for (const Held& h : {Held{"Clearance 50% off", "50%", true}, Held{"Bundle 500 ml", "50%", false},
                          Held{"under_score", " R_S ", true}, Held{"underscore", "r_s", false},
                          Held{"Crème brûlée", "CRÈME", true}}) {
        SCOPED_TRACE(h.stored);
        EXPECT_EQ(stock::holdsSearchText(engine::Value(std::string(h.stored)), QString::fromUtf8(h.typed)), h.holds);
    }
}

// The list run on the demo folder's items and a few of the test's own.
class MaterialListRunTest : public StockScreensTest {
protected:
    MaterialListRunTest()
    {
        addMaterial({.line = "HAIR", .group = "SALE", .code = "PC-HALF", .description = "Clearance 50% off"});
        addMaterial({.line = "HAIR", .group = "SALE", .code = "PC-BUNDLE", .description = "Bundle 500 ml"});
        addMaterial({.line = "NAIL", .group = "POLISH", .code = "OB-TONIC", .description = "O'Brien's nail tonic"});
        addMaterial({.company = 2, .line = "GROOM", .group = "BEARD", .code = "SH-OTHER", .description = "Shampoo of company 2"});
    }

    std::vector<QString> codes(MaterialListQuery& query)
    {
        engine::SqlDatabase database(dataFolder());
        const auto result = stock::runMaterialList(database, 1, query, "MATCODE");
        std::vector<QString> found;
        for (const auto& row : result.rows)
            found.push_back(QString::fromStdString(row[0].asString()).trimmed());
        return found;
    }

    // The same list answered from memory, by the list screen's snapshot of the items.
    std::vector<QString> codesFromMemory(stock::MaterialListSnapshot& items, MaterialListQuery& query)
    {
        engine::SqlDatabase database(dataFolder());
        std::vector<QString> found;
        for (const auto& row : items.list(database, 1, query).rows) {
            engine::SqlParameters record;
            record.set("iRecord", row[0]);
            const auto code = database.query("SELECT MATCODE FROM MATERIALS WHERE _RECNO = :iRecord", record);
            found.push_back(code.empty() ? QStringLiteral("?") : QString::fromStdString(code.rows[0][0].asString()));
        }
        return found;
    }
};

TEST_F(MaterialListRunTest, SearchesFindTheTextInTheirColumnInAnyCaseWithinTheLineAndNonStockFilters)
{
    struct Case {
        const char* name;
        MaterialListQuery query;
        std::vector<QString> codes;
        MaterialListKind listed;
    };
    using K = MaterialListKind;
    const Case cases[] = {
        {"code search, any case", {.kind = K::CodeSearch, .searchText = "sh-", .sortOrder = "ASC"},
         {"SH-ARGAN-250", "SH-COLOUR-250"}, K::CodeSearch},
        {"blanks around are dropped", {.kind = K::CodeSearch, .searchText = "  sh-  ", .sortOrder = "DESC"},
         {"SH-COLOUR-250", "SH-ARGAN-250"}, K::CodeSearch},
        {"no stock code: the bar code", {.kind = K::CodeSearch, .searchText = "0821", .sortOrder = "ASC"},
         {"CL-BLONDE-9", "CL-COPPER-7"}, K::BarCodeSearch},
        {"neither", {.kind = K::CodeSearch, .searchText = "zz"}, {}, K::BarCodeSearch},
        {"description in line mode", {.kind = K::DescriptionSearch, .lineMode = true, .lineCode = "NAIL",
                                      .searchText = "NAIL", .sortOrder = "ASC"},
         {"NP-RED-15", "NT-FILE", "OB-TONIC"}, K::DescriptionSearch},
        {"group search covers every line", {.kind = K::GroupSearch, .lineMode = true, .lineCode = "HAIR",
                                            .searchText = "tools"},
         {"HT-CLIPS-10", "NT-FILE"}, K::GroupSearch},
        {"alternate code within the line", {.kind = K::AlternateCodeSearch, .lineMode = true, .lineCode = "HAIR",
                                            .searchText = "r", .sortOrder = "ASC"},
         {"SH-ARGAN-250", "CD-REPAIR-200"}, K::AlternateCodeSearch},
        {"alternate code, every line", {.kind = K::AlternateCodeSearch, .searchText = "r", .sortOrder = "ASC"},
         {"SH-ARGAN-250", "NP-RED-15", "CD-REPAIR-200"}, K::AlternateCodeSearch},
        {"non-stock only, group search too", {.kind = K::GroupSearch, .nonStockOnly = true, .searchText = "o"},
         {"GV-50", "SV-CONSULT"}, K::GroupSearch},
        {"non-stock only in a line without any", {.kind = K::AllEntries, .lineMode = true, .lineCode = "HAIR",
                                                  .nonStockOnly = true},
         {}, K::AllEntries},
        {"% is a percent sign", {.kind = K::DescriptionSearch, .searchText = "50%"}, {"PC-HALF"}, K::DescriptionSearch},
        {"_ is an underscore", {.kind = K::DescriptionSearch, .searchText = "5_"}, {}, K::DescriptionSearch},
        {"a quote is a quote", {.kind = K::DescriptionSearch, .searchText = "o'brien"}, {"OB-TONIC"},
         K::DescriptionSearch},
        {"by group in line mode", {.kind = K::ByGroup, .lineMode = true, .lineCode = "NAIL"},
         {"NP-RED-15", "OB-TONIC", "NT-FILE"}, K::ByGroup},
    };
    stock::MaterialListSnapshot items;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialListQuery query = c.query;
        EXPECT_EQ(codes(query), c.codes);
        EXPECT_EQ(query.kind, c.listed);
        MaterialListQuery fromMemory = c.query;
        EXPECT_EQ(codesFromMemory(items, fromMemory), c.codes);
        EXPECT_EQ(fromMemory.kind, c.listed);
    }
}

// Every operation, filter and direction answered from memory lists the same items in the same
// order as its statement, with texts that are in no item, in many, in other letter cases.
TEST_F(MaterialListRunTest, TheListFromMemoryIsTheStatementsListForEveryOperation)
{
    addMaterial({.line = "NAIL", .group = "POLISH", .code = "np-lower", .description = "nail polish in small letters"});
    addMaterial({.line = "HAIR", .group = "", .code = "NO-GROUP", .description = ""});
    stock::MaterialListSnapshot items;
    using K = MaterialListKind;
    int compared = 0;
    for (const K kind : {K::AllEntries, K::ByGroup, K::StockByCode, K::StockBySupplier, K::StockByDescr,
                         K::DescriptionSearch, K::GroupSearch, K::CodeSearch, K::BarCodeSearch,
                         K::AlternateCodeSearch})
        for (const char* text : {"", "a", "NAIL", "np-", "0821", "zz", "%", " e "})
            for (const bool lineMode : {false, true})
                for (const bool nonStock : {false, true})
                    for (const char* direction : {"ASC", "DESC"}) {
                        if (!stock::isSearch(kind) && *text)
                            continue;
                        const MaterialListQuery query{.kind = kind,
                                                      .lineMode = lineMode,
                                                      .lineCode = QStringLiteral("NAIL"),
                                                      .nonStockOnly = nonStock,
                                                      .searchText = QString::fromLatin1(text),
                                                      .sortOrder = QString::fromLatin1(direction)};
                        SCOPED_TRACE(stock::materialListStatement(query, "MATCODE") + " text '" + text + "'");
                        MaterialListQuery byStatement = query;
                        MaterialListQuery fromMemory = query;
                        EXPECT_EQ(codesFromMemory(items, fromMemory), codes(byStatement));
                        EXPECT_EQ(fromMemory.kind, byStatement.kind);
                        ++compared;
                    }
    EXPECT_GT(compared, 200);
}

// The list answers from the items it read while the table stays as it was, and reads them again
// when another writer changes it: an item added, and an item whose description changed in place.
TEST_F(MaterialListRunTest, TheListFromMemoryFollowsChangesToTheTable)
{
    const auto file = engine::findFileIgnoringCase(dataFolder(), "MATERIALS.DBF");
    ASSERT_TRUE(file.has_value());
    // Items read within a file time stamp's tick of the last change are read again anyway: each
    // reading here comes well after the change before it, so that the items are kept.
    const auto afterTheTick = [] { std::this_thread::sleep_for(std::chrono::milliseconds(120)); };
    stock::MaterialListSnapshot items;
    MaterialListQuery query{.kind = MaterialListKind::DescriptionSearch, .searchText = "gadget"};
    afterTheTick();
    EXPECT_TRUE(codesFromMemory(items, query).empty());

    addMaterial({.line = "HAIR", .group = "TOOLS", .code = "GD-NEW", .description = "New gadget"});
    afterTheTick();
    query = {.kind = MaterialListKind::DescriptionSearch, .searchText = "gadget"};
    EXPECT_EQ(codesFromMemory(items, query), std::vector<QString>{"GD-NEW"});

    const auto renameTheNewItem = [&](const char* description) {
        auto table = engine::Table::open(dataFolder(), data::materials::kTable);
        ASSERT_TRUE(table->go(table->recordCount()));
        table->edit();
        table->setValue(data::materials::MATDESC, engine::Value(description));
        table->post();
    };
    // A change that leaves the file's time and size as they were is not seen: the list answers
    // from the items it keeps.
    const auto stamp = std::filesystem::last_write_time(*file);
    renameTheNewItem("Renamed widget");
    std::filesystem::last_write_time(*file, stamp);
    query = {.kind = MaterialListKind::DescriptionSearch, .searchText = "gadget"};
    EXPECT_EQ(codesFromMemory(items, query), std::vector<QString>{"GD-NEW"}) << "the items were read again";

    // A change of another writer, well after the items were read, is.
    renameTheNewItem("Renamed widget too");
    query = {.kind = MaterialListKind::DescriptionSearch, .searchText = "gadget"};
    EXPECT_TRUE(codesFromMemory(items, query).empty());
    query = {.kind = MaterialListKind::DescriptionSearch, .searchText = "widget"};
    EXPECT_EQ(codesFromMemory(items, query), std::vector<QString>{"GD-NEW"});
}

}  // namespace
}  // namespace brevant::test
