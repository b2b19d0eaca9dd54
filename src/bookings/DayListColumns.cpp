#include "bookings/DayListColumns.h"
#include "staff/StaffLookup.h"

#include "core/TimeText.h"
#include "data/BookingTables.h"
#include "services/ServiceLookup.h"
#include "core/TextValue.h"

#include <map>

namespace brevant::bookings {

namespace {

// The first value of a one-column lookup, or "" when there is none.
QString lookUp(engine::SqlDatabase& database, const std::string& sql, engine::SqlParameters parameters)
{
    const auto result = database.query(sql, parameters);
    return result.empty() ? QString() : core::textOf(result.rows[0][0]);
}

}  // namespace

std::vector<DayListLine> dayListLines(engine::SqlDatabase& database, const DayList& list, int iCoyCode)
{
    using namespace data::vrbooking;
    const auto& rows = list.rows();
    // A day has a few dozen bookings at most; each distinct code is looked up once.
    std::map<QString, QString> staff, phones, reasons;
    std::vector<DayListLine> lines;
    for (size_t row = 0; row < rows.size(); ++row) {
        DayListLine line;
        line.name = core::cellText(rows, row, PARTY);
        line.note = core::cellText(rows, row, NOTES);
        line.arrival = core::SetToAMPM(core::cellText(rows, row, ARRIVAL));
        line.arrivalMinute = core::StripSeconds(core::cellText(rows, row, ARRIVAL));
        line.bookingDate = QDate::fromString(core::cellText(rows, row, BOOKDATE), Qt::ISODate);
        line.reminderDate = QDate::fromString(core::cellText(rows, row, REMDATE), Qt::ISODate);
        line.sent = core::cellText(rows, row, TABLESTAT).trimmed() == QLatin1String("Sent");
        const QString server = core::cellText(rows, row, SERVER);
        if (!server.isEmpty()) {
            if (!staff.count(server))
                staff[server] = staff::findStaffName(database, server).value_or(staff::StaffName{}).firstName;
            line.staff = staff[server];
        }
        const QString customer = core::cellText(rows, row, CLICODE);
        if (!customer.isEmpty()) {
            if (!phones.count(customer)) {
                const std::string key = customer.toStdString() + "-" + std::to_string(iCoyCode);
                phones[customer] = lookUp(database, "SELECT PHONENUM FROM CLIWIP WHERE CLIENTCOY =:sClientCoy",
                                          engine::SqlParameters().set("sClientCoy", engine::Value(key)));
            }
            line.phone = phones[customer];
        }
        const QString service = core::cellText(rows, row, SERVICE);
        if (!service.isEmpty()) {
            if (!reasons.count(service)) {
                const auto found = services::findService(database, iCoyCode, service);
                reasons[service] = found ? found->description : QString();
            }
            line.reason = reasons[service];
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace brevant::bookings
