#pragma once

// The colours of a cell of the bookings screen's day list, decided for every cell as it is
// painted: reminder-day rows lime (yellow once the reminder is sent), today's rows tan with
// the booking of the current minute red (with black text, which reads on red where white does
// not), sent rows yellow, the arrival time sky blue. The selected row keeps the colour that
// says what its booking is, inside a black line around the row; only a row without a colour of
// its own turns blue.

#include <QColor>

namespace brevant::bookings {

struct BookingCell {
    bool arrivalColumn = false;  // the "Arrival time" column
    bool selected = false;       // the highlighted row
    bool reminderDay = false;    // REMDATE is the calendar's selected day
    bool sent = false;           // TABLESTAT is "Sent"
    bool today = false;          // BOOKDATE is today
    bool currentMinute = false;  // the arrival's hours and minutes are the clock's
};

struct CellColours {
    QColor background;
    QColor text;
    QColor frame = {};  // valid for the selected row: the line around it
};

inline const QColor kDueTodayColour(222, 184, 135);
inline const QColor kReminderDueColour(0, 255, 0);   // lime
inline const QColor kReminderSentColour(255, 255, 0);  // yellow
inline const QColor kSelectedRowFrame(Qt::black);

CellColours bookingCellColours(const BookingCell& cell);

}  // namespace brevant::bookings
