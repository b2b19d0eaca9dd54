#include "reports/BookingReportLookups.h"

#include "data/CompanyContext.h"
#include "staff/StaffLookup.h"
#include "core/TextValue.h"

namespace brevant::reports {

BookingServiceLines bookingServiceLines(engine::SqlDatabase& database, int iCoyCode, const QString& service)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServCode", core::textValue(service));
    const auto found = database.query(
        "SELECT SERVDESCR, HASMENU FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVCODE =:sServCode "
        "AND SERVTYPE = 'POS'",
        parameters);
    BookingServiceLines lines;
    lines.service = service + u' ' + (found.empty() ? QString() : core::textOf(found.rows[0][0]).trimmed());
    if (!found.empty() && found.rows[0][1].asInt() != 0)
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
