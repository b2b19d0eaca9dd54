#include "core/TimeText.h"

#include "core/TwelveHourClock.h"

namespace brevant::core {

namespace {

struct TimeParts {
    QString hour;
    QString minute;
    int h = 0;
};

// The hour text is the first two characters; the minutes are the last two of a 4-character
// text, otherwise characters 4 and 5. Anything else is not a time.
bool splitTime(const QString& time, TimeParts& parts)
{
    if (time.size() == 4) {
        parts.hour = time.left(2);
        parts.minute = time.right(2);
    } else if (time.size() >= 5 && time[2] == QLatin1Char(':')) {
        parts.hour = time.left(2);
        parts.minute = time.mid(3, 2);
    } else {
        return false;
    }
    bool hourOk = false, minuteOk = false;
    parts.h = parts.hour.toInt(&hourOk);
    parts.minute.toInt(&minuteOk);
    return hourOk && minuteOk && parts.minute.size() == 2 && parts.h >= 0;
}

}  // namespace

QString SetToAMPM(const QString& time)
{
    TimeParts p;
    if (!splitTime(time, p))
        return {};
    return core::twelveHourText(p.hour, p.h, p.minute);
}

QString StripSeconds(const QString& time)
{
    TimeParts p;
    if (!splitTime(time, p))
        return {};
    return p.hour + QLatin1Char(':') + p.minute;
}

}  // namespace brevant::core
