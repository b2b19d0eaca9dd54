#include "bookings/DayListColumns.h"

#include "bookings/TimeText.h"
#include "data/BookingTables.h"
#include "services/ServiceLookup.h"

#include <map>

namespace brevant::bookings {

namespace {

QString text(const engine::SqlResult& result, const std::vector<engine::Value>& row, const char* column)
{
    const int c = result.columnIndex(column);
    return c < 0 ? QString() : QString::fromStdString(row[size_t(c)].asString());
}

// The first value of a one-column lookup, or "" when there is none.
QString lookUp(engine::SqlDatabase& database, const std::string& sql, engine::SqlParameters parameters)
{
    const auto result = database.query(sql, parameters);
    return result.empty() ? QString() : QString::fromStdString(result.rows[0][0].asString());
}

}  // namespace

std::vector<DayListLine> dayListLines(engine::SqlDatabase& database, const DayList& list, int iCoyCode)
{
    using namespace data::vrbooking;
    const auto& rows = list.rows();
    // A day has a few dozen bookings at most; each distinct code is looked up once.
    std::map<QString, QString> staff, phones, reasons;
    std::vector<DayListLine> lines;
    for (const auto& row : rows.rows) {
        DayListLine line;
        line.name = text(rows, row, PARTY);
        line.note = text(rows, row, NOTES);
        line.arrival = SetToAMPM(text(rows, row, ARRIVAL));
        line.arrivalMinute = StripSeconds(text(rows, row, ARRIVAL));
        line.bookingDate = QDate::fromString(text(rows, row, BOOKDATE), Qt::ISODate);
        line.reminderDate = QDate::fromString(text(rows, row, REMDATE), Qt::ISODate);
        line.sent = text(rows, row, TABLESTAT).trimmed() == QLatin1String("Sent");
        const QString server = text(rows, row, SERVER);
        if (!server.isEmpty()) {
            if (!staff.count(server))
                staff[server] = lookUp(database, "SELECT FNAME FROM QELPWORD WHERE USERNO =:sUserNo",
                                       engine::SqlParameters().set("sUserNo", engine::Value(server.toStdString())));
            line.staff = staff[server];
        }
        const QString customer = text(rows, row, CLICODE);
        if (!customer.isEmpty()) {
            if (!phones.count(customer)) {
                const std::string key = customer.toStdString() + "-" + std::to_string(iCoyCode);
                phones[customer] = lookUp(database, "SELECT PHONENUM FROM CLIWIP WHERE CLIENTCOY =:sClientCoy",
                                          engine::SqlParameters().set("sClientCoy", engine::Value(key)));
            }
            line.phone = phones[customer];
        }
        const QString service = text(rows, row, SERVICE);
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
