#include "services/screens/ServiceDoors.h"

#include "services/model/ServiceMenus.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "services/screens/TSetServiceForm.h"
#include "services/screens/TSetServiceNJForm.h"

namespace brevant::services {

QDialog* openServicePicker(const ServicePick& request, QWidget* opener,
                           std::function<void(const ServicePick::Answer&)> answered)
{
    return ui::openPickerBehindDoor<TListPOSServicesForm>(request, opener, std::move(answered));
}

QDialog* openServicesScreen(const ServicesScreenRequest& request, QWidget* opener,
                            std::function<void(const ServicesScreenRequest::Answer&)> answered)
{
    return ui::openScreenBehindDoor<TPOSServiceForm>(request, opener, std::move(answered));
}

QDialog* openServiceMenuScreen(const ServiceMenuScreenRequest& request, QWidget* opener,
                               std::function<void(const ServiceMenuScreenRequest::Answer&)> answered)
{
    // A folder with the job side keeps descriptions as menu items; one without, stock items.
    if (menuItemsOf(request.dataFolder.toStdString()) == MenuItems::Descriptions)
        return ui::openScreenBehindDoor<TSetServiceForm>(request, opener, std::move(answered));
    return ui::openScreenBehindDoor<TSetServiceNJForm>(request, opener, std::move(answered));
}

}  // namespace brevant::services
