#include "bookings/model/BookingClashes.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "core/TimeText.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"

#include <QStringList>
#include <set>

namespace brevant::bookings {

namespace {
const char* const kStaffBookings =
    "SELECT BOOKDATE, ARRIVAL FROM VRBOOKING WHERE COYCODE =:iCoyCode AND SERVER =:sServer "
    "AND BOOKDATE >=:dtFirst AND BOOKDATE <=:dtLast";
}  // namespace

std::vector<QDate> clashingDays(engine::SqlDatabase& database, int iCoyCode, const QString& staffId,
                                const QString& arrival, const std::vector<QDate>& days)
{
    if (staffId.trimmed().isEmpty() || days.empty())
        return {};
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode)
        .set("sServer", core::textValue(staffId.trimmed()))
        .set("dtFirst", core::dateValue(days.front()))
        .set("dtLast", core::dateValue(days.back()));
    using namespace data::vrbooking;
    const engine::SqlResult booked = database.query(kStaffBookings, parameters);
    const QString minute = core::StripSeconds(arrival);
    std::set<QDate> taken;
    for (size_t row = 0; row < booked.size(); ++row)
        if (core::StripSeconds(core::cellText(booked, row, ARRIVAL).trimmed()) == minute)
            taken.insert(QDate::fromString(core::cellText(booked, row, BOOKDATE), Qt::ISODate));
    std::vector<QDate> clashes;
    for (const QDate& day : days)
        if (taken.count(day))
            clashes.push_back(day);
    return clashes;
}

QString clashQuestion(const QString& staff, const QString& arrival, const std::vector<QDate>& clashes, int bookings)
{
    QStringList lines;
    lines << QStringLiteral("%1 is already booked at %2 on:").arg(staff, core::SetToAMPM(arrival));
    for (const QDate& day : clashes)
        lines << QStringLiteral("    ") + day.toString(QStringLiteral("dddd d MMMM yyyy"));
    lines << QString()
          << QStringLiteral("Save all %1 bookings all the same? No saves none of them.").arg(bookings);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace brevant::bookings
