// The rules of a staff access profile without the screen: the checks of a new password, the
// next id, the discount limit, the rows written for a user and a new member of staff, and every
// refusal and failure of "Save", "Confirm" and "Delete" through the one result of every write,
// with the engine's own words when a table refuses (another workstation using it exclusively or
// holding a lock, a file the system will not let this program write). Nothing is written on any
// refusal or failure.

#include "core/Clock.h"
#include "data/DemoFolder.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"
#include "engine/Table.h"
#include "staff/model/PersonnelRows.h"
#include "staff/model/StaffProfile.h"
#include "support/Obstacles.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"
#include "support/WriteResults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
using staff::PasswordRefusal;
using staff::StaffProfileField;
using staff::StaffProfileWrite;
using Outcome = StaffProfileWrite::Outcome;
namespace bt = brevant::test;

namespace {

staff::StaffProfileEntry erin()
{
    staff::StaffProfileEntry e;
    e.id = QStringLiteral("104");
    e.firstName = QStringLiteral("Erin ");
    e.lastName = QStringLiteral(" Hollis");
    e.newPassword = e.repeatPassword = QStringLiteral("Tide_9");
    e.discountLimit = QStringLiteral("12.50");
    e.accessLevel = 2;
    return e;
}

// User 101 of the demo folder as the security screen shows it, with its settings.
staff::StaffProfileEntry ben()
{
    staff::StaffProfileEntry e;
    e.id = QStringLiteral("101");
    e.firstName = QStringLiteral("Ben");
    e.lastName = QStringLiteral("Tarrant");
    e.discountLimit = QStringLiteral("0.00");
    e.accessLevel = 2;
    return e;
}

const QDate kToday(2026, 12, 16);

class StaffProfileWrites : public ::testing::Test {
public:
    StaffProfileWrites()
    {
        core::setNow(QDateTime(kToday, QTime(9, 0)));
        makeFolder();
    }
    ~StaffProfileWrites() override { core::setNow(QDateTime()); }

    void makeFolder()
    {
        std::filesystem::remove_all(data());
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
    }
    std::filesystem::path data() const { return folder / "data"; }
    std::filesystem::path users() const { return data() / data::qelpword::kFile; }
    // The user of that id as the screen shows it.
    data::ListedRecord shown(const char* id) const
    {
        auto table = engine::Table::open(data(), data::qelpword::kTable);
        EXPECT_TRUE(table->locate(data::qelpword::USERNO, engine::Value(id))) << id;
        return staff::shownUser(*table);
    }

    bt::TempFolder folder;
};

const QString kHeldWords = "Another workstation is using QELPWORD.DBF at the moment.  Try again in a moment.";
const QString kReadOnlyWords =
    "QELPWORD.DBF: cannot open: Permission denied (the system could not read or write the file)";

}  // namespace

TEST(StaffProfile, ANewPasswordIsCheckedForItsRepeatTheNamesAndItsLengthInThatOrder)
{
    struct Case {
        const char* password;
        const char* repeat;
        std::optional<PasswordRefusal> refusal;
    };
    const Case cases[] = {
        {"Tide_9", "Tide_9", std::nullopt},
        {" Tide_9 ", "Tide_9", std::nullopt},  // compared trimmed
        {"Tide_9", "Tide_8", PasswordRefusal::NotRepeated},
        {"Erin", "Erin", PasswordRefusal::IsAName},
        {"Hollis", "Hollis", PasswordRefusal::IsAName},
        {"erin", "erin", std::nullopt},  // names match in their own letter case only
        {"Erin", "Hollis", PasswordRefusal::NotRepeated},  // the repeat is checked first
        {"abcdefghijklmnop", "abcdefghijklmnop", PasswordRefusal::TooLong},  // 16
        {"abcdefghijklmno", "abcdefghijklmno", std::nullopt},                // 15
    };
    for (const auto& c : cases) {
        auto e = erin();
        e.newPassword = QString::fromLatin1(c.password);
        e.repeatPassword = QString::fromLatin1(c.repeat);
        EXPECT_EQ(staff::checkNewPassword(e), c.refusal) << c.password << " / " << c.repeat;
    }
    EXPECT_EQ(staff::refusalMessage(PasswordRefusal::NotRepeated), "Passwords do not match - re-enter!");
    EXPECT_EQ(staff::refusalMessage(PasswordRefusal::IsAName), "Cannot use the staff member's name.");
}

TEST(StaffProfile, TheDiscountLimitIsANumberOrNothing)
{
    const std::vector<std::pair<QString, std::optional<double>>> cases = {
        {"0.00", 0.0}, {"12.5", 12.5}, {" 7 ", 7.0}, {"abc", std::nullopt}, {"", std::nullopt}, {"1,5", std::nullopt}};
    for (const auto& [typed, limit] : cases) {
        auto e = erin();
        e.discountLimit = typed;
        EXPECT_EQ(staff::discountLimitOf(e), limit) << typed.toStdString();
    }
}

TEST_F(StaffProfileWrites, ANewUserIsWrittenWithItsIdNamesStoredPasswordAndSettings)
{
    auto usersById = engine::Table::open(data(), "QELPWORD");
    usersById->setOrder("USERNO");
    EXPECT_EQ(staff::nextStaffId(*usersById), "104");

    const StaffProfileWrite added = staff::addStaffProfile(data(), erin());
    ASSERT_TRUE(added.isWritten()) << added.text().toStdString();
    auto users = engine::Table::open(data(), "QELPWORD");
    ASSERT_TRUE(users->locate("USERNO", engine::Value("104")));
    EXPECT_EQ(added.record(), users->recno());
    EXPECT_EQ(users->value("FNAME").asString(), "Erin");
    EXPECT_EQ(users->value("LNAME").asString(), "Hollis");
    EXPECT_EQ(users->value("PWORD").asString(), data::GetEncryptedPassword("Tide_9"));
    EXPECT_EQ(users->value("ACCESLEVEL").asInt(), 2);
    EXPECT_DOUBLE_EQ(users->value("DISCLIMIT").asDouble(), 12.5);
    EXPECT_EQ(staff::nextStaffId(*usersById), "105");

    // Settings confirmed without the password keep the stored one.
    auto changed = erin();
    changed.newPassword = changed.repeatPassword = QStringLiteral("Other_1");
    changed.accessLevel = 4;
    ASSERT_TRUE(staff::confirmStaffSettings(data(), staff::shownUser(*users), changed, false).isWritten());
    users->refresh();
    EXPECT_EQ(users->value("PWORD").asString(), data::GetEncryptedPassword("Tide_9"));
    EXPECT_EQ(users->value("ACCESLEVEL").asInt(), 4);

    // A limit that is not a number writes nothing.
    const uint32_t rows = users->recordCount();
    auto bad = erin();
    bad.id = QStringLiteral("105");
    bad.discountLimit = QStringLiteral("lots");
    EXPECT_TRUE(staff::addStaffProfile(data(), bad).isRefused());
    EXPECT_EQ(users->recordCount(), rows);
}

TEST_F(StaffProfileWrites, EveryRefusalAndFailureSaysWhyAndWritesNothing)
{
    using Obstacle = std::function<bt::Obstacle(StaffProfileWrites&)>;
    const Obstacle none = [](StaffProfileWrites&) { return bt::Obstacle(); };
    const Obstacle heldExclusively = [](StaffProfileWrites& t) { return bt::usedAlone(t.data(), data::qelpword::kTable); };
    const Obstacle headerLocked = [](StaffProfileWrites& t) { return bt::appending(t.data(), data::qelpword::kFile); };
    const Obstacle benLocked = [](StaffProfileWrites& t) {
        return bt::changing(t.data(), data::qelpword::kFile, data::qelpword::kTable, t.shown("101").recno);
    };
    const Obstacle readOnly = [](StaffProfileWrites& t) { return bt::readOnly(t.users()); };
    const Obstacle benRenumbered = [](StaffProfileWrites& t) {
        bt::changeMeanwhile(t.data(), data::qelpword::kTable, t.shown("101").recno, "USERNO", engine::Value("111"));
        return bt::Obstacle();
    };
    const Obstacle benDeleted = [](StaffProfileWrites& t) {
        bt::deleteMeanwhile(t.data(), data::qelpword::kTable, t.shown("101").recno);
        return bt::Obstacle();
    };
    const Obstacle onlyAdministratorIs101 = [](StaffProfileWrites& t) {
        for (const auto& [id, level] : {std::pair{"100", 3}, std::pair{"101", 1}})
            bt::changeMeanwhile(t.data(), data::qelpword::kTable, t.shown(id).recno, "ACCESLEVEL", engine::Value(level));
        return bt::Obstacle();
    };

    using Write = std::function<StaffProfileWrite(StaffProfileWrites&, const data::ListedRecord& ben)>;
    auto add = [](staff::StaffProfileEntry entry) {
        return Write([entry](StaffProfileWrites& t, const data::ListedRecord&) { return staff::addStaffProfile(t.data(), entry); });
    };
    auto withId = [](const char* id) {
        auto e = erin();
        e.id = QString::fromUtf8(id);
        return e;
    };
    auto withLimit = [](staff::StaffProfileEntry e, const char* limit) {
        e.discountLimit = QString::fromLatin1(limit);
        return e;
    };
    auto withPassword = [](staff::StaffProfileEntry e, const char* password, const char* repeat) {
        e.newPassword = QString::fromLatin1(password);
        e.repeatPassword = QString::fromLatin1(repeat);
        return e;
    };
    auto withLevel = [](staff::StaffProfileEntry e, int level) {
        e.accessLevel = level;
        return e;
    };
    auto change = [](staff::StaffProfileEntry entry, bool passwordTaken = false) {
        return Write([entry, passwordTaken](StaffProfileWrites& t, const data::ListedRecord& shown) {
            return staff::changeStaffProfile(t.data(), shown, entry, passwordTaken);
        });
    };
    auto confirm = [](staff::StaffProfileEntry entry, bool passwordTaken = false) {
        return Write([entry, passwordTaken](StaffProfileWrites& t, const data::ListedRecord& shown) {
            return staff::confirmStaffSettings(t.data(), shown, entry, passwordTaken);
        });
    };
    const Write removeBen = [](StaffProfileWrites& t, const data::ListedRecord& shown) {
        return staff::deleteStaffProfile(t.data(), shown);
    };
    const Write remove100 = [](StaffProfileWrites& t, const data::ListedRecord&) {
        return staff::deleteStaffProfile(t.data(), t.shown("100"));
    };

    const QString lockOut = "Not saved: nobody could open the staff profiles any more.  At least one user must stay an "
                            "active system administrator (access level 1) with a password; make another user one first.";
    const QString tooLong = staff::refusalMessage(PasswordRefusal::TooLong);
    const QString notANumber = "Discount limit must be a number.";
    using Case = bt::WriteCase<Obstacle, Write, Outcome, StaffProfileField>;
    const Case cases[] = {
        {"add: letters in the id", none, add(withId("1O4")), Outcome::Refused, "Staff id no must be a whole number.", {},
         StaffProfileField::StaffId, {}},
        {"add: no id", none, add(withId("  ")), Outcome::Refused, "Staff id no must be a whole number.", {},
         StaffProfileField::StaffId, {}},
        {"add: a negative id", none, add(withId("-4")), Outcome::Refused, "Staff id no must not be below 0.", {},
         StaffProfileField::StaffId, {}},
        {"add: the id of another user", none, add(withId("102")), Outcome::Refused, staff::staffIdTakenMessage("102"), {},
         StaffProfileField::StaffId, {}},
        {"add: a password the stored form cannot hold", none, add(withPassword(erin(), "abcdefghijklmnop", "x")),
         Outcome::Refused, tooLong, {}, StaffProfileField::NewPassword, {}},
        {"add: a discount limit that is no number", none, add(withLimit(erin(), "ten")), Outcome::Refused,
         staff::kProfileNotSaved, notANumber, StaffProfileField::DiscountLimit, {}},
        {"add: a negative discount limit", none, add(withLimit(erin(), "-5")), Outcome::Refused, staff::kProfileNotSaved,
         "Discount limit must not be below 0.", StaffProfileField::DiscountLimit, {}},
        {"add: the table used by another workstation alone", heldExclusively, add(erin()), Outcome::Failed,
         staff::kProfileNotSaved, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"add: another workstation appending", headerLocked, add(erin()), Outcome::Failed, staff::kProfileNotSaved,
         kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"add: a file that cannot be written", readOnly, add(erin()), Outcome::Failed, staff::kProfileNotSaved,
         kReadOnlyWords, {}, engine::EngineError::Kind::Io},
        {"change: the last administrator to level 3", onlyAdministratorIs101, change(withLevel(ben(), 3)),
         Outcome::Refused, lockOut, {}, {}, {}},
        {"change: a password the stored form cannot hold", none,
         change(withPassword(ben(), "abcdefghijklmnop", "abcdefghijklmnop"), true), Outcome::Refused, tooLong, {},
         StaffProfileField::NewPassword, {}},
        {"change: a discount limit that is no number", none, change(withLimit(ben(), "1O")), Outcome::Refused,
         staff::kProfileNotSaved, notANumber, StaffProfileField::DiscountLimit, {}},
        {"change: the record locked by another workstation", benLocked, change(ben()), Outcome::Failed,
         staff::kProfileNotSaved, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"change: the table used by another workstation alone", heldExclusively, change(ben()), Outcome::Failed,
         staff::kProfileNotSaved, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"change: a file that cannot be written", readOnly, change(ben()), Outcome::Failed, staff::kProfileNotSaved,
         kReadOnlyWords, {}, engine::EngineError::Kind::Io},
        {"change: given another id meanwhile", benRenumbered, change(ben()), Outcome::Refused, staff::kProfileNotSaved,
         staff::kUserChangedMeanwhile, {}, {}},
        {"change: deleted meanwhile", benDeleted, change(ben()), Outcome::Refused, staff::kProfileNotSaved,
         staff::kUserChangedMeanwhile, {}, {}},
        {"confirm: passwords typed differently", none, confirm(withPassword(ben(), "Blue_42", "Blue_43"), true),
         Outcome::Refused, "Passwords do not match - re-enter!", {}, {}, {}},
        {"confirm: the name as password", none, confirm(withPassword(ben(), "Tarrant", "Tarrant"), true),
         Outcome::Refused, "Cannot use the staff member's name.", {}, {}, {}},
        {"confirm: a password the stored form cannot hold", none,
         confirm(withPassword(ben(), "abcdefghijklmnop", "abcdefghijklmnop"), true), Outcome::Refused, tooLong, {},
         StaffProfileField::NewPassword, {}},
        {"confirm: a discount limit that is no number", none, confirm(withLimit(ben(), "")), Outcome::Refused,
         staff::kProfileNotSaved, notANumber, StaffProfileField::DiscountLimit, {}},
        {"confirm: the last administrator made inactive", onlyAdministratorIs101,
         confirm([] {
             auto e = ben();
             e.accessLevel = 1;
             e.active = false;
             return e;
         }()),
         Outcome::Refused, lockOut, {}, {}, {}},
        {"confirm: the record locked by another workstation", benLocked, confirm(ben()), Outcome::Failed, {}, kHeldWords,
         {}, engine::EngineError::Kind::Locked},
        {"confirm: a file that cannot be written", readOnly, confirm(ben()), Outcome::Failed, {}, kReadOnlyWords, {},
         engine::EngineError::Kind::Io},
        {"confirm: deleted meanwhile", benDeleted, confirm(ben()), Outcome::Refused, staff::kProfileNotSaved,
         staff::kUserChangedMeanwhile, {}, {}},
        {"delete: user 100", none, remove100, Outcome::Refused, staff::kAdministratorKept, {}, {}, {}},
        {"delete: the last administrator", onlyAdministratorIs101, removeBen, Outcome::Refused, lockOut, {}, {}, {}},
        {"delete: the record locked by another workstation", benLocked, removeBen, Outcome::Failed, {}, kHeldWords, {},
         engine::EngineError::Kind::Locked},
        {"delete: the table used by another workstation alone", heldExclusively, removeBen, Outcome::Failed, {},
         kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"delete: a file that cannot be written", readOnly, removeBen, Outcome::Failed, {}, kReadOnlyWords, {},
         engine::EngineError::Kind::Io},
        {"delete: given another id meanwhile", benRenumbered, removeBen, Outcome::Refused, staff::kProfileNotDeleted,
         staff::kUserChangedMeanwhile, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const data::ListedRecord benShown = shown("101");
        const bt::Obstacle obstacle = c.obstacle(*this);
        const auto before = bt::storedRows(users());
        const auto staffBefore = bt::storedRows(data() / data::vrstaff::kFile);
        const StaffProfileWrite result = c.write(*this, benShown);
        bt::expectWriteResult(result, c.outcome, c.message, c.cause, c.focus, c.kind);
        bt::expectRowsUnchanged(before, bt::storedRows(users()));
        const auto staffAfter = bt::storedRows(data() / data::vrstaff::kFile);
        ASSERT_EQ(staffAfter.size(), staffBefore.size());
        for (size_t i = 0; i < staffAfter.size(); ++i)
            EXPECT_EQ(staffAfter[i].deleted, staffBefore[i].deleted) << "personnel record " << staffAfter[i].recno;
    }
}

TEST_F(StaffProfileWrites, PersonnelRowsAreMadeOnceAndTheEmployeeOnlyWithTheJobsSide)
{
    struct Case {
        const char* what;
        bool staffTable;
        bool jobsSide;
        int staffRowsAdded;
        int employeesAdded;
    };
    const Case cases[] = {
        {"without staff details", false, true, 0, 0},
        {"staff details without the jobs side", true, false, 1, 0},
        {"staff details and the jobs side", true, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeFolder();
        if (!c.jobsSide)
            for (const char* file : {"Timcode.DBF", "Timcode.CDX"})
                std::filesystem::remove(data() / file);
        const uint32_t staffBefore = engine::Table::open(data(), "VRSTAFF")->recordCount();
        if (!c.staffTable)
            for (const char* file : {"VRStaff.dbf", "VRStaff.cdx"})
                std::filesystem::remove(data() / file);
        const uint32_t employeesBefore = c.jobsSide ? engine::Table::open(data(), "TIMCODE")->recordCount() : 0;

        EXPECT_TRUE(staff::createPersonnelRows(data(), erin(), 1).isWritten());
        // A second time finds the row and adds nothing.
        EXPECT_TRUE(staff::createPersonnelRows(data(), erin(), 1).isWritten());
        if (c.staffTable)
            EXPECT_EQ(int(engine::Table::open(data(), "VRSTAFF")->recordCount() - staffBefore), c.staffRowsAdded);
        else
            EXPECT_FALSE(std::filesystem::exists(data() / "VRStaff.dbf")) << "no table is made";
        if (c.jobsSide) {
            auto employees = engine::Table::open(data(), "TIMCODE");
            EXPECT_EQ(int(employees->recordCount() - employeesBefore), c.employeesAdded);
            if (c.employeesAdded) {
                ASSERT_TRUE(employees->locate("EMPCOY", engine::Value("104-1")));
                EXPECT_EQ(employees->value("COYCODE").asInt(), 1);
            }
        }
    }
}

TEST_F(StaffProfileWrites, PersonnelRowsThatCannotBeMadeSayWhyInTheEnginesWords)
{
    struct Case {
        const char* name;
        std::function<bt::Obstacle(StaffProfileWrites&)> obstacle;
        QString words;
    };
    const Case cases[] = {
        {"the personnel table used by another workstation alone",
         [](StaffProfileWrites& t) { return bt::usedAlone(t.data(), data::vrstaff::kTable); },
         "Another workstation is using VRStaff.dbf at the moment.  Try again in a moment."},
        {"a personnel file that cannot be written",
         [](StaffProfileWrites& t) { return bt::readOnly(t.data() / data::vrstaff::kFile); },
         "VRStaff.dbf: cannot open: Permission denied (the system could not read or write the file)"},
        {"an employee file that cannot be written",
         [](StaffProfileWrites& t) { return bt::readOnly(t.data() / data::timcode::kFile); },
         "Timcode.DBF: cannot open: Permission denied (the system could not read or write the file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const auto employeesBefore = bt::storedRows(data() / data::timcode::kFile);
        const auto held = c.obstacle(*this);
        const staff::PersonnelWrite result = staff::createPersonnelRows(data(), erin(), 1);
        EXPECT_TRUE(result.isFailed());
        EXPECT_EQ(result.message(), staff::kNoStaffDetails);
        EXPECT_EQ(result.cause(), c.words);
        EXPECT_EQ(bt::storedRows(data() / data::timcode::kFile).size(), employeesBefore.size()) << "no employee";
    }
}
