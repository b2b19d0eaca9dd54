#include "bookings/model/BookingRepeat.h"

#include "core/ValueChecks.h"

namespace brevant::bookings {

namespace {

// The day of the booking `place` steps after the first (0 for the first itself).
QDate dayAt(const BookingRepeat& repeat, const QDate& first, int place)
{
    const qint64 steps = qint64(place) * repeat.every;
    switch (repeat.unit) {
    case RepeatUnit::Days: return first.addDays(steps);
    case RepeatUnit::Weeks: return first.addDays(7 * steps);
    case RepeatUnit::Months: return first.addMonths(int(steps));  // the month's last day where it is shorter
    }
    return {};
}

// How many bookings fall on `first` to `until`, counting no further than `most` + 1.
int bookingsUntil(const BookingRepeat& repeat, const QDate& first, const QDate& until, int most)
{
    int count = 0;
    while (count <= most && dayAt(repeat, first, count) <= until)
        ++count;
    return count;
}

}  // namespace

std::optional<RepeatWrite> checkRepeat(const BookingRepeat& repeat, const QDate& first)
{
    if (repeat.every < 1 || repeat.every > kLongestRepeatStep)
        return RepeatWrite::refused(QStringLiteral("Every must be from 1 to %1.").arg(kLongestRepeatStep),
                                    RepeatField::Every);
    if (repeat.end == RepeatEnd::AfterCount) {
        if (repeat.count < 1 || repeat.count > kMostRepeatedBookings)
            return RepeatWrite::refused(QStringLiteral("Times must be from 1 to %1.").arg(kMostRepeatedBookings),
                                        RepeatField::Times);
        return std::nullopt;
    }
    if (!repeat.until.isValid())
        return RepeatWrite::refused(QStringLiteral("Until must be a date."), RepeatField::Until);
    if (const auto refusal = core::dateRangeRefusal(first, repeat.until, QStringLiteral("Date"), QStringLiteral("Until")))
        return RepeatWrite::refused(*refusal, RepeatField::Until);
    if (bookingsUntil(repeat, first, repeat.until, kMostRepeatedBookings) > kMostRepeatedBookings)
        return RepeatWrite::refused(
            QStringLiteral("Until gives more than %1 bookings: choose an earlier day, or repeat less often.")
                .arg(kMostRepeatedBookings),
            RepeatField::Until);
    return std::nullopt;
}

std::vector<QDate> repeatDays(const BookingRepeat& repeat, const QDate& first)
{
    const int count = repeat.end == RepeatEnd::AfterCount
                          ? repeat.count
                          : bookingsUntil(repeat, first, repeat.until, kMostRepeatedBookings);
    std::vector<QDate> days;
    for (int place = 0; place < std::min(count, kMostRepeatedBookings); ++place)
        days.push_back(dayAt(repeat, first, place));
    return days;
}

std::vector<BookingEntry> repeatedBookings(const BookingEntry& first, const std::vector<QDate>& days)
{
    std::vector<BookingEntry> bookings;
    for (const QDate& day : days) {
        BookingEntry booking = first;
        booking.bookingDate = day;
        booking.reminderDate = first.reminderDate.addDays(first.bookingDate.daysTo(day));
        bookings.push_back(booking);
    }
    return bookings;
}

}  // namespace brevant::bookings
