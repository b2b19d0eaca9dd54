// A long list joined to its contact rows gives the same rows in the same order however the
// engine finds them: contact rows looked up through their tag (read whole once a statement has
// looked up enough keys) against the same join compared by SQLite alone; rows in record order
// without a sort; one row read again by its record number. Deleted rows never appear.

#include "engine/MappedFile.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant::engine;
namespace bt = brevant::test;

namespace {

constexpr int kCustomers = 400;  // more lookups than a statement makes before it reads a tag whole

// CUSTS(CODE, COYCODE, NAME, KEY) with tags on COYCODE and KEY, and CONTACTS(KEY, PHONE) with a tag on
// KEY. Names repeat (ties in any order by name), some with letters of the code page, some with
// trailing or leading blanks and in other letter cases. Every seventh customer has two contact
// rows, every eleventh none; every thirteenth customer and every seventeenth contact row is
// deleted; company 2 has every fifth customer.
void makeTables(const bt::TempFolder& folder)
{
    createTable(folder / "Custs.dbf", {{"CODE", 'C', 10}, {"COYCODE", 'C', 3}, {"NAME", 'C', 20}, {"KEY", 'C', 14}});
    createTable(folder / "Contacts.dbf", {{"KEY", 'C', 14}, {"PHONE", 'C', 12}});
    auto custs = Table::open(folder.path(), "CUSTS", Table::Options{Table::Access::Exclusive, false});
    auto contacts = Table::open(folder.path(), "CONTACTS", Table::Options{Table::Access::Exclusive, false});
    custs->addTag(TagDefinition{"COYCODE", "COYCODE", "", false, 0});
    custs->addTag(TagDefinition{"KEY", "KEY", "", false, 0});
    contacts->addTag(TagDefinition{"KEY", "KEY", "", false, 0});
    const char* const names[] = {"Smith", "smith", "Müller", "Muller", " Ngata", "Ngata", "Œuvre", "Éva", "Ann Lee", "Ann"};
    int contactRow = 0;
    for (int i = 1; i <= kCustomers; ++i) {
        const std::string key = "K" + std::to_string(1000 + (i * 37) % kCustomers) + "-" + (i % 5 == 0 ? "2" : "1");
        custs->insert();
        custs->setValue("CODE", Value("C" + std::to_string(i % 50)));  // codes repeat too
        custs->setValue("COYCODE", Value(i % 5 == 0 ? "2" : " 1"));
        custs->setValue("NAME", Value(names[i % std::size(names)]));
        custs->setValue("KEY", Value(key));
        custs->post();
        if (i % 13 == 0)
            custs->remove();
        for (int c = 0; c < (i % 11 == 0 ? 0 : i % 7 == 0 ? 2 : 1); ++c) {
            contacts->insert();
            contacts->setValue("KEY", Value(key));
            contacts->setValue("PHONE", Value("555-" + std::to_string(++contactRow)));
            contacts->post();
            if (contactRow % 17 == 0)
                contacts->remove();
        }
    }
}

// Each test runs with the tables' records mapped and again read in blocks, as on a file system
// that cannot map them.
class JoinedListTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        MappedFile::setAllowed(GetParam());
        makeTables(folder);
    }
    void TearDown() override { MappedFile::setAllowed(true); }

    SqlResult query(const std::string& sql, const SqlParameters& parameters = {})
    {
        return SqlDatabase(folder.path()).query(sql, parameters);
    }

    bt::TempFolder folder;
};

bool usesPlan(const SqlResult& plan, const std::string& words)
{
    for (const auto& row : plan.rows)
        if (row.back().asString().find(words) != std::string::npos)
            return true;
    return false;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(RecordsMappedOrRead, JoinedListTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& mapped) { return mapped.param ? "Mapped" : "ReadInBlocks"; });

TEST_P(JoinedListTest, ContactsLookedUpByTheirTagGiveTheRowsOfSQLitesOwnComparison)
{
    const std::string columns = "SELECT C._RECNO, C.CODE, C.NAME, W._RECNO AS CONTACT, W.PHONE\nFROM CUSTS C LEFT JOIN CONTACTS W ON ";
    const std::string where = "\nWHERE C.COYCODE =:iCoy\nORDER BY ";
    for (const char* order : {"C.NAME ASC", "C.NAME DESC", "C.CODE DESC", "C.CODE ASC, C.NAME DESC"}) {
        const std::string byTag = columns + "W.KEY = C.KEY" + where + order;
        // The contact's key as an expression: no tag can answer it, SQLite compares each pair.
        const std::string bySQLite = columns + "W.KEY || '' = C.KEY" + where + order;
        SqlDatabase database(folder.path());
        ASSERT_TRUE(usesPlan(database.query("EXPLAIN QUERY PLAN " + byTag, SqlParameters().set("iCoy", Value(1))), "SCAN W VIRTUAL TABLE INDEX 1"))
            << "the contacts are looked up by their tag";
        const auto expected = database.query(bySQLite, SqlParameters().set("iCoy", Value(1)));
        const auto listed = database.query(byTag, SqlParameters().set("iCoy", Value(1)));
        ASSERT_GT(expected.size(), size_t(kCustomers / 2)) << order;
        EXPECT_EQ(listed.rows, expected.rows) << order;
    }
}

TEST_P(JoinedListTest, TheNextStatementLooksUpTheContactsAsTheyAreThen)
{
    const std::string join = "SELECT C._RECNO, W.PHONE FROM CUSTS C LEFT JOIN CONTACTS W ON W.KEY = C.KEY ORDER BY C._RECNO, W._RECNO";
    SqlDatabase database(folder.path());
    const auto before = database.query(join);
    // Customer 1 gets a second contact row, customer 2 loses its only one.
    const std::string first = query("SELECT KEY FROM CUSTS WHERE _RECNO = 1").rows.at(0).at(0).asString();
    const std::string second = query("SELECT KEY FROM CUSTS WHERE _RECNO = 2").rows.at(0).at(0).asString();
    {
        auto contacts = Table::open(folder.path(), "CONTACTS");
        contacts->insert();
        contacts->setValue("KEY", Value(first));
        contacts->setValue("PHONE", Value("555-added"));
        contacts->post();
        ASSERT_TRUE(contacts->locate("KEY", Value(second)));
        contacts->remove();
    }
    const auto after = database.query(join);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.rows[1][1].asString(), "555-added");
    EXPECT_TRUE(after.rows[2][1].isNull()) << "customer 2 is listed without a contact";
}

TEST_P(JoinedListTest, RowsInRecordOrderComeWithoutASortAndStopAtTheFirstHit)
{
    struct Case {
        const char* name;
        const char* condition;
    };
    for (const Case& c : {
             Case{"a scan", "1 = 1"},
             Case{"a company held as text, by its tag", "COYCODE = 1"},
             Case{"a key, by its tag", "KEY = 'K1037-1'"},
             Case{"part of the name", "UPPER(NAME) LIKE UPPER('%ng%')"},
         }) {
        const std::string sql = std::string("SELECT _RECNO, CODE FROM CUSTS WHERE ") + c.condition + " ORDER BY ";
        SqlDatabase database(folder.path());
        EXPECT_FALSE(usesPlan(database.query("EXPLAIN QUERY PLAN " + sql + "_RECNO"), "ORDER BY")) << c.name;
        // The record number as an expression: SQLite sorts.
        const auto sorted = database.query(sql + "+_RECNO");
        ASSERT_FALSE(sorted.empty()) << c.name;
        EXPECT_EQ(database.query(sql + "_RECNO").rows, sorted.rows) << c.name;
        EXPECT_EQ(database.query(sql + "_RECNO DESC").rows, database.query(sql + "+_RECNO DESC").rows) << c.name;
        const auto first = database.query(sql + "_RECNO LIMIT 1");
        ASSERT_EQ(first.size(), 1u) << c.name;
        EXPECT_EQ(first.rows[0], sorted.rows[0]) << c.name;
        for (const auto& row : sorted.rows)
            EXPECT_NE(row[0].asInt() % 13, 0) << c.name << ": deleted rows stay hidden";
    }
}

TEST_P(JoinedListTest, OneRowReadByItsRecordNumber)
{
    struct Case {
        const char* name;
        Value number;
        int expectedRecord;  // 0: none
    };
    for (const Case& c : {
             Case{"a record", Value(5), 5},
             Case{"the last", Value(kCustomers), kCustomers},
             Case{"as a whole floating-point number", Value(6.0), 6},
             Case{"as text that reads as the number", Value("7"), 7},
             Case{"a deleted record", Value(13), 0},
             Case{"before the first", Value(0), 0},
             Case{"past the last", Value(kCustomers + 1), 0},
             Case{"a fraction", Value(5.5), 0},
             Case{"NULL", Value(), 0},
         }) {
        const auto found = query("SELECT _RECNO, CODE FROM CUSTS WHERE _RECNO = :n", SqlParameters().set("n", c.number));
        if (c.expectedRecord == 0) {
            EXPECT_TRUE(found.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_EQ(found.rows[0][0].asInt(), c.expectedRecord) << c.name;
        EXPECT_EQ(found.rows[0][1].asString(), "C" + std::to_string(c.expectedRecord % 50)) << c.name;
    }
    // A contact row by its number beside its customer, or none.
    const auto withContact = query("SELECT C.CODE, W.PHONE FROM CUSTS C LEFT JOIN CONTACTS W ON W._RECNO = :w WHERE C._RECNO = :c",
                                   SqlParameters().set("c", Value(1)).set("w", Value(1)));
    ASSERT_EQ(withContact.size(), 1u);
    EXPECT_EQ(withContact.rows[0][1].asString(), "555-1");
    const auto withoutContact = query("SELECT C.CODE, W.PHONE FROM CUSTS C LEFT JOIN CONTACTS W ON W._RECNO = :w WHERE C._RECNO = :c",
                                      SqlParameters().set("c", Value(1)).set("w", Value()));
    ASSERT_EQ(withoutContact.size(), 1u);
    EXPECT_TRUE(withoutContact.rows[0][1].isNull());
}
