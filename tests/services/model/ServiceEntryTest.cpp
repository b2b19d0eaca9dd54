// The services screen's rules on a demo folder, through the one result of every write: the
// checks of "Save" in their order with the field each puts the focus on, a code taken by another
// "POS" service of the company, an edit or a deletion of a service another program deleted or
// renamed meanwhile, the service with a menu that cannot be deleted, and the engine's own words
// when the table refuses (another workstation using it exclusively or holding a lock, a file the
// system will not let this program write). Nothing is written on any refusal or failure.

#include "services/model/ServiceEntry.h"

#include "data/DemoFolder.h"
#include "data/ServiceTables.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"
#include "support/WriteResults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;
using services::ServiceField;
using services::ServiceWrite;
using Outcome = ServiceWrite::Outcome;

namespace {

class ServiceEntryTest : public ::testing::Test {
public:
    ServiceEntryTest() { makeFolder(); }

    // The demo folder afresh: company 1's COLOUR has a menu; a JOB service TINT shares its code
    // with no POS service.
    void makeFolder()
    {
        std::filesystem::remove_all(data());
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
        auto services = engine::Table::open(data(), data::vrservice::kTable);
        services->insert();
        services->setValue("COYCODE", engine::Value(1));
        services->setValue("SERVCODE", engine::Value("TINT"));
        services->setValue("SERVDESCR", engine::Value("Tint of another kind"));
        services->setValue("SERVTYPE", engine::Value("JOB"));
        services->post();
    }

    std::filesystem::path data() const { return folder / "data"; }
    std::filesystem::path file() const { return data() / data::vrservice::kFile; }
    // The record number of company 1's service of that code, as a list shows it.
    data::ListedRecord listed(const char* code) const
    {
        for (const bt::StoredRow& row : bt::storedRows(file()))
            if (!row.deleted && row.values["COYCODE"].toInt() == 1 && row.values["SERVCODE"].toString() == code)
                return {uint32_t(row.recno), {{"COYCODE", engine::Value(1)}, {"SERVCODE", engine::Value(code)}}};
        ADD_FAILURE() << "no service " << code;
        return {};
    }

    bt::TempFolder folder;
};

const QString kHeldWords = "Another workstation is using VRService.dbf at the moment.  Try again in a moment.";
const QString kReadOnlyWords =
    "VRService.dbf: cannot open: Permission denied (the system could not read or write the file)";

}  // namespace

TEST_F(ServiceEntryTest, EveryRefusalAndFailureSaysWhyAndWritesNothing)
{
    using Obstacle = std::function<std::shared_ptr<void>(ServiceEntryTest&)>;
    const Obstacle none = [](ServiceEntryTest&) { return std::shared_ptr<void>(); };
    const Obstacle heldExclusively = [](ServiceEntryTest& t) {
        return std::make_shared<bt::TableHolder>(t.data(), data::vrservice::kTable, bt::TableHolder::Use::Exclusive);
    };
    const Obstacle headerLocked = [](ServiceEntryTest& t) {
        return std::make_shared<bt::LockHolder>(t.data(), data::vrservice::kFile, bt::LockHolder::headerLock());
    };
    const Obstacle permLocked = [](ServiceEntryTest& t) {
        const uint32_t recno = t.listed("PERM").recno;
        return std::make_shared<bt::LockHolder>(t.data(), data::vrservice::kFile,
                                                bt::LockHolder::recordLock(t.data(), data::vrservice::kTable, recno));
    };
    const Obstacle readOnly = [](ServiceEntryTest& t) { return std::make_shared<bt::ReadOnlyFile>(t.file()); };
    const Obstacle permRenamed = [](ServiceEntryTest& t) {
        auto services = engine::Table::open(t.data(), data::vrservice::kTable);
        services->go(t.listed("PERM").recno);
        services->edit();
        services->setValue("SERVCODE", engine::Value("PERMS"));
        services->post();
        return std::shared_ptr<void>();
    };
    const Obstacle permDeleted = [](ServiceEntryTest& t) {
        auto services = engine::Table::open(t.data(), data::vrservice::kTable);
        services->go(t.listed("PERM").recno);
        services->remove();
        return std::shared_ptr<void>();
    };

    using Write = std::function<ServiceWrite(ServiceEntryTest&, const data::ListedRecord& perm)>;
    const services::ServiceEntry tint{"TINT", "Root tint"};
    const Write add = [tint](ServiceEntryTest& t, const data::ListedRecord&) {
        return services::addService(t.data(), 1, tint);
    };
    const auto addEntry = [](services::ServiceEntry entry) {
        return Write([entry](ServiceEntryTest& t, const data::ListedRecord&) {
            return services::addService(t.data(), 1, entry);
        });
    };
    const Write change = [](ServiceEntryTest& t, const data::ListedRecord& perm) {
        return services::changeService(t.data(), 1, {"PERM", "Spiral perm"}, perm);
    };
    const Write changeNothingListed = [](ServiceEntryTest& t, const data::ListedRecord&) {
        return services::changeService(t.data(), 1, {"PERM", "Spiral perm"}, std::nullopt);
    };
    const Write remove = [](ServiceEntryTest& t, const data::ListedRecord& perm) {
        return services::deleteService(t.data(), perm, false);
    };
    const Write removeWithMenu = [](ServiceEntryTest& t, const data::ListedRecord&) {
        return services::deleteService(t.data(), t.listed("COLOUR"), true);
    };

    using Case = bt::WriteCase<Obstacle, Write, Outcome, ServiceField>;
    const Case cases[] = {
        {"add: no code", none, addEntry({"  ", "Root tint"}), Outcome::Refused, services::kNoReasonCode, {},
         ServiceField::Code, {}},
        {"add: no code, no description: the code first", none, addEntry({"", ""}), Outcome::Refused,
         services::kNoReasonCode, {}, ServiceField::Code, {}},
        {"add: no description", none, addEntry({"TINT", "   "}), Outcome::Refused, services::kNoReasonDescription, {},
         ServiceField::Description, {}},
        {"add: a code of another POS service", none, addEntry({"WASH", "Wash again"}), Outcome::Refused,
         services::kDuplicateReasonCode, {}, ServiceField::Code, {}},
        {"add: the table used by another workstation alone", heldExclusively, add, Outcome::Failed,
         services::kReasonNotSaved, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"add: another workstation appending", headerLocked, add, Outcome::Failed, services::kReasonNotSaved,
         kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"add: a file that cannot be written", readOnly, add, Outcome::Failed, services::kReasonNotSaved,
         kReadOnlyWords, {}, engine::EngineError::Kind::Io},
        {"change: the record locked by another workstation", permLocked, change, Outcome::Failed,
         services::kReasonNotSaved, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"change: a file that cannot be written", readOnly, change, Outcome::Failed, services::kReasonNotSaved,
         kReadOnlyWords, {}, engine::EngineError::Kind::Io},
        {"change: renamed meanwhile", permRenamed, change, Outcome::Refused, services::kReasonNotSaved,
         services::kReasonChangedMeanwhile, {}, {}},
        {"change: deleted meanwhile", permDeleted, change, Outcome::Refused, services::kReasonNotSaved,
         services::kReasonChangedMeanwhile, {}, {}},
        {"change: nothing listed", none, changeNothingListed, Outcome::Refused, services::kReasonNotSaved,
         services::kReasonChangedMeanwhile, {}, {}},
        {"change: no description", none,
         [](ServiceEntryTest& t, const data::ListedRecord& perm) {
             return services::changeService(t.data(), 1, {"PERM", ""}, perm);
         },
         Outcome::Refused, services::kNoReasonDescription, {}, ServiceField::Description, {}},
        {"delete: a service with a menu", none, removeWithMenu, Outcome::Refused, services::kReasonHasMenu, {}, {}, {}},
        {"delete: the record locked by another workstation", permLocked, remove, Outcome::Failed,
         services::kReasonNotDeleted, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"delete: the table used by another workstation alone", heldExclusively, remove, Outcome::Failed,
         services::kReasonNotDeleted, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"delete: a file that cannot be written", readOnly, remove, Outcome::Failed, services::kReasonNotDeleted,
         kReadOnlyWords, {}, engine::EngineError::Kind::Io},
        {"delete: renamed meanwhile", permRenamed, remove, Outcome::Refused, services::kReasonNotDeleted,
         services::kReasonChangedMeanwhile, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const data::ListedRecord perm = listed("PERM");
        const std::shared_ptr<void> obstacle = c.obstacle(*this);
        const auto before = bt::storedRows(file());
        const ServiceWrite result = c.write(*this, perm);
        bt::expectWriteResult(result, c.outcome, c.message, c.cause, c.focus, c.kind);
        bt::expectRowsUnchanged(before, bt::storedRows(file()));
    }
}

TEST_F(ServiceEntryTest, AServiceIsAddedChangedAndDeletedWithExactlyItsColumns)
{
    const auto before = bt::storedRows(file());
    const ServiceWrite added = services::addService(data(), 1, {"TINT", "Root tint"});
    ASSERT_TRUE(added.isWritten()) << added.text().toStdString();
    auto rows = bt::storedRows(file());
    ASSERT_EQ(rows.size(), before.size() + 1) << "TINT of another type is no POS service";
    const bt::StoredRow& tint = rows.back();
    EXPECT_EQ(uint32_t(tint.recno), added.record());
    EXPECT_EQ(tint.values["COYCODE"].toInt(), 1);
    EXPECT_EQ(tint.values["SERVCODE"].toString(), "TINT");
    EXPECT_EQ(tint.values["SERVDESCR"].toString(), "Root tint");
    EXPECT_EQ(tint.values["SERVTYPE"].toString(), "POS");
    EXPECT_NE(tint.values["HASMENU"].toInt(), 1);
    EXPECT_TRUE(tint.values["STARTTIME"].toString().isEmpty());

    const data::ListedRecord colour = listed("COLOUR");
    const auto beforeChange = bt::storedRows(file());
    const ServiceWrite changed = services::changeService(data(), 1, {"COLOUR", "Full colour"}, colour);
    ASSERT_TRUE(changed.isWritten()) << changed.text().toStdString();
    EXPECT_EQ(changed.record(), colour.recno);
    rows = bt::storedRows(file());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto expected = beforeChange[i].values;
        if (uint32_t(rows[i].recno) == colour.recno)
            expected["SERVDESCR"] = "Full colour";  // HASMENU, STARTTIME and STOPTIME kept
        EXPECT_EQ(rows[i].values, expected) << "record " << rows[i].recno;
    }

    const data::ListedRecord wash = listed("WASH");
    ASSERT_TRUE(services::deleteService(data(), wash, false).isWritten());
    for (const bt::StoredRow& row : bt::storedRows(file()))
        EXPECT_EQ(row.deleted, uint32_t(row.recno) == wash.recno) << "record " << row.recno;
}

TEST_F(ServiceEntryTest, ACodeIsTakenOnlyByAPosServiceOfTheCompanyWithExactlyThatCode)
{
    struct Case {
        const char* code;
        bool taken;
    };
    const Case cases[] = {{"CUT", true},    {"CUT   ", true}, {"cut", false}, {" CUT", false},
                          {"TINT", false},  {"SHAVE", false}, {"NAILS", true}};
    engine::SqlDatabase folderData(data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(services::serviceCodeTaken(folderData, 1, c.code), c.taken);
        const auto check = services::checkNewServiceCode(folderData, 1, c.code);
        EXPECT_EQ(check.has_value(), c.taken);
        if (check) {
            EXPECT_EQ(check->message(), services::kDuplicateReasonCode);
            EXPECT_EQ(check->focus(), ServiceField::Code);
        }
    }
    const auto empty = services::checkNewServiceCode(folderData, 1, "   ");
    ASSERT_TRUE(empty) << "an empty code cannot be saved yet";
    EXPECT_TRUE(empty->message().isEmpty()) << "and nothing is said";
    EXPECT_FALSE(empty->focus()) << "the user may leave it";
}
