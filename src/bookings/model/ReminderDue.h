#pragma once

// Which reminder of a reminder list falls due at a minute of the clock.

#include "bookings/model/DayList.h"

#include <QString>

namespace brevant::bookings {

// The first row, in list order, whose booking is not "Sent" and whose reminder time is the
// minute `hhmm` ("hh:mm"); -1 when none is.
int dueReminderRow(const DayList& reminders, const QString& hhmm);

// The reminder window's text for a row: the party's name, a space and the notes.
QString reminderText(const DayList& reminders, int row);

}  // namespace brevant::bookings
