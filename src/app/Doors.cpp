#include "app/Doors.h"

#include "customers/screens/CustomerDoors.h"
#include "email/screens/EmailDoors.h"
#include "jobs/screens/JobDoors.h"
#include "services/screens/ServiceDoors.h"
#include "staff/screens/StaffDoors.h"
#include "stock/screens/StockDoors.h"
#include "ui/common/Doors.h"

namespace brevant::app {

void openDoors()
{
    // The bookings screen's and the job screen's customer pickers and "New", the job screen's
    // contacts, the bookings screen's "Customers".
    ui::setDoor<customers::CustomerPick>(customers::openCustomerPicker);
    ui::setDoor<customers::ContactPick>(customers::openContactPicker);
    ui::setDoor<customers::NewCustomerScreenRequest>(customers::openNewCustomerScreen);
    ui::setDoor<customers::CustomerScreenRequest>(customers::openCustomerScreen);
    // The bookings screen's reminder e-mails.
    ui::setDoor<email::EmailScreenRequest>(email::openEmailScreen);
    // The customer screen's "Jobs F7".
    ui::setDoor<jobs::JobScreenRequest>(jobs::openJobScreen);
    // The bookings screen's and the job screen's service pickers, the bookings screen's
    // "Reasons" and "Reason items".
    ui::setDoor<services::ServicePick>(services::openServicePicker);
    ui::setDoor<services::ServicesScreenRequest>(services::openServicesScreen);
    ui::setDoor<services::ServiceMenuScreenRequest>(services::openServiceMenuScreen);
    // The bookings screen's staff pickers and "Staff profiles".
    ui::setDoor<staff::StaffPick>(staff::openStaffPicker);
    ui::setDoor<staff::SecurityScreenRequest>(staff::openSecurityScreen);
    // The discount screen's stock group, the service menu's stock items.
    ui::setDoor<stock::StockGroupPick>(stock::openStockGroupPicker);
    ui::setDoor<stock::StockCodePick>(stock::openMaterialsList);
}

}  // namespace brevant::app
