#pragma once

// Times of day are stored as "hh:mm:ss" text on a 24-hour clock (or typed as "hhmm") and shown
// in a 12-hour form. Every booking screen, report and reminder converts them here.

#include <QString>

namespace brevant::core {

// "09:30:00" → "09 : 30am", "12:00:00" → "12 : 00noon", "14:05:00" → "2 : 05pm",
// "24:00:00" → "12 midnight". Text that is not a time (a blank entry mask) gives "".
QString SetToAMPM(const QString& time);

// "14:05:00" → "14:05", "0930" → "09:30"; text that is not a time gives "".
QString StripSeconds(const QString& time);

}  // namespace brevant::core
