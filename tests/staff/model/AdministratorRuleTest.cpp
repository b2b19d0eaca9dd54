// The users never lock themselves out: the changes that would leave no active system
// administrator with a password, the first user of a folder without users, and the log entries
// a change of level, "Active" or password makes.

#include "staff/model/AdministratorRule.h"

#include <gtest/gtest.h>
#include <vector>

using namespace brevant::staff;

namespace {

const UserAccess kAdmin{"100", 1, true, true};
const UserAccess kClerk{"101", 2, true, true};
const UserAccess kSecondAdmin{"104", 1, true, true};

}  // namespace

TEST(AdministratorRule, AChangeThatLeavesNoActiveAdministratorWithAPasswordIsRefused)
{
    struct Case {
        const char* what;
        std::vector<UserAccess> users;
        const char* changed;
        std::optional<UserAccess> after;  // nothing: deleted
        bool refused;
    };
    const std::vector<Case> cases = {
        {"the only administrator to level 4", {kAdmin, kClerk}, "100", UserAccess{"100", 4, true, true}, true},
        {"the only administrator made inactive", {kAdmin, kClerk}, "100", UserAccess{"100", 1, false, true}, true},
        {"the only administrator's password emptied", {kAdmin, kClerk}, "100", UserAccess{"100", 1, true, false}, true},
        {"the only administrator deleted", {kClerk, UserAccess{"105", 1, true, true}}, "105", std::nullopt, true},
        {"one of two administrators to level 4", {kAdmin, kSecondAdmin}, "100", UserAccess{"100", 4, true, true}, false},
        {"one of two administrators deleted", {kAdmin, kSecondAdmin}, "104", std::nullopt, false},
        {"a clerk to level 4", {kAdmin, kClerk}, "101", UserAccess{"101", 4, false, true}, false},
        {"a clerk made administrator", {kAdmin, kClerk}, "101", UserAccess{"101", 1, true, true}, false},
        {"the administrator's settings kept", {kAdmin}, "100", kAdmin, false},
        {"an inactive administrator does not count", {kAdmin, UserAccess{"104", 1, false, true}}, "100",
         UserAccess{"100", 3, true, true}, true},
        {"a folder that has no administrator already may be mended", {kClerk, UserAccess{"102", 1, false, true}}, "101",
         UserAccess{"101", 3, true, true}, false},
        {"the id is compared trimmed", {kAdmin, kClerk}, " 100 ", UserAccess{"100", 2, true, true}, true},
    };
    for (const Case& c : cases) {
        const auto refusal = lockOutRefusal(c.users, c.changed, c.after);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.what;
        if (refusal) {
            EXPECT_TRUE(refusal->contains("active system administrator (access level 1) with a password")) << c.what;
        }
    }
}

TEST(AdministratorRule, TheFirstUserIsAnActiveAdministrator100WithAPasswordTypedTwiceAlike)
{
    auto entry = [](const char* id, int level, bool active, const char* password, const char* repeat) {
        StaffProfileEntry e;
        e.id = id;
        e.firstName = "Aroha";
        e.lastName = "Wiremu";
        e.accessLevel = level;
        e.active = active;
        e.newPassword = password;
        e.repeatPassword = repeat;
        e.discountLimit = "0.00";
        return e;
    };
    struct Case {
        const char* what;
        StaffProfileEntry entry;
        const char* refusal;  // what the message holds, or "" when the user may be saved
    };
    const std::vector<Case> cases = {
        {"as it must be", entry("100", 1, true, "Tui_2026", "Tui_2026"), ""},
        {"the password typed with blanks around", entry("100", 1, true, " Tui_2026", "Tui_2026 "), ""},
        {"level 3", entry("100", 3, true, "Tui_2026", "Tui_2026"), "staff id 100, access level 1"},
        {"not active", entry("100", 1, false, "Tui_2026", "Tui_2026"), "with an active password"},
        {"another id", entry("101", 1, true, "Tui_2026", "Tui_2026"), "staff id 100"},
        {"no password", entry("100", 1, true, "", ""), "needs a password"},
        {"only blanks", entry("100", 1, true, "   ", "   "), "needs a password"},
        {"repeated differently", entry("100", 1, true, "Tui_2026", "Tui_2025"), "Passwords do not match"},
        {"the first name", entry("100", 1, true, "Aroha", "Aroha"), "Cannot use the staff member's name."},
    };
    for (const Case& c : cases) {
        const auto refusal = firstUserRefusal(c.entry);
        if (std::string(c.refusal).empty())
            EXPECT_FALSE(refusal) << c.what << ": " << refusal.value_or("").toStdString();
        else
            EXPECT_TRUE(refusal && refusal->contains(c.refusal)) << c.what << ": " << refusal.value_or("").toStdString();
    }
}

TEST(AdministratorRule, ChangesOfLevelActiveAndPasswordAreLoggedWithoutThePassword)
{
    struct Case {
        const char* what;
        UserAccess after;
        bool passwordTaken;
        std::vector<const char*> logged;
    };
    const UserAccess before{"101", 2, true, true};
    const std::vector<Case> cases = {
        {"nothing changed", before, false, {}},
        {"level 2 to 4", UserAccess{"101", 4, true, true}, false, {"Access level 2 to 4"}},
        {"made inactive", UserAccess{"101", 2, false, true}, false, {"Password made inactive"}},
        {"all three", UserAccess{"101", 1, false, true}, true,
         {"Access level 2 to 1", "Password made inactive", "Password changed"}},
    };
    for (const Case& c : cases) {
        const auto events = settingChangeEvents(before, c.after, c.passwordTaken, "Ben", "Tarrant");
        ASSERT_EQ(events.size(), c.logged.size()) << c.what;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(securityEventText(events[i]).toStdString(), c.logged[i]) << c.what;
            EXPECT_EQ(events[i].userNo.toStdString(), "101") << c.what;
            EXPECT_EQ(events[i].lastName.toStdString(), "Tarrant") << c.what;
        }
    }
    const auto madeActive = settingChangeEvents(UserAccess{"103", 3, false, true}, UserAccess{"103", 3, true, true}, false, "", "");
    ASSERT_EQ(madeActive.size(), 1u);
    EXPECT_EQ(securityEventText(madeActive[0]).toStdString(), "Password made active");
}
