#pragma once

// A booking as a calendar entry (iCalendar, RFC 5545) that a customer's calendar program
// imports from the reminder e-mail: one VEVENT whose UID stays the same for the booking, so that
// importing it again updates the entry rather than adding a second one. The start is the local
// time of the booking's time zone, which the file describes in a VTIMEZONE of its own.

#include "email/OutgoingMail.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace brevant::bookings {

struct BookingInvitation {
    int64_t bookingId = 0;
    int company = 0;
    QDateTime start;         // in the time zone the shop keeps its bookings in
    QString summary;         // the reason's description
    QString businessName;    // the organiser's name
    QString organiserAddress;  // the address the reminder comes from
    QDateTime stamp;         // when the entry was made (DTSTAMP)
};

// The booking's UID, e.g. "booking-42-company-1@brevant-bookings".
QString bookingUid(int64_t bookingId, int company);

// The iCalendar text, CRLF line ends, long lines folded at 75 octets.
QByteArray bookingInvitationText(const BookingInvitation& invitation);

// The same as an attachment "booking.ics".
email::MadeAttachment bookingInvitationAttachment(const BookingInvitation& invitation);

}  // namespace brevant::bookings
