#pragma once

// The days of a repeat on which its staff member is booked already at its arrival time, asked
// about before the repeat is saved. A booking has an arrival time and no length, so "booked at
// that time" is another booking of the company for the same staff id on the same day at the
// same arrival time, to the minute (the lists show hours and minutes, so 09:30:00 and 09:30:30
// are the same time to whoever reads them). Bookings with no staff member clash with nothing.

#include "engine/SqlDatabase.h"

#include <QDate>
#include <QString>
#include <vector>

namespace brevant::bookings {

// The days among `days` on which `staffId` already has a booking at `arrival` ("hh:mm:ss"),
// in order; none when `staffId` is blank.
std::vector<QDate> clashingDays(engine::SqlDatabase& database, int iCoyCode, const QString& staffId,
                                const QString& arrival, const std::vector<QDate>& days);

// The question asked before saving: who is booked, at what time, on which days, and that Yes
// saves all `bookings` bookings and No none. `staff` is the staff member's name, or their id
// where the id is no user's.
QString clashQuestion(const QString& staff, const QString& arrival, const std::vector<QDate>& clashes, int bookings);

}  // namespace brevant::bookings
