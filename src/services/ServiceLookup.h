#pragma once

// A typed service code looked up among the company's services, whatever their type, as the
// bookings screen's reason fields and lists do.

#include "engine/SqlDatabase.h"

#include <QString>
#include <optional>

namespace brevant::services {

struct FoundService {
    QString description;  // SERVDESCR
    QString startTime;    // STARTTIME, blank when the service has none
};

// The service whose SERVCODE is exactly `code`.
std::optional<FoundService> findService(engine::SqlDatabase& database, int iCoyCode, const QString& code);

// True when the company has any service at all.
bool hasServices(engine::SqlDatabase& database, int iCoyCode);

}  // namespace brevant::services
