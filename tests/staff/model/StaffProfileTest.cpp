// The rules of a staff access profile without the screen: the checks of a new password, the
// next id, the discount limit, and the rows written for a user and a new member of staff.

#include "data/DemoFolder.h"
#include "data/PasswordEncoding.h"
#include "engine/Table.h"
#include "staff/model/StaffProfile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
using staff::PasswordRefusal;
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

const QDate kToday(2026, 12, 16);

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

TEST(StaffProfile, ANewUserIsWrittenWithItsIdNamesStoredPasswordAndSettings)
{
    bt::TempFolder folder;
    data::createDemoFolder(folder.path(), engine::Date{2026, 12, 16});
    auto users = engine::Table::open(folder.path(), "QELPWORD");
    users->setOrder("USERNO");
    EXPECT_EQ(staff::nextStaffId(*users), "104");

    ASSERT_TRUE(staff::saveStaffProfile(*users, erin(), true, true, kToday));
    ASSERT_TRUE(users->locate("USERNO", engine::Value("104")));
    EXPECT_EQ(users->value("FNAME").asString(), "Erin");
    EXPECT_EQ(users->value("LNAME").asString(), "Hollis");
    EXPECT_EQ(users->value("PWORD").asString(), data::GetEncryptedPassword("Tide_9"));
    EXPECT_EQ(users->value("ACCESLEVEL").asInt(), 2);
    EXPECT_DOUBLE_EQ(users->value("DISCLIMIT").asDouble(), 12.5);
    EXPECT_EQ(staff::nextStaffId(*users), "105");

    // Settings confirmed without the password keep the stored one.
    auto changed = erin();
    changed.newPassword = changed.repeatPassword = QStringLiteral("Other_1");
    changed.accessLevel = 4;
    ASSERT_TRUE(staff::confirmStaffSettings(*users, changed, false, kToday));
    EXPECT_EQ(users->value("PWORD").asString(), data::GetEncryptedPassword("Tide_9"));
    EXPECT_EQ(users->value("ACCESLEVEL").asInt(), 4);

    // A limit that is not a number writes nothing and leaves nothing pending.
    const uint32_t rows = users->recordCount();
    auto bad = erin();
    bad.id = QStringLiteral("105");
    bad.discountLimit = QStringLiteral("lots");
    EXPECT_FALSE(staff::saveStaffProfile(*users, bad, true, true, kToday));
    EXPECT_EQ(users->recordCount(), rows);
    EXPECT_EQ(users->state(), engine::Table::State::Browse);
}

TEST(StaffProfile, PersonnelRowsAreMadeOnceAndTheEmployeeOnlyWithTheJobsSide)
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
        bt::TempFolder folder;
        data::createDemoFolder(folder.path(), engine::Date{2026, 12, 16});
        if (!c.jobsSide)
            for (const char* file : {"Timcode.DBF", "Timcode.CDX"})
                std::filesystem::remove(folder / file);
        auto staffTable = engine::Table::open(folder.path(), "VRSTAFF");
        const uint32_t staffBefore = staffTable->recordCount();
        const uint32_t employeesBefore =
            c.jobsSide ? engine::Table::open(folder.path(), "TIMCODE")->recordCount() : 0;

        EXPECT_TRUE(staff::createPersonnelRows(c.staffTable ? staffTable.get() : nullptr, folder.path(), erin(), 1)) << c.what;
        // A second time finds the row and adds nothing.
        EXPECT_TRUE(staff::createPersonnelRows(c.staffTable ? staffTable.get() : nullptr, folder.path(), erin(), 1)) << c.what;
        EXPECT_EQ(int(staffTable->recordCount() - staffBefore), c.staffRowsAdded) << c.what;
        if (c.jobsSide) {
            auto employees = engine::Table::open(folder.path(), "TIMCODE");
            EXPECT_EQ(int(employees->recordCount() - employeesBefore), c.employeesAdded) << c.what;
            if (c.employeesAdded) {
                ASSERT_TRUE(employees->locate("EMPCOY", engine::Value("104-1")));
                EXPECT_EQ(employees->value("COYCODE").asInt(), 1);
            }
        }
    }
}
