// A statement that looks records up thousands of times reads each index page and each stretch
// of records once. What it keeps must never outlive it: the next statement sees what other
// handles wrote meanwhile, and a writer gets the index the moment a statement has ended.

#include "engine/CdxFile.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/MappedFile.h"
#include "engine/SqlDatabase.h"
#include "engine/SqlRowStream.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace brevant::engine;
namespace bt = brevant::test;

namespace {

constexpr int kRows = 3000;

std::string keyOf(int id) { return "K" + std::to_string(100000 + id); }

// PEOPLE(ID, KEY) and CONTACTS(KEY, PHONE) with a tag on CONTACTS.KEY, one contact per person.
// `contactOrder` gives the order in which the contact rows are written: the same as the people
// (lookups move forward through the file) or reversed (they move backward).
void makeTables(const bt::TempFolder& folder, bool reversed)
{
    createTable(folder / "People.dbf", {{"ID", 'N', 10}, {"KEY", 'C', 10}});
    createTable(folder / "Contacts.dbf", {{"KEY", 'C', 10}, {"PHONE", 'C', 20}, {"FILLER", 'C', 200}});
    auto people = Table::open(folder.path(), "PEOPLE");
    auto contacts = Table::open(folder.path(), "CONTACTS", Table::Options{Table::Access::Exclusive, false});
    contacts->addTag(TagDefinition{"KEY", "KEY", "", false, 0});
    for (int i = 1; i <= kRows; ++i) {
        people->insert();
        people->setValue("ID", Value(i));
        people->setValue("KEY", Value(keyOf(i)));
        people->post();
        const int c = reversed ? kRows + 1 - i : i;
        contacts->insert();
        contacts->setValue("KEY", Value(keyOf(c)));
        contacts->setValue("PHONE", Value("555-" + std::to_string(c)));
        contacts->post();
    }
}

// Runs `act` in a child process, as another program on the folder would; `act` makes only
// system calls and returns whether they worked.
void inAnotherProcess(const std::function<bool()>& act)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(act() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

const char* const kJoin = "SELECT P.ID, C.PHONE FROM PEOPLE P, CONTACTS C WHERE C.KEY = P.KEY ORDER BY P.ID";

void expectEveryPersonWithTheirPhone(const SqlResult& result, int changedId = 0, const std::string& changedPhone = {})
{
    ASSERT_EQ(result.size(), size_t(kRows));
    for (int i = 1; i <= kRows; ++i) {
        const auto& row = result.rows[size_t(i - 1)];
        ASSERT_EQ(row[0].asInt(), i);
        ASSERT_EQ(row[1].asString(), i == changedId ? changedPhone : "555-" + std::to_string(i)) << "person " << i;
    }
}

// Each test runs with the tables' records mapped and again read in blocks, as on a file system
// that cannot map them.
class StatementReadsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { MappedFile::setAllowed(GetParam()); }
    void TearDown() override { MappedFile::setAllowed(true); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(RecordsMappedOrRead, StatementReadsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& mapped) { return mapped.param ? "Mapped" : "ReadInBlocks"; });

TEST_P(StatementReadsTest, LookupsForwardOrBackwardFindEveryRow)
{
    for (const bool reversed : {false, true}) {
        bt::TempFolder folder;
        makeTables(folder, reversed);
        SqlDatabase database(folder.path());
        const auto plan = database.query(std::string("EXPLAIN QUERY PLAN ") + kJoin);
        bool usesTag = false;
        for (const auto& row : plan.rows)
            usesTag = usesTag || row.back().asString().find("SCAN C VIRTUAL TABLE INDEX 1") != std::string::npos ||
                      row.back().asString().find("INDEX 1:") != std::string::npos;
        EXPECT_TRUE(usesTag) << "the join looks contacts up by their tag";
        expectEveryPersonWithTheirPhone(database.query(kJoin));
    }
}

TEST_P(StatementReadsTest, TheNextStatementSeesWhatOthersWroteAndWritersAreNotKeptWaiting)
{
    bt::TempFolder folder;
    makeTables(folder, false);
    SqlDatabase database(folder.path());
    expectEveryPersonWithTheirPhone(database.query(kJoin));

    // Another handle changes a contact in the middle of the file and adds a person with a contact,
    // at once: the statement above has let go of the index lock.
    const auto patience = lockPatience();
    setLockPatience(std::chrono::milliseconds(0));
    {
        auto contacts = Table::open(folder.path(), "CONTACTS");
        ASSERT_TRUE(contacts->locate("KEY", Value(keyOf(1500))));
        contacts->edit();
        contacts->setValue("PHONE", Value("changed"));
        contacts->post();
        contacts->insert();
        contacts->setValue("KEY", Value(keyOf(kRows + 1)));
        contacts->setValue("PHONE", Value("555-new"));
        contacts->post();
    }
    setLockPatience(patience);

    const auto again = database.query(kJoin);
    ASSERT_EQ(again.size(), size_t(kRows));
    EXPECT_EQ(again.rows[1499][1].asString(), "changed");
    const auto added = database.query("SELECT PHONE FROM CONTACTS WHERE KEY = :k",
                                      SqlParameters().set("k", Value(keyOf(kRows + 1))));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.rows[0][0].asString(), "555-new");
    // A scan, whose table the join above had mapped, meets the added record too.
    EXPECT_EQ(database.query("SELECT COUNT(*) FROM CONTACTS WHERE PHONE LIKE '555-%'").rows[0][0].asInt(), kRows);
}

TEST_P(StatementReadsTest, KeysChangedInPlaceOrAddedUntilTheIndexGrowsAreFoundByTheNextStatement)
{
    // The index file changes under the same size (a key changed in its leaf) and then grows by
    // many pages (a new person's contacts, split into new leaves); each next statement looks up
    // what the index holds then.
    bt::TempFolder folder;
    makeTables(folder, false);
    SqlDatabase database(folder.path());
    const std::string phonesOf = "SELECT PHONE FROM CONTACTS WHERE KEY = :k ORDER BY PHONE";
    const auto phones = [&](const std::string& key) {
        std::vector<std::string> found;
        for (const auto& row : database.query(phonesOf, SqlParameters().set("k", Value(key))).rows)
            found.push_back(row[0].asString());
        return found;
    };
    expectEveryPersonWithTheirPhone(database.query(kJoin));
    const auto indexSize = [&] { return std::filesystem::file_size(folder / "Contacts.cdx"); };
    const auto sizeBefore = indexSize();
    {
        auto contacts = Table::open(folder.path(), "CONTACTS");
        ASSERT_TRUE(contacts->locate("KEY", Value(keyOf(1500))));
        contacts->edit();
        contacts->setValue("KEY", Value("K1500X"));
        contacts->post();
    }
    ASSERT_EQ(indexSize(), sizeBefore) << "the key is changed within its leaf";
    EXPECT_EQ(phones(keyOf(1500)), std::vector<std::string>{});
    EXPECT_EQ(phones("K1500X"), std::vector<std::string>{"555-1500"});

    std::vector<std::string> added;
    {
        auto contacts = Table::open(folder.path(), "CONTACTS");
        for (int i = 0; i < 2000; ++i) {
            contacts->insert();
            contacts->setValue("KEY", Value(keyOf(1500)));
            added.push_back("556-" + std::to_string(10000 + i));
            contacts->setValue("PHONE", Value(added.back()));
            contacts->post();
        }
    }
    ASSERT_GT(indexSize(), sizeBefore + 8 * 512) << "the index grew by new pages";
    EXPECT_EQ(phones(keyOf(1500)), added);
    const auto joined = database.query(kJoin);
    ASSERT_EQ(joined.size(), size_t(kRows - 1 + 2000));
    EXPECT_EQ(database.query("SELECT COUNT(*) FROM PEOPLE P, CONTACTS C WHERE C.KEY = P.KEY AND P.ID = 1500").rows[0][0].asInt(),
              2000);
}

TEST_P(StatementReadsTest, AnIndexAnotherProgramCutsShortGivesTheEnginesErrorAndNeverACrash)
{
    // A program that keeps no lock of ours cuts the index file short while it is held for a
    // statement, after many statements have used it: the pages past the new end are not there
    // for any read, and touching them must not bring this process down.
    bt::TempFolder folder;
    makeTables(folder, false);
    SqlDatabase database(folder.path());
    for (int statement = 0; statement < 3; ++statement)
        expectEveryPersonWithTheirPhone(database.query(kJoin));
    const std::filesystem::path index = folder / "Contacts.cdx";
    const auto size = std::filesystem::file_size(index);

    CdxFile cdx(PosixFile(index, PosixFile::Mode::ReadOnly));
    const CdxTag* tag = cdx.findTag("KEY");
    ASSERT_NE(tag, nullptr);
    for (int hold = 0; hold < 3; ++hold) {
        cdx.holdReadLock();
        ASSERT_TRUE(cdx.lowerBound(*tag, keyOf(1), 0));
        cdx.releaseReadLock();
    }
    cdx.holdReadLock();
    ASSERT_TRUE(cdx.lowerBound(*tag, keyOf(1), 0));
    inAnotherProcess([&] { return ::truncate(index.c_str(), off_t(size / 4)) == 0; });
    int cutOff = 0;
    for (int id = 1; id <= kRows; id += 10) {
        try {
            const auto found = cdx.lowerBound(*tag, keyOf(id), 0);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->key.substr(0, 7), keyOf(id)) << "a page read before the cut";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), EngineError::Kind::Corrupt) << e.what();
            ++cutOff;
        }
    }
    cdx.releaseReadLock();
    EXPECT_GT(cutOff, 0) << "keys on pages past the new end";

    // The next statement meets the short file too.
    try {
        database.query(kJoin);
        ADD_FAILURE() << "the join read past the end of the index";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("Contacts.cdx"), std::string::npos) << e.what();
    }
}

TEST_P(StatementReadsTest, AStatementReadInStepsHoldsNoLockBetweenThemAndGoesOnOverWhatOthersWrote)
{
    bt::TempFolder folder;
    makeTables(folder, false);
    SqlDatabase database(folder.path());
    // Ordered by a text column: the scan sorts it and hands the rows over as asked.
    SqlRowStream stream(database, "SELECT C.KEY, C.PHONE, C._RECNO FROM CONTACTS C ORDER BY C.KEY DESC", {});
    std::vector<std::vector<Value>> rows;
    ASSERT_EQ(stream.read(100, rows), 100u);
    EXPECT_EQ(rows.front()[0].asString(), keyOf(kRows));

    // Between two reads another handle writes at once, the index included: no lock is held.
    const auto patience = lockPatience();
    setLockPatience(std::chrono::milliseconds(0));
    {
        auto contacts = Table::open(folder.path(), "CONTACTS");
        ASSERT_TRUE(contacts->locate("KEY", Value(keyOf(kRows - 150))));
        contacts->edit();
        contacts->setValue("PHONE", Value("changed"));
        EXPECT_NO_THROW(contacts->post());
        ASSERT_TRUE(contacts->locate("KEY", Value(keyOf(kRows - 200))));
        EXPECT_NO_THROW(contacts->remove());
        contacts->insert();
        contacts->setValue("KEY", Value(keyOf(kRows + 1)));
        EXPECT_NO_THROW(contacts->post());
    }
    setLockPatience(patience);
    // Another statement on the same connection meanwhile changes nothing for the stream.
    EXPECT_EQ(database.query("SELECT COUNT(*) FROM CONTACTS").rows[0][0].asInt(), kRows);

    while (!stream.atEnd())
        stream.read(512, rows);
    // The rest in order, each record as it is now: the changed one changed, the deleted one gone;
    // the added one comes with the next statement.
    ASSERT_EQ(rows.size(), size_t(kRows - 1));
    for (size_t i = 1; i < rows.size(); ++i)
        ASSERT_GT(rows[i - 1][0].asString(), rows[i][0].asString()) << i;
    EXPECT_EQ(rows[150][1].asString(), "changed");
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row[0].asString() == keyOf(kRows - 200); }));
}

TEST_P(StatementReadsTest, AStatementReadInStepsEndsWhenItsDatabaseCloses)
{
    bt::TempFolder folder;
    makeTables(folder, false);
    auto database = std::make_unique<SqlDatabase>(folder.path());
    SqlRowStream stream(*database, "SELECT KEY FROM CONTACTS ORDER BY KEY", {});
    std::vector<std::vector<Value>> rows;
    ASSERT_EQ(stream.read(10, rows), 10u);
    database.reset();  // as when a screen's connection goes before its list
    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(stream.read(10, rows), 0u);
}

TEST_P(StatementReadsTest, AFailingStatementLetsGoToo)
{
    bt::TempFolder folder;
    makeTables(folder, false);
    SqlDatabase database(folder.path());
    // Fails half-way, on the first contact it looks up: a phone number is not JSON.
    EXPECT_THROW(database.query("SELECT P.ID FROM PEOPLE P, CONTACTS C WHERE C.KEY = P.KEY AND "
                                "json_extract(C.PHONE, '$') IS NULL"),
                 std::exception);
    const auto patience = lockPatience();
    setLockPatience(std::chrono::milliseconds(0));
    {
        auto contacts = Table::open(folder.path(), "CONTACTS");
        contacts->insert();
        contacts->setValue("KEY", Value(keyOf(kRows + 1)));
        EXPECT_NO_THROW(contacts->post());
    }
    setLockPatience(patience);
    expectEveryPersonWithTheirPhone(database.query(kJoin));
}
