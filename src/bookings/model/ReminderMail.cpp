#include "bookings/model/ReminderMail.h"

#include "core/TimeText.h"

#include <QLocale>

namespace brevant::bookings {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");

// The notes and the time due, the part both bodies share after the party's name.
QString dueLines(const BookingForMail& booking)
{
    return kLineBreak + kLineBreak + booking.notes + kLineBreak + QStringLiteral("Is due on ")
         + QLocale().toString(booking.bookingDate, QStringLiteral("dd MMMM yyyy")) + QStringLiteral(" At  ")
         + core::SetToAMPM(booking.arrival);
}
}  // namespace

QString staffReminderSubject() { return QStringLiteral("Customer Booking reminder"); }
QString customerReminderSubject() { return QStringLiteral("Booking reminder"); }

QString staffReminderBody(const BookingForMail& booking)
{
    return QStringLiteral("Booking by  ") + booking.party + dueLines(booking);
}

QString customerReminderBody(const BookingForMail& booking) { return booking.party + dueLines(booking); }

}  // namespace brevant::bookings
