#pragma once

// The e-mails that remind a staff member or a customer of a booking.

#include <QDate>
#include <QString>

namespace brevant::bookings {

struct BookingForMail {
    QString party;
    QString notes;
    QDate bookingDate;
    QString arrival;  // "hh:mm:ss"
};

// Subjects of the two reminders.
QString staffReminderSubject();
QString customerReminderSubject();

// The bodies, with "\r\n" line breaks, the date as "dd mmmm yyyy" and the arrival in its
// 12-hour form.
QString staffReminderBody(const BookingForMail& booking);
QString customerReminderBody(const BookingForMail& booking);

}  // namespace brevant::bookings
