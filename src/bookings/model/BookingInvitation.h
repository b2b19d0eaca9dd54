#pragma once

// A booking as a calendar entry (iCalendar, RFC 5545) that a customer's calendar program
// imports from the reminder e-mail: one VEVENT whose UID stays the same for the booking in this
// shop, so that importing it again updates the entry rather than adding a second one. The start
// is the local time of the booking's time zone, which the file describes in a VTIMEZONE made
// from the system's zone database.

#include "email/model/OutgoingMail.h"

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
    QString organiserAddress;  // the address the reminder comes from; it names the shop in the UID
    QDateTime stamp;         // when the entry was made (DTSTAMP)
};

// The booking's UID: its id and company with the shop's sender address, e.g.
// "booking-42-company-1-bookings@harbourside.example". The data folder itself holds nothing
// that tells one shop from another, so the mailbox the reminders come from does: it is the
// shop's own, and the same for every reminder of the shop.
QString bookingUid(int64_t bookingId, int company, const QString& shopAddress);

// The iCalendar text, CRLF line ends, long lines folded at 75 octets.
QByteArray bookingInvitationText(const BookingInvitation& invitation);

// The same as an attachment "booking.ics".
email::MadeAttachment bookingInvitationAttachment(const BookingInvitation& invitation);

}  // namespace brevant::bookings
