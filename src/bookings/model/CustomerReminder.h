#pragma once

// The customer's reminder of a booking, the same from the bookings screen and from the
// unattended "remind" command: the subject and body of the reminder e-mail and the booking as a
// calendar entry.

#include "bookings/model/ReminderMail.h"
#include "email/model/OutgoingMail.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace brevant::bookings {

struct CustomerReminder {
    BookingForMail booking;
    int64_t bookingId = 0;
    int company = 0;
    QDateTime start;  // the booking's date and arrival, in the system's time zone
    QString reason;   // the reason's description; the reminder's subject when it has none
    QString businessName;
};

// The reminder of the booking `bookings` stands on, with the reason looked up among the
// company's services and the business name from the control table.
CustomerReminder customerReminderOf(const engine::Table& bookings, engine::SqlDatabase& database,
                                    engine::Table& control, int company);

// The booking's start: its date at its arrival time ("hh:mm:ss"; midnight when it has none).
QDateTime bookingStart(const QDate& day, const QString& arrival);

// The calendar entry, organised by the business at `fromAddress`.
email::MadeAttachment customerReminderInvitation(const CustomerReminder& reminder, const QString& fromAddress);

// The whole message: the reminder's subject and body with the calendar entry.
email::OutgoingMail customerReminderMail(const CustomerReminder& reminder, const QString& from, const QString& to);

}  // namespace brevant::bookings
