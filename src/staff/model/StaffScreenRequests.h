#pragma once

// What other subsystems ask of the staff screens through their doors (ui/common/Doors.h): the
// bookings screen picks a staff member and opens the security screen ("Staff profiles").

#include "core/ScreenRequest.h"

#include <QString>
#include <optional>
#include <variant>

namespace brevant::staff {

// The staff list as a picker: answers the staff id picked, nothing when none was.
using StaffPick = core::ScreenRequest<struct StaffPickTag, std::optional<QString>>;

// The security screen (users, their passwords and access levels), which hands nothing back. Who
// may open it is the opener's check (core::GuardedAction::OpenStaffProfiles).
using SecurityScreenRequest = core::ScreenRequest<struct SecurityScreenTag, std::monostate>;

}  // namespace brevant::staff
