#include "bookings/model/DueCustomerReminders.h"

#include "bookings/model/ReminderAddresses.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"

#include <algorithm>

namespace brevant::bookings {

bool customerReminderIsDue(const ReminderTimes& times, const QDateTime& now, int aheadHours)
{
    if (times.status.trimmed() == QLatin1String("Sent") || !times.bookingDate.isValid())
        return false;
    const QDateTime start = bookingStart(times.bookingDate, times.arrival);
    if (start <= now)
        return false;  // begun or past: a reminder is no use any more
    if (aheadHours > 0 && start <= now.addSecs(qint64(aheadHours) * 3600))
        return true;
    return times.reminderDate.isValid() && bookingStart(times.reminderDate, times.reminderTime) <= now;
}

DueReminders dueCustomerReminders(const QString& dataFolder, engine::SqlDatabase& database, engine::Table& control,
                                  int company, const QDateTime& now, int aheadHours)
{
    using namespace data::vrbooking;
    const std::filesystem::path folder = dataFolder.toStdString();
    engine::Table::Options readOnly;
    readOnly.access = engine::Table::Access::ReadOnly;
    const auto bookings = engine::Table::open(folder, kTable, readOnly);
    data::linkToCompany(*bookings, company);
    const auto customers = engine::Table::open(folder, data::cliwip::kTable, readOnly);
    data::linkToCompany(*customers, company);

    DueReminders due;
    for (bool more = !bookings->isEmpty(); more; more = bookings->next()) {
        const QString customer = core::trimmedText(*bookings, CLICODE);
        if (customer.isEmpty())
            continue;
        const ReminderTimes times{core::qDateOf(bookings->value(BOOKDATE)), core::trimmedText(*bookings, ARRIVAL),
                                  core::qDateOf(bookings->value(REMDATE)), core::trimmedText(*bookings, REMTIME),
                                  core::trimmedText(*bookings, TABLESTAT)};
        if (!customerReminderIsDue(times, now, aheadHours))
            continue;
        CustomerReminder reminder = customerReminderOf(*bookings, database, control, company);
        const QString address = customerAddress(*customers, customer).value_or(QString());
        if (address.isEmpty())
            due.withoutAddress.push_back(std::move(reminder));
        else
            due.toSend.push_back({std::move(reminder), bookings->recno(), address});
    }
    std::stable_sort(due.toSend.begin(), due.toSend.end(),
                     [](const DueReminder& a, const DueReminder& b) { return a.reminder.start < b.reminder.start; });
    return due;
}

}  // namespace brevant::bookings
