#include "bookings/screens/BookingCellColours.h"

#include "ui/common/ScreenColours.h"

namespace brevant::bookings {

CellColours bookingCellColours(const BookingCell& cell)
{
    const QColor black(Qt::black);
    // The arrival time is sky blue in every row except a selected or sent one on another day,
    // where the rules below give it the same sky blue anyway.
    if (cell.arrivalColumn)
        return {ui::kSkyBlue, black};
    if (cell.reminderDay)
        return {cell.sent ? kReminderSentColour : kReminderDueColour, black};
    if (cell.selected)
        return {ui::kBlue, ui::windowColour()};
    if (cell.today) {
        if (cell.sent)
            return {kReminderSentColour, black};
        if (cell.currentMinute)
            return {QColor(Qt::red), black};  // white on red is too faint to read
        return {kDueTodayColour, black};
    }
    if (cell.sent)
        return {kReminderSentColour, black};
    return {ui::kMoneyGreen, black};
}

}  // namespace brevant::bookings
