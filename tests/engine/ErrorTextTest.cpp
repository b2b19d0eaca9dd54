// The sentence a user reads for each kind of engine failure: a lock another workstation holds
// reads as a plain request to try again naming the file; every other failure names the file
// and says what is wrong. The failures are real ones, raised by the engine on real files.

#include "engine/ErrorText.h"
#include "engine/FileLock.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

// Runs `fail`, which must throw an EngineError, and returns it.
EngineError raised(const std::function<void()>& fail)
{
    try {
        fail();
    } catch (const EngineError& e) {
        return e;
    }
    ADD_FAILURE() << "no EngineError";
    return EngineError(EngineError::Kind::InvalidUse, {}, "(none)");
}

}  // namespace

TEST(ErrorText, EachKindReadsAsOneSentenceNamingTheFileWithoutItsFolder)
{
    bt::TempFolder folder;
    const fs::path people = folder / "people.dbf";
    createTable(people, {{.name = "NAME", .type = 'C', .length = 4}, {.name = "AGE", .type = 'N', .length = 3}});

    struct Case {
        const char* name;
        EngineError::Kind kind;
        std::function<void()> fail;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {"a table that another workstation uses exclusively", EngineError::Kind::Locked,
         [&] {
             bt::LockHolder another(folder.path(), "people.dbf", LockLayout::kPresenceByte);
             Table::openFile(people, {});
         },
         "Another workstation is using people.dbf at the moment.  Try again in a moment."},
        {"a table that is not there", EngineError::Kind::NotFound, [&] { Table::open(folder.path(), "rooms"); },
         "rooms.dbf: table not found"},
        {"a number too wide for its column", EngineError::Kind::InvalidValue,
         [&] {
             auto table = Table::openFile(people, {});
             table->insert();
             table->setValue("AGE", Value(12345));
         },
         "people.dbf: "},
        {"a change outside an edit", EngineError::Kind::InvalidUse,
         [&] { Table::openFile(people, {})->setValue("NAME", Value(std::string("Ada"))); },
         "people.dbf: cannot set NAME outside an edit or insert"},
        {"a table cut inside its header", EngineError::Kind::Corrupt,
         [&] {
             const fs::path cut = folder / "cut.dbf";
             std::ofstream(cut, std::ios::binary) << std::string(10, '\x30');
             Table::openFile(cut, {});
         },
         "cut.dbf: the file is shorter than a table header (10 bytes)"},
        {"a failure without a file", EngineError::Kind::InvalidUse,
         [] { throw EngineError(EngineError::Kind::InvalidUse, {}, "the statement has no table"); },
         "the statement has no table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineError e = raised(c.fail);
        EXPECT_EQ(e.kind(), c.kind) << e.what();
        const std::string text = errorText(e);
        EXPECT_EQ(text.rfind(c.sentence, 0), 0u) << text;
        EXPECT_EQ(text.find(folder.path().string()), std::string::npos) << "names the folder: " << text;
    }
}

TEST(ErrorText, EveryKindNamesTheFileAndTheKind)
{
    struct Case {
        EngineError::Kind kind;
        std::string text;
    };
    const Case cases[] = {
        {EngineError::Kind::NotFound, "VRService.dbf: table not found (the file is missing)"},
        {EngineError::Kind::Locked, "Another workstation is using VRService.dbf at the moment.  Try again in a moment."},
        {EngineError::Kind::Corrupt, "VRService.dbf: table not found (the file is damaged)"},
        {EngineError::Kind::InvalidValue, "VRService.dbf: table not found (a value does not fit its column)"},
        {EngineError::Kind::InvalidUse, "VRService.dbf: table not found (a step the table does not allow now)"},
        {EngineError::Kind::Io, "VRService.dbf: table not found (the system could not read or write the file)"},
    };
    std::set<std::string> kinds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(errorText(EngineError(c.kind, "/srv/shop/VRService.dbf", "table not found")), c.text);
        kinds.insert(kindText(c.kind));
    }
    EXPECT_EQ(kinds.size(), std::size(cases)) << "each kind in words of its own";
}

TEST(ErrorText, AFileThatTheSystemRefusesReadsAsAReadOrWriteFailure)
{
    // A table in a folder that is a file: the system refuses to open it.
    bt::TempFolder folder;
    std::ofstream(folder / "plain") << "not a folder";
    const EngineError e = raised([&] { Table::openFile(folder / "plain" / "people.dbf", {}); });
    EXPECT_EQ(e.kind(), EngineError::Kind::Io) << e.what();
    EXPECT_EQ(errorText(e), "people.dbf: cannot open: Not a directory (the system could not read or write the file)");
}

TEST(ErrorText, ALockThatTheOtherWorkstationReleasesNoLongerFails)
{
    // The sentence promises that trying again helps: once the holder lets go, the same step works.
    bt::TempFolder folder;
    const fs::path people = folder / "people.dbf";
    createTable(people, {{.name = "NAME", .type = 'C', .length = 4}});
    auto table = Table::openFile(people, {});
    table->insert();
    table->setValue("NAME", Value(std::string("Ada")));
    {
        bt::LockHolder another(folder.path(), "people.dbf", LockLayout{false, 0, 0}.headerLockOffset());
        const EngineError e = raised([&] { table->post(); });
        EXPECT_EQ(e.kind(), EngineError::Kind::Locked);
        EXPECT_EQ(errorText(e), "Another workstation is using people.dbf at the moment.  Try again in a moment.");
    }
    table->post();  // the same pending record
    EXPECT_EQ(table->recordCount(), 1u);
}
