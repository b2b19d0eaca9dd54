// The arrival as the booking reports print it, on a 12-hour clock. ARRIVAL is free text in the
// table: "hh:mm:ss" as the screens save it, but older rows hold "hhmm" or "h:mm".

#include "bookings/reports/BookingReports.h"
#include "core/TwelveHourClock.h"

#include <algorithm>

namespace brevant::reports {

namespace {

bool isNumber(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

QString reportArrivalTime(const QString& arrival)
{
    // "hhmm" and "hh:mm:ss" start with a two-digit hour, the other forms with one digit; a
    // colon in second place ends the hour early ("h:mm").
    const bool twoDigitHour = (arrival.size() == 4 || arrival.size() == 8) && arrival.mid(1, 1) != u':';
    const QString hourText = arrival.left(twoDigitHour ? 2 : 1);
    QString rest = arrival.mid(hourText.size());
    if (rest.startsWith(u':'))
        rest.remove(0, 1);
    // "mm:ss" keeps its minutes; whatever else follows the hour is taken as the minutes.
    const QString minutes = rest.size() == 5 ? rest.left(2) : rest;

    if (!isNumber(hourText))
        return {};
    return core::twelveHourText(hourText, hourText.toInt(), minutes);
}

}  // namespace brevant::reports
