#pragma once

// Calendar entries (.ics) as a calendar program reads them: Debian's python3-icalendar parses
// each one in a real process, and its start is taken to UTC twice, once by the zone's name (as
// a calendar that knows the zone database does) and once by the VTIMEZONE the file carries (as
// one that trusts the file does).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace brevant::test {

struct CalendarEntry {
    QString problem;  // what python3-icalendar could not read; empty when it read the entry
    QString uid;
    QString summary;
    QString organizer;      // "mailto:..."
    QString organizerName;  // its CN
    QString tzid;           // of DTSTART; empty for a start in UTC
    QStringList zones;      // the TZIDs of the VTIMEZONEs
    QString localStart;     // "yyyyMMddTHHmmss", the wall clock in the start's zone
    QString utcByName;      // "yyyyMMddTHHmmssZ"
    QString utcByDescription;
};

// One entry per text, in the same order, read by one python process.
std::vector<CalendarEntry> readCalendarEntries(const std::vector<QByteArray>& texts);

}  // namespace brevant::test
