#pragma once

// The company's "POS" services, as the services screen, the services list and the menu screen
// with description items see them: the one statement, its parameters, and the one type this
// system writes.

#include "engine/SqlDatabase.h"

#include <string>

namespace brevant::services {

// SERVTYPE of every service this system lists or writes.
inline constexpr const char* kServiceType = "POS";

// "SELECT *, _RECNO FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVTYPE =:sServType", in table
// order.
const std::string& posServicesStatement();
engine::SqlParameters posServicesParameters(int iCoyCode);

}  // namespace brevant::services
