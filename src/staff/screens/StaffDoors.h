#pragma once

// The staff side's doors (staff/model/StaffScreenRequests.h): the staff list as a picker and the
// security screen, each opened over the screen that asked. src/app opens them at start-up.

#include "staff/model/StaffScreenRequests.h"
#include "ui/common/Doors.h"

namespace brevant::staff {

QDialog* openStaffPicker(const StaffPick& request, QWidget* opener,
                         std::function<void(const StaffPick::Answer&)> answered);
QDialog* openSecurityScreen(const SecurityScreenRequest& request, QWidget* opener,
                            std::function<void(const SecurityScreenRequest::Answer&)> answered);

}  // namespace brevant::staff
