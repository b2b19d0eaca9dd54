#include "bookings/model/ReminderDue.h"

#include "core/TimeText.h"
#include "data/BookingTables.h"
#include "core/TextValue.h"

namespace brevant::bookings {

int dueReminderRow(const DayList& reminders, const QString& hhmm)
{
    using namespace data::vrbooking;
    const auto& rows = reminders.rows();
    for (int row = 0; row < reminders.size(); ++row)
        if (core::cellText(rows, size_t(row), TABLESTAT).trimmed() != QLatin1String("Sent")
            && core::StripSeconds(core::cellText(rows, size_t(row), REMTIME).trimmed()) == hhmm)
            return row;
    return -1;
}

QString reminderText(const DayList& reminders, int row)
{
    using namespace data::vrbooking;
    const auto& rows = reminders.rows();
    return core::cellText(rows, size_t(row), PARTY).trimmed() + QLatin1Char(' ') + core::cellText(rows, size_t(row), NOTES);
}

}  // namespace brevant::bookings
