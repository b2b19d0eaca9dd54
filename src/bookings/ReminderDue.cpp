#include "bookings/ReminderDue.h"

#include "bookings/TimeText.h"
#include "data/BookingTables.h"

namespace brevant::bookings {

namespace {
QString cell(const DayList& list, int row, const char* column)
{
    const int index = list.rows().columnIndex(column);
    return index < 0 ? QString() : QString::fromStdString(list.rows().rows[size_t(row)][size_t(index)].asString());
}
}  // namespace

int dueReminderRow(const DayList& reminders, const QString& hhmm)
{
    using namespace data::vrbooking;
    for (int row = 0; row < reminders.size(); ++row)
        if (cell(reminders, row, TABLESTAT).trimmed() != QLatin1String("Sent")
            && StripSeconds(cell(reminders, row, REMTIME).trimmed()) == hhmm)
            return row;
    return -1;
}

QString reminderText(const DayList& reminders, int row)
{
    using namespace data::vrbooking;
    return cell(reminders, row, PARTY).trimmed() + QLatin1Char(' ') + cell(reminders, row, NOTES);
}

}  // namespace brevant::bookings
