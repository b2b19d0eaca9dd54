#include "bookings/ReminderDue.h"

#include "bookings/TimeText.h"
#include "data/BookingTables.h"
#include "ui/common/TextValue.h"

namespace brevant::bookings {

int dueReminderRow(const DayList& reminders, const QString& hhmm)
{
    using namespace data::vrbooking;
    const auto& rows = reminders.rows();
    for (int row = 0; row < reminders.size(); ++row)
        if (ui::cellText(rows, size_t(row), TABLESTAT).trimmed() != QLatin1String("Sent")
            && StripSeconds(ui::cellText(rows, size_t(row), REMTIME).trimmed()) == hhmm)
            return row;
    return -1;
}

QString reminderText(const DayList& reminders, int row)
{
    using namespace data::vrbooking;
    const auto& rows = reminders.rows();
    return ui::cellText(rows, size_t(row), PARTY).trimmed() + QLatin1Char(' ') + ui::cellText(rows, size_t(row), NOTES);
}

}  // namespace brevant::bookings
