// Conditions that a table scan tests on the stored bytes (upper_like, equality on text and on
// codes held as text) select exactly the rows that SQLite selects when it tests them itself.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/UpperLike.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant::engine;
namespace bt = brevant::test;

namespace {

// NAMES(ID, COYCODE, NAME): accented names in the table's code page, codes held as text in
// every form a code takes.
void makeNames(const bt::TempFolder& folder)
{
    createTable(folder / "Names.dbf", {{"ID", 'N', 5}, {"COYCODE", 'C', 3}, {"NAME", 'C', 20}});
    auto names = Table::open(folder.path(), "NAMES");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"1", "Smith"},      {" 1", "SMITH"},    {"01", "Smíth"},  {"2", "smithers"}, {"x", "Ångström"},
        {"1", "ÅNGSTRÖM"},   {"1", "élodie"},    {"2", "ÉLODIE"},  {"1", "O'Brien"},  {"1", "Zoë"},
        {"1", "a_b"},        {"1", "a%b"},       {"1", ""},        {"10", "Tom"},     {"1", "Thom"}};
    int id = 0;
    for (const auto& [code, name] : rows) {
        names->insert();
        names->setValue("ID", Value(++id));
        names->setValue("COYCODE", Value(code));
        names->setValue("NAME", Value(name));
        names->post();
    }
}

std::vector<int64_t> ids(const SqlResult& result)
{
    std::vector<int64_t> out;
    for (const auto& row : result.rows)
        out.push_back(row[0].asInt());
    return out;
}

struct PatternCase {
    Value pattern;
    std::vector<int64_t> expected;
};

// The rows a condition tested in the scan selects (`inScan`) are the expected ones and those
// SQLite selects when it tests the same condition itself (`bySqlite`).
void expectScanSelectsWhatSqliteSelects(SqlDatabase& database, const std::string& inScan, const std::string& bySqlite,
                                        const std::vector<PatternCase>& cases)
{
    for (const auto& c : cases) {
        const auto parameters = SqlParameters().set("p", c.pattern);
        const auto scanned = ids(database.query(inScan, parameters));
        EXPECT_EQ(scanned, c.expected) << c.pattern.asString();
        EXPECT_EQ(scanned, ids(database.query(bySqlite, parameters))) << c.pattern.asString();
    }
}

}  // namespace

TEST(ScanConditions, UpperLikeInTheScanSelectsWhatSqliteSelects)
{
    bt::TempFolder folder;
    makeNames(folder);
    SqlDatabase database(folder.path());
    // The first form reaches the scan; the second ("= 1" after it) is left to SQLite.
    const std::string inScan = "SELECT ID FROM NAMES WHERE UPPER(NAME) LIKE UPPER(:p) ORDER BY ID";
    const std::string bySqlite = "SELECT ID FROM NAMES WHERE UPPER(NAME) LIKE UPPER(:p) = 1 ORDER BY ID";
    expectScanSelectsWhatSqliteSelects(database, inScan, bySqlite, {
        {Value("%smi%"), {1, 2, 4}},
        {Value("%SMÍ%"), {3}},
        {Value("%ångs%"), {5, 6}},
        {Value("É%"), {7, 8}},
        {Value("_oë"), {10}},
        {Value("%'%"), {9}},
        {Value("a_b"), {11, 12}},
        {Value("%"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {Value(""), {13}},
        {Value("T%m"), {14, 15}},
        // Text contained anywhere, in any letter case, beyond ASCII too; nothing contained.
        {Value("%tH%"), {1, 2, 3, 4, 15}},
        {Value("%ÍT%"), {3}},
        {Value("%öm%"), {5, 6}},
        {Value("%%"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {Value("%A_B%"), {11, 12}},
        {Value("zzz"), {}},
        {Value::null(), {}},
    });

    // With "\" as the escape character, "%" and "_" after it are themselves.
    const std::string escaped = "SELECT ID FROM NAMES WHERE UPPER(NAME) LIKE UPPER(:p) ESCAPE '\\' ORDER BY ID";
    const std::string escapedBySqlite =
        "SELECT ID FROM NAMES WHERE UPPER(NAME) LIKE UPPER(:p) ESCAPE '\\' = 1 ORDER BY ID";
    ASSERT_NE(withUpperLikeCalls(escaped).find(kUpperLikeEscapedFunction), std::string::npos);
    ASSERT_EQ(withUpperLikeCalls(escapedBySqlite), escapedBySqlite);
    expectScanSelectsWhatSqliteSelects(database, escaped, escapedBySqlite, {
        {Value("a\\_b"), {11}},
        {Value("%\\%%"), {12}},
        {Value("a_b"), {11, 12}},
        {Value("%smi%"), {1, 2, 4}},
        {Value("%ÅNGS%"), {5, 6}},
        {Value("%\\'%"), {9}},
        {Value("\\%"), {}},
        // An escaped backslash is contained as itself; an escape before the last "%" leaves a
        // pattern of text that ends with "%".
        {Value("%\\\\%"), {}},
        {Value("%\\%"), {}},
        {Value("%\\_%"), {11}},
        {Value::null(), {}},
    });
}

TEST(ScanConditions, AnEscapedSearchFindsPlainTextInTheScanAsSqliteDoes)
{
    bt::TempFolder folder;
    makeNames(folder);
    SqlDatabase database(folder.path());
    const std::string inScan = "SELECT ID FROM NAMES WHERE UPPER(NAME) LIKE UPPER(:p) ESCAPE '\\' ORDER BY ID";
    const std::string bySqlite = "SELECT ID FROM NAMES WHERE UPPER(NAME) LIKE UPPER(:p) ESCAPE '\\' = 1 ORDER BY ID";
    // What is typed, made into its pattern.
    const auto typed = [](const std::string& text) { return Value(plainContainsPattern(text)); };
    expectScanSelectsWhatSqliteSelects(database, inScan, bySqlite, {
        {typed("a_b"), {11}},  // not a%b
        {typed("a%b"), {12}},  // not a_b
        {typed("_"), {11}},
        {typed("%"), {12}},
        {typed("smi"), {1, 2, 4}},
        {typed("SMÍ"), {3}},
        {typed("'"), {9}},
        {typed("\\"), {}},
        {typed(""), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    });
    EXPECT_EQ(plainContainsPattern("50%_a\\b"), "%50\\%\\_a\\\\b%");
}

TEST(ScanConditions, EqualitiesInTheScanKeepEveryMatchingRow)
{
    bt::TempFolder folder;
    makeNames(folder);
    SqlDatabase database(folder.path());
    const std::string byCode = "SELECT ID FROM NAMES WHERE COYCODE =:c AND UPPER(NAME) LIKE UPPER(:p) ORDER BY ID";
    const struct {
        Value code;
        std::vector<int64_t> expected;
    } codes[] = {
        {Value("1"), {1, 2, 3, 6}}, {Value(1), {1, 2, 3, 6}}, {Value(1.0), {1, 2, 3, 6}},
        {Value("x"), {5}},          {Value("10"), {}},        {Value::null(), {}},
    };
    for (const auto& c : codes)
        EXPECT_EQ(ids(database.query(byCode, SqlParameters().set("c", c.code).set("p", Value("%s%")))), c.expected)
            << c.code.asString();

    const std::string byName = "SELECT ID FROM NAMES WHERE NAME =:n ORDER BY ID";
    EXPECT_EQ(ids(database.query(byName, SqlParameters().set("n", Value("Zoë")))), std::vector<int64_t>{10});
    EXPECT_EQ(ids(database.query(byName, SqlParameters().set("n", Value("SMITH")))), std::vector<int64_t>{2});
    EXPECT_EQ(ids(database.query(byName, SqlParameters().set("n", Value("Smith ")))), std::vector<int64_t>{});
}

TEST(ScanConditions, OnlyStandAloneUpperLikeConditionsAreRewritten)
{
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT * FROM T WHERE UPPER(C.LNAME) LIKE UPPER(:sLName) AND C.X = 1",
         "SELECT * FROM T WHERE upper_like(C.LNAME, :sLName) AND C.X = 1"},
        {"SELECT * FROM T WHERE (upper(A) like upper(:p) OR B = 2)", "SELECT * FROM T WHERE (upper_like(A, :p) OR B = 2)"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p)\nORDER BY A", "SELECT * FROM T WHERE upper_like(A, :p)\nORDER BY A"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\' AND B = 'x'",
         "SELECT * FROM T WHERE upper_like_escaped(A, :p) AND B = 'x'"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\'\nORDER BY A",
         "SELECT * FROM T WHERE upper_like_escaped(A, :p)\nORDER BY A"},
        {"SELECT 'x' FROM T WHERE (UPPER(A) LIKE UPPER(:p) ESCAPE '\\' OR UPPER(B) LIKE UPPER(:q))",
         "SELECT 'x' FROM T WHERE (upper_like_escaped(A, :p) OR upper_like(B, :q))"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\' AND B = 1",
         "SELECT * FROM T WHERE upper_like_escaped(A, :p) AND B = 1"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\'\nORDER BY A",
         "SELECT * FROM T WHERE upper_like_escaped(A, :p)\nORDER BY A"},
        // Anything else binds to the condition, or it is not one: left alone.
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\' = 1",
         "SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\' = 1"},
        {"SELECT 'ESCAPE ', '\\' FROM T", "SELECT 'ESCAPE ', '\\' FROM T"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '!'", "SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '!'"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\' = 1",
         "SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\' = 1"},
        {"SELECT \"WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\'\" FROM T",
         "SELECT \"WHERE UPPER(A) LIKE UPPER(:p) ESCAPE '\\'\" FROM T"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) = 1", "SELECT * FROM T WHERE UPPER(A) LIKE UPPER(:p) = 1"},
        {"SELECT * FROM T WHERE 1 = UPPER(A) LIKE UPPER(:p)", "SELECT * FROM T WHERE 1 = UPPER(A) LIKE UPPER(:p)"},
        {"SELECT * FROM T WHERE UPPER(A) LIKE UPPER('%x%')", "SELECT * FROM T WHERE UPPER(A) LIKE UPPER('%x%')"},
        {"SELECT 'WHERE UPPER(A) LIKE UPPER(:p)' FROM T", "SELECT 'WHERE UPPER(A) LIKE UPPER(:p)' FROM T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withUpperLikeCalls(c.sql), c.expected) << c.sql;
}

TEST(ScanConditions, TypedWildcardsAndTheEscapeCharacterAreEscapedInThePlainPattern)
{
    const struct {
        const char* typed;
        const char* pattern;
    } cases[] = {
        {"smith", "%smith%"},     {"50%", "%50\\%%"},       {"J_N", "%J\\_N%"}, {"a\\b", "%a\\\\b%"},
        {"%_\\", "%\\%\\_\\\\%"}, {"O'Brien", "%O'Brien%"}, {"Zoë", "%Zoë%"},  {"", "%%"},
        {" x ", "% x %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainContainsPattern(c.typed), c.pattern) << c.typed;
}
