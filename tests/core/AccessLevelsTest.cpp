// The access level table: which level may use which guarded action, written out here level by
// level as the shop's rules say it, and what a session without a user or with a level the
// table does not know may do.

#include "core/AccessLevels.h"

#include <gtest/gtest.h>

using namespace brevant::core;

namespace {

struct Row {
    const char* what;
    GuardedAction action;
    bool levels[4];  // may levels 1, 2, 3, 4 use it?
};

const Row kRules[] = {
    {"staff profiles", GuardedAction::OpenStaffProfiles, {true, false, false, false}},
    {"clearing bookings", GuardedAction::ClearBookings, {true, false, false, false}},
    {"clearing the security log", GuardedAction::ClearSecurityLog, {true, false, false, false}},
    {"deleting a customer", GuardedAction::DeleteCustomer, {true, false, false, false}},
    {"deleting a job", GuardedAction::DeleteJob, {true, false, false, false}},
    {"services", GuardedAction::OpenServices, {true, true, false, false}},
    {"service menus", GuardedAction::OpenServiceMenus, {true, true, false, false}},
    {"stock lines and groups", GuardedAction::OpenStockLines, {true, true, false, false}},
    {"group discounts", GuardedAction::OpenGroupDiscounts, {true, true, false, false}},
    {"deleting a loyalty arrangement", GuardedAction::DeleteLoyalty, {true, true, false, false}},
    {"bookings", GuardedAction::EnterBookings, {true, true, true, false}},
    {"customers", GuardedAction::EnterCustomers, {true, true, true, false}},
    {"contacts", GuardedAction::EnterContacts, {true, true, true, false}},
    {"jobs", GuardedAction::EnterJobs, {true, true, true, false}},
    {"e-mail", GuardedAction::SendEmail, {true, true, true, false}},
    {"settings screen", GuardedAction::OpenSettings, {true, false, false, false}},
};

}  // namespace

TEST(AccessLevels, EachLevelMayUseWhatTheShopsRulesGiveIt)
{
    ASSERT_EQ(std::size(kRules), guardedActions().size()) << "every guarded action has its row here";
    for (const Row& rule : kRules) {
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(mayUse(level, rule.action), rule.levels[level - 1]) << rule.what << ", level " << level;
        EXPECT_TRUE(mayUse(std::nullopt, rule.action)) << rule.what << ": a folder without users keeps all open";
        for (int unknown : {0, 5, -1})
            EXPECT_FALSE(mayUse(unknown, rule.action)) << rule.what << ": level " << unknown << " gets nothing guarded";
    }
}

TEST(AccessLevels, TheTextNamesTheLevelNeededAndTheSessionFollowsItsLevel)
{
    EXPECT_EQ(levelNeededText(GuardedAction::OpenServices).toStdString(),
              "Needs access level 2: Transaction data entry.  No set up forms. Can authorise discounts and refunds");
    EXPECT_EQ(levelNeededText(GuardedAction::SendEmail).toStdString(),
              "Needs access level 3: Periodic user - Front counter operations and  reports");
    setSessionAccessLevel(3);
    EXPECT_TRUE(sessionMayUse(GuardedAction::EnterBookings));
    EXPECT_FALSE(sessionMayUse(GuardedAction::OpenServices));
    setSessionAccessLevel(std::nullopt);
    EXPECT_TRUE(sessionMayUse(GuardedAction::OpenStaffProfiles));
}
