#include "bookings/model/CustomerReminder.h"

#include "bookings/model/BookingInvitation.h"
#include "core/Clock.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "services/model/ServiceLookup.h"

#include <QTimeZone>

namespace brevant::bookings {

QDateTime bookingStart(const QDate& day, const QString& arrival)
{
    QTime time = QTime::fromString(arrival.trimmed(), QStringLiteral("hh:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(arrival.trimmed(), QStringLiteral("hh:mm"));
    return QDateTime(day, time.isValid() ? time : QTime(0, 0), QTimeZone::systemTimeZone());
}

CustomerReminder customerReminderOf(const engine::Table& bookings, engine::SqlDatabase& database,
                                    engine::Table& control, int company)
{
    using namespace data::vrbooking;
    CustomerReminder reminder;
    reminder.booking = {core::trimmedText(bookings, PARTY), core::textOf(bookings.value(NOTES)),
                        core::qDateOf(bookings.value(BOOKDATE)), core::trimmedText(bookings, ARRIVAL)};
    reminder.bookingId = bookings.value(BOOKINGID).asInt();
    reminder.company = company;
    reminder.start = bookingStart(reminder.booking.bookingDate, reminder.booking.arrival);
    const QString reasonCode = core::trimmedText(bookings, SERVICE);
    if (!reasonCode.isEmpty())
        if (const auto service = services::findService(database, company, reasonCode))
            reminder.reason = service->description.trimmed();
    reminder.businessName = QString::fromStdString(data::companyName(control, company));
    return reminder;
}

email::MadeAttachment customerReminderInvitation(const CustomerReminder& reminder, const QString& fromAddress)
{
    BookingInvitation invitation;
    invitation.bookingId = reminder.bookingId;
    invitation.company = reminder.company;
    invitation.start = reminder.start;
    invitation.summary = reminder.reason.isEmpty() ? customerReminderSubject() : reminder.reason;
    invitation.businessName = reminder.businessName;
    invitation.organiserAddress = fromAddress;
    invitation.stamp = core::now();
    return bookingInvitationAttachment(invitation);
}

email::OutgoingMail customerReminderMail(const CustomerReminder& reminder, const QString& from, const QString& to)
{
    email::OutgoingMail mail;
    mail.from = from;
    mail.to = to;
    mail.subject = customerReminderSubject();
    mail.body = customerReminderBody(reminder.booking);
    mail.madeAttachments = {customerReminderInvitation(reminder, from)};
    return mail;
}

}  // namespace brevant::bookings
