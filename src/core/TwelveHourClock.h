#pragma once

// Times of day shown on a 12-hour clock, as the screens, reminders and reports write them:
// "09 : 30am", "12 : 00noon", "12 : 15pm", "2 : 05pm", "12 midnight".

#include <QString>

namespace brevant::core {

// `hourText` is the hour as read from the stored time (its number `hour`), `minutes` the two
// minute digits. Hours before noon keep their text as read ("09"); later ones are counted anew.
inline QString twelveHourText(const QString& hourText, int hour, const QString& minutes)
{
    if (hour < 12)
        return hourText + QStringLiteral(" : ") + minutes + QStringLiteral("am");
    if (hour == 12)
        return QStringLiteral("12 : ") + minutes + (minutes == QLatin1String("00") ? QStringLiteral("noon") : QStringLiteral("pm"));
    if (hour == 24)
        return QStringLiteral("12 midnight");
    return QString::number(hour - 12) + QStringLiteral(" : ") + minutes + QStringLiteral("pm");
}

}  // namespace brevant::core
