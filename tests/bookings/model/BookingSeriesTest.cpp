// A repeat as the data folder holds it, read back with python3-dbf: one ordinary VRBOOKING row
// a day, byte for byte what single bookings of those days make, across a clock change too; the
// series table made at the first repeat; the days its staff member is booked already; deleting
// one booking or the following ones too, with a booking another program deleted passed over;
// and a save that fails half-way taking back what it wrote.

#include "bookings/model/BookingClashes.h"
#include "bookings/model/BookingRepeat.h"
#include "bookings/model/BookingSeries.h"
#include "bookings/model/CustomerReminder.h"
#include "bookings/model/DueCustomerReminders.h"
#include "data/BookingTables.h"
#include "data/TableDefinition.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableVerifier.h"
#include "support/ExternalProcess.h"
#include "support/LockHolder.h"
#include "support/StoredRows.h"
#include "support/SystemZone.h"
#include "support/TempFolder.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace brevant;
using namespace brevant::bookings;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

const QDate kToday(2026, 12, 16);

// A folder with an empty VRBOOKING, as every folder of the series has, and no VRBookRepeat.
class BookingSeriesTest : public ::testing::Test {
protected:
    BookingSeriesTest()
    {
        for (const auto& table : data::bookingTables())
            if (table.name == data::vrbooking::kTable)
                data::createDefinedTable(folder.path(), table);
        bookings = engine::Table::open(folder.path(), data::vrbooking::kTable);
    }

    fs::path file(const char* name) const { return folder / name; }

    // Every row of VRBOOKING and of VRBookRepeat as python3-dbf reads them.
    std::vector<bt::StoredRow> bookingRows() const { return bt::storedRows(file(data::vrbooking::kFile)); }
    std::vector<bt::StoredRow> seriesRows() const { return bt::storedRows(file(data::vrbookrepeat::kFile)); }

    RepeatWrite save(const BookingEntry& first, const BookingRepeat& repeat)
    {
        return saveRepeatedBookings(*bookings, folder.path(), repeatedBookings(first, repeatDays(repeat, first.bookingDate)),
                                    1, kToday);
    }

    bt::TempFolder folder;
    std::unique_ptr<engine::Table> bookings;
};

// Liam's weekly cut from Tuesday 23 March 2027 at 09:30 with staff member 101, reminded at noon
// the day before.
BookingEntry weeklyCut()
{
    return {"CUT", "PARK", "Liam Park", "09:30:00", QDate(2027, 3, 23), "Weekly trim", "101",
            true, QDate(2027, 3, 22), "12:00:00"};
}

BookingRepeat weekly(int count) { return {1, RepeatUnit::Weeks, RepeatEnd::AfterCount, {}, count}; }

std::vector<QString> column(const std::vector<bt::StoredRow>& rows, const char* name)
{
    std::vector<QString> values;
    for (const auto& row : rows)
        values.push_back(row.values[name].isDouble() ? QString::number(row.values[name].toInt())
                                                      : row.values[name].toString());
    return values;
}

std::vector<bool> deletedMarks(const std::vector<bt::StoredRow>& rows)
{
    std::vector<bool> marks;
    for (const auto& row : rows)
        marks.push_back(row.deleted);
    return marks;
}

}  // namespace

TEST_F(BookingSeriesTest, ARepeatIsAnOrdinaryRowADayWithItsReminderAndItsPlaceInTheNewSeriesTable)
{
    ASSERT_FALSE(fs::exists(file(data::vrbookrepeat::kFile)));
    BookingEntry first = weeklyCut();
    first.bookingDate = QDate(2027, 1, 31);
    first.reminderDate = QDate(2027, 1, 30);
    BookingRepeat monthly;
    monthly.unit = RepeatUnit::Months;
    monthly.count = 4;
    const RepeatWrite saved = save(first, monthly);
    ASSERT_TRUE(saved.isWritten()) << saved.text().toStdString();

    const auto rows = bookingRows();
    EXPECT_EQ(column(rows, "BOOKDATE"), (std::vector<QString>{"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}));
    EXPECT_EQ(column(rows, "REMDATE"), (std::vector<QString>{"2027-01-30", "2027-02-27", "2027-03-30", "2027-04-29"}));
    EXPECT_EQ(column(rows, "REMTIME"), std::vector<QString>(4, "12:00:00"));
    EXPECT_EQ(column(rows, "ARRIVAL"), std::vector<QString>(4, "09:30:00"));
    EXPECT_EQ(column(rows, "BOOKINGID"), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(rows, "TABLESTAT"), std::vector<QString>(4, "Open"));

    // The series table, made by this save with its index, and nothing left of its making.
    const auto series = seriesRows();
    EXPECT_EQ(column(series, "BOOKINGID"), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(series, "SERIESID"), std::vector<QString>(4, "1"));
    EXPECT_EQ(column(series, "PLACE"), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(series, "COYCODE"), std::vector<QString>(4, "1"));
    EXPECT_EQ(engine::verifyTable(file(data::vrbookrepeat::kFile)), std::vector<std::string>{});
    EXPECT_EQ(engine::Table::open(folder.path(), data::vrbookrepeat::kTable)->tagNames(),
              (std::vector<std::string>{"BOOKINGID", "SERIESID"}));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"VRBookRepeat.cdx", "VRBookRepeat.dbf", "VRBooking.cdx", "VRBooking.dbf"}));

    // A second repeat is a series of its own in the same table; a repeat of one booking is a
    // booking made alone.
    ASSERT_TRUE(save(weeklyCut(), weekly(2)).isWritten());
    ASSERT_TRUE(save(weeklyCut(), weekly(1)).isWritten());
    EXPECT_EQ(column(seriesRows(), "SERIESID"), (std::vector<QString>{"1", "1", "1", "1", "5", "5"}));
    engine::SqlDatabase database(folder.path());
    EXPECT_EQ(seriesOf(database, 6)->bookings.size(), 2u);
    EXPECT_FALSE(seriesOf(database, 7)) << "the booking of a repeat of one";
}

TEST_F(BookingSeriesTest, TheOtherProgramsSeeExactlyWhatSingleBookingsOfThoseDaysMake)
{
    bt::TempFolder single;
    for (const auto& table : data::bookingTables())
        if (table.name == data::vrbooking::kTable)
            data::createDefinedTable(single.path(), table);
    const BookingEntry first = weeklyCut();
    BookingEntry walkIn = first;
    walkIn.customer.clear();
    walkIn.reminder = false;
    for (const BookingEntry& entry : {first, walkIn}) {
        const auto bookingsOfTheDays = repeatedBookings(entry, repeatDays(weekly(5), entry.bookingDate));
        for (const BookingEntry& booking : bookingsOfTheDays)
            ASSERT_TRUE(saveBooking(single.path(), 1, booking, std::nullopt, kToday).isWritten());
        ASSERT_TRUE(save(entry, weekly(5)).isWritten());
    }
    // The same files byte for byte: the table's header, every column of every row, its index.
    EXPECT_EQ(bt::fileBytes(file("VRBooking.dbf")), bt::fileBytes(single / "VRBooking.dbf"));
    EXPECT_EQ(bt::fileBytes(file("VRBooking.cdx")), bt::fileBytes(single / "VRBooking.cdx"));
    const auto rows = bookingRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[5].values["PARTYSIZE"].toInt(), 0);
    EXPECT_EQ(rows[5].values["REMDATE"].toString(), "2024-12-16") << "no reminder: 730 days before the save";
}

TEST_F(BookingSeriesTest, AcrossAClockChangeEveryBookingAndItsReminderKeepTheirLocalTime)
{
    const struct {
        const char* zone;
        QDate first;  // a week or two before the clocks change
        qint64 hoursToTheNextWeek[2];
    } cases[] = {
        {"Europe/London", {2027, 3, 23}, {7 * 24 - 1, 7 * 24}},       // forward on 28 March
        {"Europe/London", {2027, 10, 26}, {7 * 24 + 1, 7 * 24}},      // back on 31 October
        {"Australia/Sydney", {2027, 3, 30}, {7 * 24 + 1, 7 * 24}},    // back on 4 April
        {"America/New_York", {2027, 3, 9}, {7 * 24 - 1, 7 * 24}},     // forward on 14 March
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.first.toString(Qt::ISODate).toStdString());
        const bt::SystemZone shopZone(c.zone);
        BookingEntry first = weeklyCut();
        first.bookingDate = c.first;
        first.reminderDate = c.first.addDays(-1);
        const size_t before = bookingRows().size();
        ASSERT_TRUE(save(first, weekly(3)).isWritten());
        const auto rows = bookingRows();
        ASSERT_EQ(rows.size(), before + 3);
        std::vector<QDateTime> starts;
        for (size_t i = before; i < rows.size(); ++i) {
            const QJsonObject& row = rows[i].values;
            const QDate bookingDay = QDate::fromString(row["BOOKDATE"].toString(), Qt::ISODate);
            const QDate reminderDay = QDate::fromString(row["REMDATE"].toString(), Qt::ISODate);
            EXPECT_EQ(bookingDay, c.first.addDays(7 * qint64(i - before)));
            EXPECT_EQ(row["ARRIVAL"].toString(), "09:30:00") << "the same time on the clock";
            EXPECT_EQ(reminderDay, bookingDay.addDays(-1));
            EXPECT_EQ(row["REMTIME"].toString(), "12:00:00");
            starts.push_back(bookingStart(bookingDay, row["ARRIVAL"].toString()));
            EXPECT_EQ(starts.back().time(), QTime(9, 30));
            // The reminder comes at noon on the clock of its day, either side of the change.
            const ReminderTimes times{bookingDay, "09:30:00", reminderDay, "12:00:00", "Open"};
            const QTimeZone zone = QTimeZone::systemTimeZone();
            EXPECT_FALSE(customerReminderIsDue(times, QDateTime(reminderDay, QTime(11, 59), zone), 0));
            EXPECT_TRUE(customerReminderIsDue(times, QDateTime(reminderDay, QTime(12, 0), zone), 0));
        }
        // So the hours between two bookings are a week's, less or more the hour the clocks moved.
        EXPECT_EQ(starts[0].secsTo(starts[1]) / 3600, c.hoursToTheNextWeek[0]);
        EXPECT_EQ(starts[1].secsTo(starts[2]) / 3600, c.hoursToTheNextWeek[1]);
    }
}

TEST_F(BookingSeriesTest, TheDaysItsStaffMemberIsBookedAlreadyAtThatTimeAreAskedAbout)
{
    // Bookings of another program: the staff member 101 and others, at 09:30 and other times.
    auto add = [&](int company, const char* server, const QDate& day, const char* arrival, bool deleted = false) {
        bookings->insert();
        bookings->setValue("COYCODE", engine::Value(company));
        bookings->setValue("SERVER", engine::Value(server));
        bookings->setValue("BOOKDATE", engine::Value(engine::Date{day.year(), day.month(), day.day()}));
        bookings->setValue("ARRIVAL", engine::Value(arrival));
        bookings->post();
        if (deleted)
            bookings->remove();
    };
    const std::vector<QDate> days = repeatDays(weekly(4), QDate(2027, 3, 2));  // 2, 9, 16, 23 March
    add(1, "101", QDate(2027, 3, 9), "09:30:00");    // the second day, at that time
    add(1, "101", QDate(2027, 3, 23), "09:30:30");   // the last day, within that minute
    add(1, "101", QDate(2027, 3, 10), "09:30:00");   // a day between two of the repeat
    add(1, "102", QDate(2027, 3, 16), "09:30:00");   // another staff member
    add(1, "101", QDate(2027, 3, 16), "10:00:00");   // another time
    add(2, "101", QDate(2027, 3, 2), "09:30:00");    // another company
    add(1, "101", QDate(2027, 3, 2), "09:30:00", true);  // deleted
    add(1, "", QDate(2027, 3, 16), "09:30:00");      // no staff member
    engine::SqlDatabase database(folder.path());

    const struct {
        const char* name;
        const char* staff;
        const char* arrival;
        std::vector<QDate> clashes;
    } cases[] = {
        {"staff 101 at 09:30", "101", "09:30:00", {QDate(2027, 3, 9), QDate(2027, 3, 23)}},
        {"staff 101 at 10:00", "101", "10:00:00", {QDate(2027, 3, 16)}},
        {"staff 101 at 11:00", "101", "11:00:00", {}},
        {"staff 102 at 09:30", "102", "09:30:00", {QDate(2027, 3, 16)}},
        {"staff 103", "103", "09:30:00", {}},
        {"no staff member clashes with nobody", "", "09:30:00", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clashingDays(database, 1, c.staff, c.arrival, days), c.clashes) << c.name;

    EXPECT_EQ(clashQuestion("Ben Tarrant", "09:30:00", {QDate(2027, 3, 9), QDate(2027, 3, 23)}, 4),
              "Ben Tarrant is already booked at 09 : 30am on:\n"
              "    Tuesday 9 March 2027\n"
              "    Tuesday 23 March 2027\n"
              "\n"
              "Save all 4 bookings all the same? No saves none of them.");
}

TEST_F(BookingSeriesTest, DeletingOneBookingOrItAndTheFollowingLeavesTheEarlierOnes)
{
    ASSERT_TRUE(save(weeklyCut(), weekly(6)).isWritten());  // bookings 1 to 6
    engine::SqlDatabase database(folder.path());
    const auto series = seriesOf(database, 3);
    ASSERT_TRUE(series);
    EXPECT_EQ(series->seriesId, 1);
    EXPECT_EQ(series->following(3), (std::vector<int64_t>{4, 5, 6}));
    EXPECT_EQ(series->following(6), std::vector<int64_t>{});
    EXPECT_EQ(series->deleteQuestion(3).toStdString(),
              "This booking is one of a repeat; 3 more of its bookings follow, up to Tuesday 27 April 2027.\n"
              "Delete this one only, or this one and the following?");
    EXPECT_EQ(series->deleteQuestion(5).toStdString(),
              "This booking is one of a repeat; one more of its bookings follows, on Tuesday 27 April 2027.\n"
              "Delete this one only, or this one and the following?");

    SeriesDeletion deletion = deleteFromSeries(*bookings, *series, 3, SeriesPart::ThisAndTheFollowing);
    EXPECT_TRUE(deletion.result.isWritten());
    EXPECT_EQ(deletion.deleted, (std::vector<int64_t>{3, 4, 5, 6}));
    EXPECT_EQ(deletedMarks(bookingRows()), (std::vector<bool>{false, false, true, true, true, true}));

    deletion = deleteFromSeries(*bookings, *seriesOf(database, 1), 1, SeriesPart::ThisOne);
    EXPECT_EQ(deletion.deleted, std::vector<int64_t>{1});
    EXPECT_EQ(deletedMarks(bookingRows()), (std::vector<bool>{true, false, true, true, true, true}));
    EXPECT_EQ(seriesOf(database, 2)->following(2), std::vector<int64_t>{}) << "booking 2 is the only one left";
    EXPECT_EQ(seriesRows().size(), 6u) << "the rows of deleted bookings stay, passed over";
}

TEST_F(BookingSeriesTest, ABookingAnotherProgramDeletedIsPassedOver)
{
    ASSERT_TRUE(save(weeklyCut(), weekly(5)).isWritten());
    // Another program deletes the third booking.
    const auto deleted = bt::runPython(R"(
import dbf, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_WRITE)
for r in t:
    if r['bookingid'] == 3:
        dbf.delete(r)
t.close()
)",
                                       {QString::fromStdString(file("VRBooking.dbf").string())});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    bookings = engine::Table::open(folder.path(), data::vrbooking::kTable);
    engine::SqlDatabase database(folder.path());
    const auto series = seriesOf(database, 2);
    ASSERT_TRUE(series);
    std::vector<int64_t> present;
    for (const SeriesBooking& booking : series->bookings)
        present.push_back(booking.bookingId);
    EXPECT_EQ(present, (std::vector<int64_t>{1, 2, 4, 5}));
    EXPECT_EQ(series->following(3), std::vector<int64_t>{}) << "a booking no longer there has none following";

    const SeriesDeletion deletion = deleteFromSeries(*bookings, *series, 2, SeriesPart::ThisAndTheFollowing);
    EXPECT_TRUE(deletion.result.isWritten()) << deletion.result.text().toStdString();
    EXPECT_EQ(deletion.deleted, (std::vector<int64_t>{2, 4, 5}));
    EXPECT_EQ(deletedMarks(bookingRows()), (std::vector<bool>{false, true, true, true, true}));

    // A folder without the series table knows of no series at all.
    bt::TempFolder bare;
    engine::SqlDatabase noSeries(bare.path());
    EXPECT_EQ(seriesOf(noSeries, 1), std::nullopt);
}

TEST_F(BookingSeriesTest, ASaveThatFailsSaysWhyAndLeavesNoBookingOfIt)
{
    // The bookings table refuses the write: nothing is saved.
    {
        auto readOnly = engine::Table::open(folder.path(), data::vrbooking::kTable,
                                            engine::Table::Options{engine::Table::Access::ReadOnly, false});
        const RepeatWrite saved =
            saveRepeatedBookings(*readOnly, folder.path(), repeatedBookings(weeklyCut(), repeatDays(weekly(3), weeklyCut().bookingDate)), 1, kToday);
        EXPECT_FALSE(saved.isWritten());
        EXPECT_EQ(saved.message(), "Could not save these bookings. Try again.");
        EXPECT_FALSE(saved.cause().isEmpty());
        EXPECT_EQ(bookingRows().size(), 0u);
        EXPECT_TRUE(fs::exists(file(data::vrbookrepeat::kFile))) << "made before the first booking is written";
    }
    // Another workstation keeps the series table locked: the first booking, written already,
    // is taken back.
    {
        const bt::LockHolder another(folder.path(), data::vrbookrepeat::kFile, bt::LockHolder::headerLock());
        const RepeatWrite saved = save(weeklyCut(), weekly(3));
        EXPECT_TRUE(saved.isFailed());
        EXPECT_EQ(saved.message(), "Could not save these bookings. Try again.");
        EXPECT_EQ(saved.cause().toStdString(),
                  "Another workstation is using VRBookRepeat.dbf at the moment.  Try again in a moment.");
        EXPECT_EQ(deletedMarks(bookingRows()), std::vector<bool>{true});
        EXPECT_EQ(seriesRows().size(), 0u);
    }
    // Afterwards the same repeat saves whole.
    ASSERT_TRUE(save(weeklyCut(), weekly(3)).isWritten());
    EXPECT_EQ(deletedMarks(bookingRows()), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(column(seriesRows(), "SERIESID"), std::vector<QString>(3, "2"));
}
