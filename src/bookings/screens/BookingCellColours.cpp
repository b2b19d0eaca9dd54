#include "bookings/screens/BookingCellColours.h"

#include "ui/common/ScreenColours.h"

namespace brevant::bookings {

CellColours bookingCellColours(const BookingCell& cell)
{
    const QColor black(Qt::black);
    // Black reads on every colour below but the blue, which shows the selection by itself.
    const QColor frame = cell.selected ? kSelectedRowFrame : QColor();
    if (cell.arrivalColumn)
        return {ui::kSkyBlue, black, frame};
    if (cell.reminderDay)
        return {cell.sent ? kReminderSentColour : kReminderDueColour, black, frame};
    if (cell.today) {
        if (cell.sent)
            return {kReminderSentColour, black, frame};
        if (cell.currentMinute)
            return {QColor(Qt::red), black, frame};  // white on red is too faint to read
        return {kDueTodayColour, black, frame};
    }
    if (cell.sent)
        return {kReminderSentColour, black, frame};
    if (cell.selected)
        return {ui::kBlue, ui::windowColour(), frame};
    return {ui::kMoneyGreen, black};
}

}  // namespace brevant::bookings
