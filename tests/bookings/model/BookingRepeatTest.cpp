// The days a repeat makes bookings on, as a table of cases (days, weeks, months from the month's
// end and from a leap day, a count, an end day) with its refusals, and each booking of a repeat
// as the first one on its own day, its reminder moved alike.

#include "bookings/model/BookingRepeat.h"

#include <gtest/gtest.h>

using namespace brevant::bookings;

namespace {

QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

BookingRepeat times(int count, RepeatUnit unit, int every = 1)
{
    BookingRepeat repeat;
    repeat.every = every;
    repeat.unit = unit;
    repeat.end = RepeatEnd::AfterCount;
    repeat.count = count;
    return repeat;
}

BookingRepeat until(const char* last, RepeatUnit unit, int every = 1)
{
    BookingRepeat repeat = times(1, unit, every);
    repeat.end = RepeatEnd::OnDay;
    repeat.until = day(last);
    return repeat;
}

std::vector<QString> isoDays(const std::vector<QDate>& days)
{
    std::vector<QString> texts;
    for (const QDate& d : days)
        texts.push_back(d.toString(Qt::ISODate));
    return texts;
}

}  // namespace

TEST(BookingRepeat, TheDaysOfEachKindOfRepeatAreCountedFromTheFirstAndNeverDrift)
{
    using U = RepeatUnit;
    const struct {
        const char* name;
        const char* first;
        BookingRepeat repeat;
        std::vector<QString> days;
    } cases[] = {
        {"daily over a month's end", "2027-02-26", times(5, U::Days),
         {"2027-02-26", "2027-02-27", "2027-02-28", "2027-03-01", "2027-03-02"}},
        {"weekly over a year's end", "2026-12-16", times(4, U::Weeks),
         {"2026-12-16", "2026-12-23", "2026-12-30", "2027-01-06"}},
        {"every 2 weeks", "2026-12-16", times(3, U::Weeks, 2), {"2026-12-16", "2026-12-30", "2027-01-13"}},
        {"every 3 days", "2026-12-30", times(3, U::Days, 3), {"2026-12-30", "2027-01-02", "2027-01-05"}},
        {"monthly from 31 January: each month's last day where it is shorter, the 31st again after",
         "2027-01-31", times(6, U::Months),
         {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30", "2027-05-31", "2027-06-30"}},
        {"monthly from 31 January of a leap year", "2028-01-31", times(3, U::Months),
         {"2028-01-31", "2028-02-29", "2028-03-31"}},
        {"monthly from 29 January", "2027-01-29", times(3, U::Months), {"2027-01-29", "2027-02-28", "2027-03-29"}},
        {"monthly from 29 January of a leap year", "2028-01-29", times(3, U::Months),
         {"2028-01-29", "2028-02-29", "2028-03-29"}},
        {"every 12 months from a leap day: 29 February again in the next leap year", "2028-02-29",
         times(5, U::Months, 12), {"2028-02-29", "2029-02-28", "2030-02-28", "2031-02-28", "2032-02-29"}},
        {"every 3 months from 30 November", "2026-11-30", times(4, U::Months, 3),
         {"2026-11-30", "2027-02-28", "2027-05-30", "2027-08-30"}},
        {"until a day a booking falls on: that day included", "2026-12-16", until("2027-01-06", U::Weeks),
         {"2026-12-16", "2026-12-23", "2026-12-30", "2027-01-06"}},
        {"until a day between two bookings", "2026-12-16", until("2027-01-05", U::Weeks),
         {"2026-12-16", "2026-12-23", "2026-12-30"}},
        {"monthly until 30 April from the 31st", "2027-01-31", until("2027-04-30", U::Months),
         {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}},
        {"until the first day: that booking alone", "2026-12-16", until("2026-12-16", U::Days), {"2026-12-16"}},
        {"once", "2026-12-16", times(1, U::Months), {"2026-12-16"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(checkRepeat(c.repeat, day(c.first)));
        EXPECT_EQ(isoDays(repeatDays(c.repeat, day(c.first))), c.days);
    }
}

TEST(BookingRepeat, AtMostAHundredBookingsAndEachRefusalNamesItsField)
{
    using U = RepeatUnit;
    const QDate first(2026, 12, 16);
    const struct {
        const char* name;
        BookingRepeat repeat;
        const char* message;  // nullptr: allowed
        RepeatField field;
        int bookings;
    } cases[] = {
        {"100 times", times(100, U::Days), nullptr, {}, 100},
        {"101 times", times(101, U::Days), "Times must be from 1 to 100.", RepeatField::Times, 0},
        {"0 times", times(0, U::Weeks), "Times must be from 1 to 100.", RepeatField::Times, 0},
        {"until the 100th day", until("2027-03-25", U::Days), nullptr, {}, 100},
        {"until the 101st day", until("2027-03-26", U::Days),
         "Until gives more than 100 bookings: choose an earlier day, or repeat less often.", RepeatField::Until, 0},
        {"until years ahead, weekly", until("2036-12-16", U::Weeks),
         "Until gives more than 100 bookings: choose an earlier day, or repeat less often.", RepeatField::Until, 0},
        {"until a day before the first", until("2026-12-15", U::Weeks), "Until must not be before Date.",
         RepeatField::Until, 0},
        {"until no day", until("", U::Weeks), "Until must be a date.", RepeatField::Until, 0},
        {"every 0 days", times(4, U::Days, 0), "Every must be from 1 to 365.", RepeatField::Every, 0},
        {"every 0 months, until a day", until("2027-12-16", U::Months, 0), "Every must be from 1 to 365.",
         RepeatField::Every, 0},
        {"every 365 months", times(100, U::Months, 365), nullptr, {}, 100},
        {"every 366 weeks", times(2, U::Weeks, 366), "Every must be from 1 to 365.", RepeatField::Every, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = checkRepeat(c.repeat, first);
        if (!c.message) {
            EXPECT_FALSE(refusal) << refusal->message().toStdString();
            const auto days = repeatDays(c.repeat, first);
            EXPECT_EQ(int(days.size()), c.bookings);
            EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->isRefused());
        EXPECT_EQ(refusal->message(), c.message);
        EXPECT_EQ(refusal->focus(), c.field);
    }
}

TEST(BookingRepeat, EachBookingIsTheFirstOnItsDayWithItsReminderMovedByAsManyDays)
{
    const BookingEntry first{"CUT", "SMITH", "Jane Smith", "09:30:00", QDate(2027, 1, 31), "Trim only", "101",
                             true, QDate(2027, 1, 29), "15:00:00"};
    const std::vector<BookingEntry> bookings =
        repeatedBookings(first, repeatDays(times(4, RepeatUnit::Months), first.bookingDate));
    ASSERT_EQ(bookings.size(), 4u);
    const char* const bookingDays[] = {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"};
    const char* const reminderDays[] = {"2027-01-29", "2027-02-26", "2027-03-29", "2027-04-28"};
    for (size_t i = 0; i < bookings.size(); ++i) {
        SCOPED_TRACE(bookingDays[i]);
        const BookingEntry& b = bookings[i];
        EXPECT_EQ(b.bookingDate, day(bookingDays[i]));
        EXPECT_EQ(b.reminderDate, day(reminderDays[i])) << "two days before, as the first";
        EXPECT_EQ(b.reminderTime, "15:00:00");
        EXPECT_EQ(std::tie(b.reason, b.customer, b.name, b.arrival, b.notes, b.staffId, b.reminder),
                  std::tie(first.reason, first.customer, first.name, first.arrival, first.notes, first.staffId,
                           first.reminder));
        EXPECT_FALSE(checkBookingEntry(b)) << "each passes the checks of a single booking";
    }
}
