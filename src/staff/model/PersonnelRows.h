#pragma once

// The rows a member of staff has beside their user: a personnel row (VRSTAFF, where the folder
// has it) that holds only STAFFID until the staff details are saved, and, once that row is added
// and the folder has the jobs side (TIMCODE), an employee row for the company. The security
// screen makes sure of them when it adds a user, or saves one that has no personnel row; a user
// saved without them (the tables refused) gets them at its next save.

#include "core/WriteResult.h"
#include "staff/model/StaffProfile.h"

#include <QString>
#include <filesystem>

namespace brevant::staff {

inline const QString kNoStaffDetails = QStringLiteral("Could not create staff details.  Please delete and try again.");

using PersonnelWrite = core::WriteResult<core::NoField>;

// Adds what the user `entry` names lacks; written (with the personnel record) when it has them
// already or the folder has no personnel table.
PersonnelWrite createPersonnelRows(const std::filesystem::path& folder, const StaffProfileEntry& entry, int iCoyCode);

}  // namespace brevant::staff
