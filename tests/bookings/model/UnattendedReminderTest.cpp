// Which customer reminders an unattended run sends, and the calendar entry they carry.

#include "bookings/model/BookingInvitation.h"
#include "bookings/model/CustomerReminder.h"
#include "bookings/model/DueCustomerReminders.h"
#include "support/CalendarEntries.h"
#include "support/SystemZone.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace brevant::bookings {
namespace {

TEST(CustomerReminderIsDue, OnlyOpenRemindersWhoseTimeHasComeForBookingsNotBegun)
{
    const QDateTime now(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::systemTimeZone());
    const QDate today = now.date();
    const struct {
        const char* name;
        ReminderTimes times;
        int aheadHours;
        bool due;
    } cases[] = {
        {"reminder time reached", {today, "15:00:00", today, "09:59:00", "Open"}, 0, true},
        {"reminder at this very minute", {today, "15:00:00", today, "10:00:00", "Open"}, 0, true},
        {"reminder on an earlier day", {today.addDays(1), "09:00:00", today.addDays(-1), "18:00:00", ""}, 0, true},
        {"reminder day without a time", {today.addDays(1), "09:00:00", today, "", "Open"}, 0, true},
        {"reminder still to come", {today, "15:00:00", today, "10:01:00", "Open"}, 0, false},
        {"sent already", {today, "15:00:00", today, "09:00:00", "Sent"}, 0, false},
        {"sent, with blanks after it", {today, "15:00:00", today, "09:00:00", "Sent  "}, 0, false},
        {"booking begun", {today, "10:00:00", today, "08:00:00", "Open"}, 0, false},
        {"booking past", {today.addDays(-1), "15:00:00", today.addDays(-2), "08:00:00", "Open"}, 0, false},
        {"no reminder date", {today, "15:00:00", {}, "", "Open"}, 0, false},
        {"no reminder date, booking within the hours ahead", {today, "15:00:00", {}, "", "Open"}, 5, true},
        {"booking just beyond the hours ahead", {today, "15:00:01", today, "12:00:00", "Open"}, 5, false},
        {"ahead, but sent already", {today, "11:00:00", today, "12:00:00", "Sent"}, 5, false},
        {"ahead, but past", {today, "09:00:00", {}, "", "Open"}, 5, false},
        {"no booking date", {{}, "15:00:00", today, "08:00:00", "Open"}, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(customerReminderIsDue(c.times, now, c.aheadHours), c.due) << c.name;
}

BookingInvitation londonBooking()
{
    BookingInvitation invitation;
    invitation.bookingId = 42;
    invitation.company = 3;
    invitation.start = QDateTime(QDate(2026, 7, 1), QTime(14, 5), QTimeZone("Europe/London"));
    invitation.summary = "Cut, colour; wash\\dry\r\nand style - a long description that will not fit on one line of the file, Zoë";
    invitation.businessName = "Zoë's \"Harbourside\" Salon";
    invitation.organiserAddress = "bookings@harbourside.example";
    invitation.stamp = QDateTime(QDate(2026, 6, 20), QTime(8, 0), QTimeZone::utc());
    return invitation;
}

TEST(BookingInvitation, FoldsLongLinesAndEscapesText)
{
    const QByteArray text = bookingInvitationText(londonBooking());
    ASSERT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    for (const QByteArray& line : text.split('\n')) {
        EXPECT_LE(line.size(), 76) << line.toStdString();  // 75 octets and the CR
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r')) << "CRLF line ends";
    }
    EXPECT_TRUE(QString::fromUtf8(text).isValidUtf16()) << "folded between characters, never inside one";
    const QString unfolded = QString::fromUtf8(QByteArray(text).replace("\r\n ", ""));
    EXPECT_TRUE(unfolded.contains("SUMMARY:Cut\\, colour\\; wash\\\\dry\\nand style - a long description that will "
                                  "not fit on one line of the file\\, Zoë\r\n"))
        << unfolded.toStdString();
    EXPECT_TRUE(unfolded.contains("DTSTAMP:20260620T080000Z\r\n"));

    // As a calendar program reads it back.
    const test::CalendarEntry read = test::readCalendarEntries({text}).at(0);
    ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
    EXPECT_EQ(read.summary, "Cut, colour; wash\\dry\nand style - a long description that will not fit on one line of "
                            "the file, Zoë");
    EXPECT_EQ(read.organizer, "mailto:bookings@harbourside.example");
    EXPECT_EQ(read.organizerName, "Zoë's Harbourside Salon");
    EXPECT_EQ(read.uid, "booking-42-company-3-bookings@harbourside.example");
}

TEST(BookingInvitation, TheUidIsTheSameForTheBookingInOneShopAndDiffersBetweenShops)
{
    const QString uid = bookingUid(7, 1, "bookings@harbourside.example");
    const struct {
        const char* name;
        QString other;
        bool same;
    } cases[] = {
        {"the same booking again", bookingUid(7, 1, "bookings@harbourside.example"), true},
        {"the address in other letter case", bookingUid(7, 1, " Bookings@Harbourside.EXAMPLE "), true},
        {"another shop", bookingUid(7, 1, "hello@cornercuts.example"), false},
        {"another shop of the same mail provider", bookingUid(7, 1, "cornercuts@mail.example"), false},
        {"another booking", bookingUid(8, 1, "bookings@harbourside.example"), false},
        {"another company of the folder", bookingUid(7, 2, "bookings@harbourside.example"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.other == uid, c.same) << c.name << ": " << c.other.toStdString();
}

using test::SystemZone;

// Each entry, made on a machine in the shop's zone and read by a calendar library, starts at
// the booked local time of that zone: by the zone's name and by the VTIMEZONE the file carries,
// in both halves of the year, on the days the clocks change and in zones with half-hour daylight
// saving, odd offsets or rules that changed.
TEST(BookingInvitation, EveryCalendarReadsTheStartAtTheBookedLocalTimeInEveryZone)
{
    const struct {
        const char* zone;
        QDate day;
        const char* arrival;
    } cases[] = {
        {"UTC", {2026, 1, 15}, "14:05:00"},
        {"UTC", {2026, 7, 15}, "14:05:00"},
        {"Etc/UTC", {2026, 7, 15}, "09:00:00"},
        {"Europe/London", {2026, 1, 15}, "14:05:00"},
        {"Europe/London", {2026, 7, 15}, "14:05:00"},
        {"Europe/London", {2026, 3, 29}, "09:00:00"},   // the morning the clocks went forward
        {"Europe/London", {2026, 10, 25}, "09:00:00"},  // and back
        {"America/New_York", {2026, 1, 15}, "14:05:00"},
        {"America/New_York", {2026, 7, 15}, "14:05:00"},
        {"Australia/Sydney", {2026, 1, 15}, "14:05:00"},
        {"Australia/Sydney", {2026, 7, 15}, "14:05:00"},
        {"Australia/Sydney", {2026, 4, 5}, "09:00:00"},
        {"Australia/Lord_Howe", {2026, 1, 15}, "14:05:00"},
        {"Australia/Lord_Howe", {2026, 7, 15}, "14:05:00"},
        {"Australia/Lord_Howe", {2026, 10, 4}, "09:00:00"},
        {"Pacific/Chatham", {2026, 1, 15}, "14:05:00"},
        {"Pacific/Chatham", {2026, 7, 15}, "14:05:00"},
        {"Pacific/Chatham", {2026, 1, 1}, "00:30:00"},  // still the old year in UTC
        {"Asia/Kolkata", {2026, 1, 15}, "14:05:00"},
        {"Asia/Kolkata", {2026, 7, 15}, "14:05:00"},
        {"America/Sao_Paulo", {2026, 1, 15}, "14:05:00"},
        {"America/Sao_Paulo", {2026, 7, 15}, "14:05:00"},
        {"America/Sao_Paulo", {2019, 1, 15}, "14:05:00"},  // when it still had summer time
        {"Pacific/Auckland", {2026, 1, 15}, "14:05:00"},
        {"Pacific/Auckland", {2026, 7, 15}, "14:05:00"},
    };
    std::vector<QByteArray> texts;
    for (const auto& c : cases) {
        const SystemZone shopZone(c.zone);
        BookingInvitation invitation = londonBooking();
        invitation.start = bookingStart(c.day, c.arrival);
        texts.push_back(bookingInvitationText(invitation));
    }
    const std::vector<test::CalendarEntry> read = test::readCalendarEntries(texts);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QDateTime booked(c.day, QTime::fromString(c.arrival, "hh:mm:ss"), QTimeZone(c.zone));
        SCOPED_TRACE(booked.toString(Qt::ISODate).toStdString() + " " + c.zone);
        const test::CalendarEntry& entry = read[i];
        EXPECT_TRUE(entry.problem.isEmpty()) << entry.problem.toStdString() << texts[i].toStdString();
        if (!entry.problem.isEmpty())
            continue;
        const QString utc = booked.toUTC().toString("yyyyMMdd'T'HHmmss'Z'");
        EXPECT_EQ(entry.utcByName, utc) << texts[i].toStdString();
        EXPECT_EQ(entry.utcByDescription, utc) << texts[i].toStdString();
        if (QByteArray(c.zone) != "UTC") {
            EXPECT_EQ(entry.tzid, c.zone) << "the zone by the name every calendar knows";
            EXPECT_EQ(entry.zones, QStringList{c.zone});
            EXPECT_EQ(entry.localStart, booked.toString("yyyyMMdd'T'HHmmss"));
        }
    }
}

TEST(BookingInvitation, AZoneTheDatabaseDoesNotNameGivesTheStartInUtc)
{
    BookingInvitation invitation = londonBooking();
    invitation.start = QDateTime(QDate(2026, 7, 1), QTime(14, 5), QTimeZone(5 * 3600 + 45 * 60));
    const QByteArray text = bookingInvitationText(invitation);
    EXPECT_TRUE(text.contains("DTSTART:20260701T082000Z\r\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("VTIMEZONE"));
    const test::CalendarEntry read = test::readCalendarEntries({text}).at(0);
    EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
    EXPECT_EQ(read.utcByName, "20260701T082000Z");
}

}  // namespace
}  // namespace brevant::bookings
