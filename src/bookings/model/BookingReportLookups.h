#pragma once

// What the booking reports print about a booking from other tables: its service (VRSERVICE)
// and its staff member (QELPWORD), looked up anew for every booking printed.

#include "engine/SqlDatabase.h"

#include <QString>
#include <optional>

namespace brevant::reports {

struct BookingServiceLines {
    QString service;   // the code, a blank and the company's description of it
    QString menuNote;  // "Set service." when the service has a standard menu, else ""
};

// The company's counter ("POS") service with the code `service`.
BookingServiceLines bookingServiceLines(engine::SqlDatabase& database, int iCoyCode, const QString& service);

// "Staff : " and the staff member's name, or "No staff member assigned.".
QString bookingStaffLine(engine::SqlDatabase& database, const QString& server);

}  // namespace brevant::reports
