#pragma once

// The customer side's doors (customers/model/CustomerScreenRequests.h): the customer list and a
// customer's contact list as pickers, the new-customer screen and the customer screen, each
// opened over the screen that asked. src/app opens them at start-up.

#include "customers/model/CustomerScreenRequests.h"
#include "ui/common/Doors.h"

namespace brevant::customers {

QDialog* openCustomerPicker(const CustomerPick& request, QWidget* opener,
                            std::function<void(const CustomerPick::Answer&)> answered);
QDialog* openContactPicker(const ContactPick& request, QWidget* opener,
                           std::function<void(const ContactPick::Answer&)> answered);
QDialog* openNewCustomerScreen(const NewCustomerScreenRequest& request, QWidget* opener,
                               std::function<void(const NewCustomerScreenRequest::Answer&)> answered);
QDialog* openCustomerScreen(const CustomerScreenRequest& request, QWidget* opener,
                            std::function<void(const CustomerScreenRequest::Answer&)> answered);

}  // namespace brevant::customers
