#pragma once

// What other subsystems ask of the customer screens through their doors (ui/common/Doors.h):
// the bookings screen and the job screen pick a customer and make a new one, the job screen
// picks one of the customer's contacts, the bookings screen opens the customer screen.

#include "core/ScreenRequest.h"

#include <QString>
#include <optional>
#include <variant>

namespace brevant::customers {

// The customer search list as a picker: answers CLICODE picked, nothing when none was.
using CustomerPick = core::ScreenRequest<struct CustomerPickTag, std::optional<QString>>;

// The contact list of one customer as a picker.
struct ContactPick {
    QString dataFolder;
    QString settingsFile;
    int iCoyCode = 0;
    QString cliCode;
    QString clientCoy;  // the customer key
    QString caption;    // the window title
    bool canSelect = true;  // false: the list is only looked at
    using Answer = std::optional<QString>;  // the contact picked; nothing when none was
};

// The new-customer screen, adding.
struct NewCustomerScreenRequest {
    QString dataFolder;
    int iCoyCode = 0;
    using Answer = std::optional<QString>;  // the saved customer's code, trimmed; nothing when none was saved
};

// The customer screen, which hands nothing back.
using CustomerScreenRequest = core::ScreenRequest<struct CustomerScreenTag, std::monostate>;

}  // namespace brevant::customers
