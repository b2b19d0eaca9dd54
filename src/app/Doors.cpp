#include "app/Doors.h"

#include "jobs/screens/JobDoors.h"
#include "stock/screens/StockDoors.h"
#include "ui/common/Doors.h"

namespace brevant::app {

void openDoors()
{
    // The customer screen's "Jobs F7".
    ui::setDoor<jobs::JobScreenRequest>(jobs::openJobScreen);
    // The discount screen's stock group, the service menu's stock items.
    ui::setDoor<stock::StockGroupPick>(stock::openStockGroupPicker);
    ui::setDoor<stock::StockCodePick>(stock::openMaterialsList);
}

}  // namespace brevant::app
