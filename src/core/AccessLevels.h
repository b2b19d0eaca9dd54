#pragma once

// What each access level of a user may open and do, in one table that every screen follows,
// and the level of whoever is using the program now. Level 1 (the system administrator) may do
// everything; level 2 everything but the staff profiles, clearing bookings and the security log
// and deleting customers and jobs; level 3 the front counter without the set-up screens and
// without deletions other than a booking or a contact; level 4 looks and prints only. While a
// folder has no users nobody signs in, and everything stays open so that the first
// administrator can be created.

#include <QString>
#include <optional>
#include <vector>

namespace brevant::core {

enum class GuardedAction {
    OpenStaffProfiles,
    ClearBookings,
    ClearSecurityLog,
    DeleteCustomer,
    DeleteJob,
    OpenServices,          // the services screen: adding, changing and deleting services
    OpenServiceMenus,
    OpenStockLines,        // stock lines and their groups
    OpenGroupDiscounts,
    DeleteLoyalty,         // a customer's loyalty arrangement
    EnterBookings,         // adding, changing and deleting a booking
    EnterCustomers,        // adding and changing customers, their pictures and loyalty cards
    EnterContacts,         // adding, changing and deleting contacts
    EnterJobs,             // taking in and changing jobs
    SendEmail,
    OpenSettings,          // the settings screen: data folder, mail servers, printers, password codes
};

// Every guarded action, for walking the table.
const std::vector<GuardedAction>& guardedActions();

// The highest level number (the least right) that may still use the action.
int lowestLevelFor(GuardedAction action);

// True when a user of `level` may use the action; no level (nobody signed in) may use all.
bool mayUse(std::optional<int> level, GuardedAction action);

// The caption of a level, as the security screen shows it.
QString levelCaption(int level);

// Why a control is off for the current user: "Needs access level 2: Transaction data entry...".
QString levelNeededText(GuardedAction action);

// The level of the user signed in for this run; nothing when nobody had to sign in.
std::optional<int> sessionAccessLevel();
void setSessionAccessLevel(std::optional<int> level);
// mayUse for the user signed in now.
bool sessionMayUse(GuardedAction action);

}  // namespace brevant::core
