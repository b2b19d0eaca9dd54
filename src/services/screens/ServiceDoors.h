#pragma once

// The services side's doors (services/model/ServiceScreenRequests.h): the services list as a
// picker, the services screen and the folder's service menu screen, each opened over the screen
// that asked. src/app opens them at start-up.

#include "services/model/ServiceScreenRequests.h"
#include "ui/common/Doors.h"

namespace brevant::services {

QDialog* openServicePicker(const ServicePick& request, QWidget* opener,
                           std::function<void(const ServicePick::Answer&)> answered);
QDialog* openServicesScreen(const ServicesScreenRequest& request, QWidget* opener,
                            std::function<void(const ServicesScreenRequest::Answer&)> answered);
QDialog* openServiceMenuScreen(const ServiceMenuScreenRequest& request, QWidget* opener,
                               std::function<void(const ServiceMenuScreenRequest::Answer&)> answered);

}  // namespace brevant::services
