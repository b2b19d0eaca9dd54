#include "staff/screens/StaffDoors.h"

#include "staff/screens/TSecurityForm.h"
#include "staff/screens/TStaffListForm.h"

namespace brevant::staff {

QDialog* openStaffPicker(const StaffPick& request, QWidget* opener,
                         std::function<void(const StaffPick::Answer&)> answered)
{
    return ui::openPickerBehindDoor<TStaffListForm>(request, opener, std::move(answered));
}

QDialog* openSecurityScreen(const SecurityScreenRequest& request, QWidget* opener,
                            std::function<void(const SecurityScreenRequest::Answer&)> answered)
{
    return ui::openScreenBehindDoor<TSecurityForm>(request, opener, std::move(answered));
}

}  // namespace brevant::staff
