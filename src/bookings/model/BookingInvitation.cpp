#include "bookings/model/BookingInvitation.h"

#include <QTimeZone>
#include <libical/ical.h>
#include <memory>

namespace brevant::bookings {

namespace {

struct FreeComponent {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, FreeComponent>;

// A date and time without a zone; the TZID parameter beside it names the zone.
icaltimetype wallClock(const QDateTime& local)
{
    icaltimetype time = icaltime_null_time();
    time.year = local.date().year();
    time.month = local.date().month();
    time.day = local.date().day();
    time.hour = local.time().hour();
    time.minute = local.time().minute();
    time.second = local.time().second();
    return time;
}

icaltimetype utcTime(const QDateTime& moment)
{
    icaltimetype time = wallClock(moment.toUTC());
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// The zone's VTIMEZONE as libical makes it from the system's zone database, named by the
// zone's own id (as calendar programs know it) and cut to the changes from the year before
// `start` on, which still covers the start however far east the zone lies. None for UTC, which
// needs no description, or for a zone the database does not have.
Component timeZoneComponent(const QByteArray& zoneId, const QDateTime& start)
{
    if (zoneId.isEmpty())
        return nullptr;
    icaltimezone* zone = icaltimezone_get_builtin_timezone(zoneId.constData());
    icalcomponent* described = zone ? icaltimezone_get_component(zone) : nullptr;
    if (!described)
        return nullptr;
    Component copy(icalcomponent_new_clone(described));
    icaltimetype from = utcTime(QDateTime(QDate(start.date().year() - 1, 1, 1), QTime(0, 0), QTimeZone::utc()));
    icaltimezone_truncate_vtimezone(copy.get(), from, icaltime_null_time(), 0);
    icalproperty* tzid = icalcomponent_get_first_property(copy.get(), ICAL_TZID_PROPERTY);
    if (!tzid)
        return nullptr;
    icalproperty_set_tzid(tzid, zoneId.constData());
    return copy;
}

// A parameter value cannot hold a double quote or a line break (RFC 5545, 3.1).
QByteArray parameterText(QString text)
{
    text.remove(QLatin1Char('"'));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toUtf8();
}

}  // namespace

QString bookingUid(int64_t bookingId, int company, const QString& shopAddress)
{
    return QStringLiteral("booking-%1-company-%2-%3").arg(bookingId).arg(company).arg(shopAddress.trimmed().toLower());
}

QByteArray bookingInvitationText(const BookingInvitation& invitation)
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Brevant//Brevant Bookings//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));

    const QByteArray zoneId = invitation.start.timeZone().id();
    Component zone = timeZoneComponent(zoneId, invitation.start);
    icalproperty* start = nullptr;
    if (zone) {
        start = icalproperty_new_dtstart(wallClock(invitation.start));
        icalproperty_add_parameter(start, icalparameter_new_tzid(zoneId.constData()));
        icalcomponent_add_component(calendar.get(), zone.release());
    } else {
        start = icalproperty_new_dtstart(utcTime(invitation.start));
    }

    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    const QByteArray uid = bookingUid(invitation.bookingId, invitation.company, invitation.organiserAddress).toUtf8();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(utcTime(invitation.stamp)));
    icalcomponent_add_property(event, start);
    QString summary = invitation.summary;
    summary.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
    const QByteArray organiser = "mailto:" + parameterText(invitation.organiserAddress.trimmed());
    icalproperty* organiserProperty = icalproperty_new_organizer(organiser.constData());
    icalproperty_add_parameter(organiserProperty,
                               icalparameter_new_cn(parameterText(invitation.businessName).constData()));
    icalcomponent_add_property(event, organiserProperty);
    icalcomponent_add_component(calendar.get(), event);

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray result(text);
    icalmemory_free_buffer(text);
    return result;
}

email::MadeAttachment bookingInvitationAttachment(const BookingInvitation& invitation)
{
    return {QStringLiteral("booking.ics"), QStringLiteral("text/calendar; charset=UTF-8; method=PUBLISH"),
            bookingInvitationText(invitation)};
}

}  // namespace brevant::bookings
