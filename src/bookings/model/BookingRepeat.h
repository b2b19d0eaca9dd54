#pragma once

// "Repeat" of the booking entry panel: a booking made again every N days, weeks or months, until
// a day or for a number of bookings in all, at most 100. The days are always counted from the
// first one: monthly from 31 January gives 28 (or 29) February, 31 March, 30 April, 31 May, the
// day of the month kept where the month has it and its last day where it does not, never
// drifting to the 28th. Each booking is the first one on another day, its reminder moved by as
// many days as the booking (its time kept), so that it comes as long before its booking.

#include "bookings/model/BookingSave.h"
#include "core/WriteResult.h"

#include <QDate>
#include <optional>
#include <vector>

namespace brevant::bookings {

enum class RepeatUnit { Days, Weeks, Months };
enum class RepeatEnd { OnDay, AfterCount };

struct BookingRepeat {
    int every = 1;
    RepeatUnit unit = RepeatUnit::Weeks;
    RepeatEnd end = RepeatEnd::AfterCount;
    QDate until;    // the last day a booking may fall on (OnDay)
    int count = 4;  // bookings in all, the first one included (AfterCount)
};

inline constexpr int kMostRepeatedBookings = 100;
inline constexpr int kLongestRepeatStep = 365;  // every 365 days, weeks or months at the most

// The fields of the repeat a refusal names and puts the focus on, by their captions.
enum class RepeatField { Every, Until, Times };
using RepeatWrite = core::WriteResult<RepeatField>;

// The refusal of a repeat starting on `first`, naming its field; nothing when it may be made.
std::optional<RepeatWrite> checkRepeat(const BookingRepeat& repeat, const QDate& first);

// The days of the bookings, `first` the first of them; for a repeat that checkRepeat allows.
std::vector<QDate> repeatDays(const BookingRepeat& repeat, const QDate& first);

// The booking of each day: `first` as entered, on that day, with its reminder moved alike.
std::vector<BookingEntry> repeatedBookings(const BookingEntry& first, const std::vector<QDate>& days);

}  // namespace brevant::bookings
