#include "core/AccessLevels.h"

#include <algorithm>
#include <utility>

namespace brevant::core {

namespace {

// Each action with the highest level number that may use it.
const std::pair<GuardedAction, int> kTable[] = {
    {GuardedAction::OpenStaffProfiles, 1},  {GuardedAction::ClearBookings, 1},
    {GuardedAction::ClearSecurityLog, 1},   {GuardedAction::DeleteCustomer, 1},
    {GuardedAction::DeleteJob, 1},          {GuardedAction::OpenServices, 2},
    {GuardedAction::OpenServiceMenus, 2},   {GuardedAction::OpenStockLines, 2},
    {GuardedAction::OpenGroupDiscounts, 2}, {GuardedAction::DeleteLoyalty, 2},
    {GuardedAction::EnterBookings, 3},      {GuardedAction::EnterCustomers, 3},
    {GuardedAction::EnterContacts, 3},      {GuardedAction::EnterJobs, 3},
    {GuardedAction::SendEmail, 3},          {GuardedAction::OpenSettings, 1},
};

std::optional<int> current;

}  // namespace

const std::vector<GuardedAction>& guardedActions()
{
    static const std::vector<GuardedAction> all = [] {
        std::vector<GuardedAction> actions;
        for (const auto& [action, level] : kTable)
            actions.push_back(action);
        return actions;
    }();
    return all;
}

int lowestLevelFor(GuardedAction action)
{
    const auto* found = std::find_if(std::begin(kTable), std::end(kTable),
                                     [action](const auto& entry) { return entry.first == action; });
    // An action missing from the table is the administrator's.
    return found == std::end(kTable) ? 1 : found->second;
}

bool mayUse(std::optional<int> level, GuardedAction action)
{
    // A stored level outside 1 to 4 gets no more than "Reports and enquiries only".
    return !level || (*level >= 1 && *level <= lowestLevelFor(action));
}

QString levelCaption(int level)
{
    switch (level) {
    case 1: return QStringLiteral("System Administrator - access to all facilities. Including set up.");
    case 2: return QStringLiteral("Transaction data entry.  No set up forms. Can authorise discounts and refunds");
    case 3: return QStringLiteral("Periodic user - Front counter operations and  reports");
    case 4: return QStringLiteral("Reports and enquiries only");
    }
    return {};
}

QString levelNeededText(GuardedAction action)
{
    const int level = lowestLevelFor(action);
    return QStringLiteral("Needs access level %1: %2").arg(level).arg(levelCaption(level));
}

std::optional<int> sessionAccessLevel() { return current; }

void setSessionAccessLevel(std::optional<int> level) { current = level; }

bool sessionMayUse(GuardedAction action) { return mayUse(current, action); }

}  // namespace brevant::core
