#pragma once

// A typed service code looked up among the company's services, whatever their type unless one
// is asked for, as the bookings screen's reason fields and lists, the job screen and the menu
// screens do.

#include "engine/SqlDatabase.h"

#include <QString>
#include <optional>

namespace brevant::services {

struct FoundService {
    QString description;        // SERVDESCR without blanks at either end
    QString storedDescription;  // SERVDESCR as stored, without its trailing blanks
    QString startTime;          // STARTTIME, blank when the service has none
    bool hasMenu = false;       // HASMENU: the service has a standard menu
};

// The service whose SERVCODE is exactly `code`; with `type`, only a service of that SERVTYPE.
std::optional<FoundService> findService(engine::SqlDatabase& database, int iCoyCode, const QString& code,
                                        const char* type = nullptr);

// True when the company has any service at all.
bool hasServices(engine::SqlDatabase& database, int iCoyCode);

}  // namespace brevant::services
