// Which customer reminders an unattended run sends, and the calendar entry they carry.

#include "bookings/BookingInvitation.h"
#include "bookings/DueCustomerReminders.h"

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
    invitation.summary = "Cut, colour; wash\\dry\nand style - a long description that will not fit on one line of the file";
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
    const QString unfolded = QString::fromUtf8(QByteArray(text).replace("\r\n ", ""));
    EXPECT_TRUE(unfolded.contains(
        "SUMMARY:Cut\\, colour\\; wash\\\\dry\\nand style - a long description that will not fit on one line of the file\r\n"));
    EXPECT_TRUE(unfolded.contains("ORGANIZER;CN=\"Zoë's Harbourside Salon\":mailto:bookings@harbourside.example\r\n"));
    EXPECT_TRUE(unfolded.contains("UID:booking-42-company-3@brevant-bookings\r\n"));
    EXPECT_TRUE(unfolded.contains("DTSTAMP:20260620T080000Z\r\n"));
}

TEST(BookingInvitation, TheStartIsLocalTimeInAZoneTheFileDescribes)
{
    const QString text = QString::fromUtf8(bookingInvitationText(londonBooking()));
    EXPECT_TRUE(text.contains("DTSTART;TZID=Europe/London:20260701T140500\r\n"));
    // Summer time in force since March, winter time from October.
    EXPECT_TRUE(text.contains("BEGIN:VTIMEZONE\r\nTZID:Europe/London\r\n"));
    EXPECT_TRUE(text.contains("BEGIN:DAYLIGHT\r\nDTSTART:20260329T010000\r\nTZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\n"));
    EXPECT_TRUE(text.contains("BEGIN:STANDARD\r\nDTSTART:20261025T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\n"));

    BookingInvitation utc = londonBooking();
    utc.start = QDateTime(QDate(2026, 7, 1), QTime(14, 5), QTimeZone("Etc/UTC"));
    const QString fixed = QString::fromUtf8(bookingInvitationText(utc));
    EXPECT_TRUE(fixed.contains("DTSTART;TZID=Etc/UTC:20260701T140500\r\n"));
    EXPECT_TRUE(fixed.contains("BEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+0000\r\nTZOFFSETTO:+0000\r\n"));
}

}  // namespace
}  // namespace brevant::bookings
