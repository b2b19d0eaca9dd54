// Writing security events into SECLOG: the columns the log screen shows, cut to the log's widths
// and read back with python3-dbf; a log with a text id, room for seconds and columns of other
// programs; and a missing, locked or damaged log that loses the event without an error.

#include "staff/SecurityLogRows.h"
#include "data/DemoFolder.h"
#include "data/TableDefinition.h"
#include "engine/FileLock.h"
#include "staff/model/SecurityEvents.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"
#include "core/Clock.h"

#include <functional>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;
using staff::SecurityAction;

namespace {

class SecurityEvents : public ::testing::Test {
protected:
    SecurityEvents()
    {
        // After noon, so that a 12-hour clock would show.
        core::setNow(QDateTime(QDate(2026, 12, 17), QTime(19, 5, 9)));
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
    }
    ~SecurityEvents() override { core::setNow(QDateTime()); }

    std::filesystem::path data() const { return folder / "data"; }

    bt::TempFolder folder;
};

constexpr int kDemoEvents = 6;

}  // namespace

TEST_F(SecurityEvents, EachEventIsWrittenAsTheLogColumnsHoldIt)
{
    struct Case {
        staff::SecurityEvent event;
        QJsonValue userNo;  // USERNO is a number in the log
        const char* firstName;
        const char* lastName;
        const char* purpose;
    };
    const std::vector<Case> cases = {
        {{SecurityAction::SignedIn, "101", "Ben", "Tarrant"}, 101, "Ben", "Tarrant", "Signed in"},
        {{SecurityAction::SignInFailed, " 999 ", "", ""}, 999, "", "", "Sign-in failed"},
        {{SecurityAction::SignInFailed, "x1'", "", ""}, QJsonValue::Null, "", "", "Sign-in failed"},
        {{SecurityAction::UserAdded, "104", " Maximilianus ", "Featherstonehaugh-Worthington"}, 104, "Maximilian",
         "Featherstonehaugh-Wo", "New user"},
        {{SecurityAction::UserDeleted, "12345678901", "Carla", "Esposito"}, 1234567890, "Carla", "Esposito",
         "User deleted"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(staff::recordSecurityEvent(data(), c.event)) << c.purpose;

    const auto rows = bt::securityLogRowsAfter(data(), kDemoEvents);
    ASSERT_EQ(rows.size(), cases.size()) << "one row per event, after the demo's";
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(rows[i]["USERNO"], c.userNo) << i;
        EXPECT_EQ(rows[i]["FNAME"].toString().toStdString(), c.firstName) << i;
        EXPECT_EQ(rows[i]["LNAME"].toString().toStdString(), c.lastName) << i;
        EXPECT_EQ(rows[i]["PURPOSE"].toString().toStdString(), c.purpose) << i;
        EXPECT_EQ(rows[i]["ENDATE"].toString().toStdString(), "2026-12-17") << i;
        // Six characters hold no seconds: hh:mm, not a time cut after its colon.
        EXPECT_EQ(rows[i]["ENTIME"].toString().toStdString(), "19:05") << i;
    }
}

TEST_F(SecurityEvents, ALogWithATextIdAndRoomForSecondsGetsThemAndItsOtherColumnsStayBlank)
{
    // SECLOG as another program of the series may have made it.
    std::filesystem::remove(data() / "SECLOG.dbf");
    data::createDefinedTable(data(), {"SECLOG", "SECLOG.dbf", false,
                                      {{"FNAME", 'C', 10}, {"LNAME", 'C', 20}, {"USERNO", 'C', 3}, {"ENDATE", 'D'},
                                       {"ENTIME", 'C', 8}, {"PURPOSE", 'C', 50}, {"TERMINAL", 'C', 10},
                                       {"AMOUNT", 'N', 8, 2}},
                                      {}});
    struct Case {
        const char* typed;
        const char* stored;
    };
    const std::vector<Case> cases = {{" 1234 ", "123"}, {"ab'", "ab'"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_TRUE(staff::recordSecurityEvent(data(), {SecurityAction::SignInFailed, c.typed, "", ""}));

    const auto rows = bt::securityLogRowsAfter(data(), 0);
    ASSERT_EQ(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rows[i]["USERNO"].toString().toStdString(), cases[i].stored) << cases[i].typed;
        EXPECT_EQ(rows[i]["ENTIME"].toString().toStdString(), "19:05:09");
        EXPECT_EQ(rows[i]["PURPOSE"].toString().toStdString(), "Sign-in failed");
        EXPECT_EQ(rows[i]["TERMINAL"].toString().toStdString(), "") << "another program's column is not written";
        EXPECT_TRUE(rows[i]["AMOUNT"].isNull()) << "another program's column is not written";
    }
}

TEST_F(SecurityEvents, AMissingLockedOrDamagedLogLosesTheEventWithoutAnError)
{
    const staff::SecurityEvent event{SecurityAction::SignedIn, "100", "Aroha", "Wiremu"};
    const auto log = data() / "SECLOG.dbf";
    struct Case {
        const char* log;
        std::function<void()> prepare;  // the state of the log while the event is written
    };
    const std::vector<Case> cases = {
        {"damaged", [&] { bt::writeFile(log, bt::fileBytes(log).substr(0, 20)); }},
        {"missing", [&] { std::filesystem::remove(log); }},
    };
    for (const auto& c : cases) {
        c.prepare();
        EXPECT_FALSE(staff::recordSecurityEvent(data(), event)) << c.log;
    }

    // Another program holds the log's header lock: the row cannot be added.
    data::createDemoFolder(folder / "locked", engine::Date{2026, 12, 16});
    {
        bt::LockHolder another(folder / "locked", "SECLOG.dbf", engine::LockLayout{false, 0, 0}.headerLockOffset());
        EXPECT_FALSE(staff::recordSecurityEvent(folder / "locked", event));
    }
    EXPECT_EQ(bt::securityLogRows(folder / "locked").size(), kDemoEvents);
    EXPECT_TRUE(staff::recordSecurityEvent(folder / "locked", event)) << "written once the lock is gone";
}
