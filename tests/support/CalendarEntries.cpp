#include "support/CalendarEntries.h"

#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace brevant::test {

namespace {

const char* kReader = R"(
import json, re, sys, traceback
from datetime import datetime, timezone
from dateutil.rrule import rrulestr
import icalendar

LAST = datetime(2040, 1, 1)

def utc(moment):
    return moment.astimezone(timezone.utc).strftime("%Y%m%dT%H%M%SZ")

# The changes of offset that a VTIMEZONE describes, as (UTC instant, offset after it), its
# observances' DTSTART, RDATEs and RRULEs expanded by dateutil. (icalendar's own to_tz() cannot
# take an RRULE whose UNTIL is in UTC, as RFC 5545 requires it to be.)
def changes(vtimezone):
    found = []
    for observance in vtimezone.subcomponents:
        start = observance["DTSTART"].dt
        before, after = observance["TZOFFSETFROM"].td, observance["TZOFFSETTO"].td
        onsets = [start]
        if "RRULE" in observance:
            rule = observance["RRULE"].to_ical().decode()
            local_until = lambda m: "UNTIL=" + (datetime.strptime(m[1], "%Y%m%dT%H%M%S") + before).strftime("%Y%m%dT%H%M%S")
            rule = re.sub(r"UNTIL=(\d{8}T\d{6})Z", local_until, rule)
            onsets = rrulestr(rule, dtstart=start).between(start, LAST, inc=True)
        rdates = observance.get("RDATE", [])
        for rdate in rdates if isinstance(rdates, list) else [rdates]:
            onsets += [d.dt for d in rdate.dts]
        found += [(onset - before, after, before) for onset in onsets]
    return sorted(found)

def offset_at(found, instant):
    offset = found[0][2]
    for when, after, _ in found:
        if when <= instant:
            offset = after
    return offset

# The local time as the VTIMEZONE places it: the offset that is in force at the instant it gives.
def by_description(vtimezone, local):
    found = changes(vtimezone)
    for offset in sorted({after for _, after, _ in found} | {found[0][2]}):
        if offset_at(found, local - offset) == offset:
            return (local - offset).replace(tzinfo=timezone.utc)
    raise ValueError("%s does not exist in the described zone" % local)

def read(path):
    calendar = icalendar.Calendar.from_ical(open(path, "rb").read())
    events = calendar.walk("VEVENT")
    assert len(events) == 1, "%d events" % len(events)
    event = events[0]
    assert not event.errors, event.errors
    zones = {str(z["TZID"]): z for z in calendar.walk("VTIMEZONE")}
    start = event["DTSTART"]
    tzid = str(start.params.get("TZID", ""))
    entry = {"uid": str(event["UID"]), "summary": str(event["SUMMARY"]),
             "organizer": str(event["ORGANIZER"]), "organizerName": str(event["ORGANIZER"].params.get("CN", "")),
             "tzid": tzid, "zones": list(zones), "localStart": start.dt.strftime("%Y%m%dT%H%M%S"),
             "utcByName": utc(start.dt)}
    if tzid:
        entry["utcByDescription"] = utc(by_description(zones[tzid], start.dt.replace(tzinfo=None)))
    else:
        assert start.dt.utcoffset().total_seconds() == 0, "a start without TZID is not in UTC"
        entry["utcByDescription"] = entry["utcByName"]
    return entry

entries = []
for path in sys.argv[1:]:
    try:
        entries.append(read(path))
    except Exception:
        entries.append({"problem": traceback.format_exc()})
print(json.dumps(entries))
)";

}  // namespace

std::vector<CalendarEntry> readCalendarEntries(const std::vector<QByteArray>& texts)
{
    TempFolder folder;
    QStringList files;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto file = folder / ("entry-" + std::to_string(i) + ".ics");
        writeFile(file, texts[i].toStdString());
        files << QString::fromStdString(file.string());
    }
    const ProcessResult result = runPython(kReader, files);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const QJsonArray read = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
    CalendarEntry unread;
    unread.problem = QStringLiteral("not read: ") + QString::fromStdString(result.err);
    std::vector<CalendarEntry> entries(texts.size(), unread);
    for (qsizetype i = 0; i < read.size() && size_t(i) < entries.size(); ++i) {
        const QJsonObject o = read[i].toObject();
        CalendarEntry& e = entries[size_t(i)];
        e.problem = o["problem"].toString();
        e.uid = o["uid"].toString();
        e.summary = o["summary"].toString();
        e.organizer = o["organizer"].toString();
        e.organizerName = o["organizerName"].toString();
        e.tzid = o["tzid"].toString();
        for (const auto& zone : o["zones"].toArray())
            e.zones << zone.toString();
        e.localStart = o["localStart"].toString();
        e.utcByName = o["utcByName"].toString();
        e.utcByDescription = o["utcByDescription"].toString();
    }
    return entries;
}

}  // namespace brevant::test
