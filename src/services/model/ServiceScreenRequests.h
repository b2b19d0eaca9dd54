#pragma once

// What other subsystems ask of the services screens through their doors (ui/common/Doors.h): the
// bookings screen and the job screen pick a service, the bookings screen opens the services
// screen ("Reasons") and the service menu screen of the folder ("Reason items").

#include "core/ScreenRequest.h"

#include <QString>
#include <optional>
#include <variant>

namespace brevant::services {

// The services list as a picker: answers SERVCODE picked, as stored; nothing when none was.
using ServicePick = core::ScreenRequest<struct ServicePickTag, std::optional<QString>>;

// The services screen, which hands nothing back.
using ServicesScreenRequest = core::ScreenRequest<struct ServicesScreenTag, std::monostate>;

// The service menu screen, which hands nothing back: with descriptions, or with stock items
// where the folder has them (menuItemsOf).
using ServiceMenuScreenRequest = core::ScreenRequest<struct ServiceMenuScreenTag, std::monostate>;

}  // namespace brevant::services
