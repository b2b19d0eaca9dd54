#pragma once

// A staff member's name by staff id, the one way every screen, list and report looks it up.

#include "engine/SqlDatabase.h"

#include <QString>
#include <optional>

namespace brevant::staff {

struct StaffName {
    QString firstName;
    QString lastName;
    // First name, a space, last name.
    QString full() const { return firstName + QLatin1Char(' ') + lastName; }
};

// The user whose USERNO is `userNo` (QELPWORD, shared by every company), names without
// surrounding blanks; nothing for a blank or unknown id.
std::optional<StaffName> findStaffName(engine::SqlDatabase& database, const QString& userNo);

// Whether the folder has any user at all.
bool hasUsers(engine::SqlDatabase& database);

}  // namespace brevant::staff
