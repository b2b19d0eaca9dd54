#include "bookings/model/BookingReportLookups.h"

#include "services/model/ServiceList.h"
#include "services/model/ServiceLookup.h"
#include "staff/model/StaffLookup.h"
#include "core/TextValue.h"

namespace brevant::reports {

BookingServiceLines bookingServiceLines(engine::SqlDatabase& database, int iCoyCode, const QString& service)
{
    const auto found = services::findService(database, iCoyCode, service, services::kServiceType);
    BookingServiceLines lines;
    lines.service = service + u' ' + (found ? found->description : QString());
    if (found && found->hasMenu)
        lines.menuNote = QStringLiteral("Set service.");
    return lines;
}

QString bookingStaffLine(engine::SqlDatabase& database, const QString& server)
{
    const auto member = staff::findStaffName(database, server);
    if (!member)
        return QStringLiteral("No staff member assigned.");
    return QStringLiteral("Staff : ") + member->firstName + u' ' + member->lastName;
}

}  // namespace brevant::reports
