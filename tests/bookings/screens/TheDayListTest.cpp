// The bookings screen's day list as the counter sees it, on the demo folder: a booking listed
// because its reminder falls on the day shows its own booking date beside its arrival time; the
// selected row stays in sight on every colour a row can have, and keeps that colour; after
// "Save" the saved booking is the selected row, wherever its arrival puts it.

#include "BookingsScreenSupport.h"

#include "bookings/screens/DayListColumns.h"
#include "support/ReadmePictures.h"
#include "ui/common/GridRowPainting.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace brevant;
using bookings::DayListColumn;
namespace bt = brevant::test;

namespace {

using TheDayList = bt::BookingsScreenTest;

const QColor kLime(0, 255, 0), kYellow(255, 255, 0), kRed(255, 0, 0), kTan(222, 184, 135), kBlue(0, 0, 255),
    kSkyBlue(166, 202, 240), kMoneyGreen(192, 220, 192), kBlack(0, 0, 0);

// How one cell of the grid is painted: the colour inside it, and whether a line runs along its
// top and bottom edges.
struct PaintedCell {
    QColor inside;
    bool lined = false;
};

PaintedCell painted(const bookings::TVRPOSBookingsForm& form, int row, int column)
{
    const QImage image = form.grid->viewport()->grab().toImage();
    const QRect cell = form.grid->visualRect(form.grid->model()->index(row, column));
    const int x = cell.right() - 2;  // clear of left-aligned text
    bool lined = true;
    for (int edge = 0; edge < 2; ++edge)
        lined = lined && image.pixelColor(x, cell.top() + edge) == kBlack && image.pixelColor(x, cell.bottom() - edge) == kBlack;
    return {image.pixelColor(x, cell.center().y()), lined};
}

QString longDate(const QDate& day) { return QLocale::c().toString(day, QStringLiteral("ddd d MMM yyyy")); }

}  // namespace

TEST_F(TheDayList, ABookingListedForItsReminderShowsItsOwnDateBesideTheArrivalTime)
{
    auto& f = open();
    // The column beside "Arrival time".
    EXPECT_EQ(f.grid->model()->headerData(DayListColumn::Arrival + 1, Qt::Horizontal).toString(), "Booking date");
    ASSERT_EQ(DayListColumn::BookingDate, DayListColumn::Arrival + 1);
    // Today's list: Kate O'Brien is booked tomorrow, Wei Chen the day after, both listed today by
    // their reminders; today's own bookings show no date.
    const std::map<QString, QString> expected = {{"Mere Jones", ""},
                                                 {"Kate O'Brien", longDate(bt::kToday.addDays(1))},
                                                 {"Liam Park", ""},
                                                 {"Hemi Ngata", ""},
                                                 {"Jonas Muller", longDate(bt::kToday.addDays(1))},
                                                 {"Wei Chen", longDate(bt::kToday.addDays(2))},
                                                 {"Sue Walker", ""}};
    const auto names = column(DayListColumn::Name);
    const auto dates = column(DayListColumn::BookingDate);
    ASSERT_EQ(names.size(), expected.size());
    for (size_t row = 0; row < names.size(); ++row)
        EXPECT_EQ(dates[row], expected.at(names[row])) << names[row].toStdString();
    EXPECT_EQ(longDate(bt::kToday.addDays(1)), "Thu 17 Dec 2026");

    // On its own day the same booking shows no date; the day's reminders alone show theirs.
    chooseDay(bt::kToday.addDays(1));
    EXPECT_EQ(column(DayListColumn::BookingDate)[size_t(bt::rowOf(f, "Kate O'Brien"))], "");
    chooseDay(bt::kToday);
    f.checkRemindersButton->click();
    EXPECT_EQ(column(DayListColumn::BookingDate)[size_t(bt::rowOf(f, "Wei Chen"))], longDate(bt::kToday.addDays(2)));
    // Read whole, not cut: the column is as wide as a long date.
    const QFontMetrics metrics(f.grid->font());
    EXPECT_GE(f.grid->columnWidth(DayListColumn::BookingDate), metrics.horizontalAdvance("Wed 30 Sep 2026"));
}

TEST_F(TheDayList, TheSelectedRowStaysInSightOnEveryColourAndKeepsIt)
{
    auto& f = open();
    f.resize(1340, 700);
    QApplication::processEvents();
    struct Case {
        const char* name;  // the row's booking
        QColor colour;     // what the row is painted in, selected or not
    };
    // Today at 10:30: a reminder due (lime), a reminder sent (yellow), a booking of this minute
    // (red), a booking of today (tan).
    const Case cases[] = {{"Kate O'Brien", kLime},
                          {"Jonas Muller", kYellow},
                          {"Liam Park", kRed},
                          {"Mere Jones", kTan},
                          {"Hemi Ngata", kYellow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = bt::rowOf(f, c.name);
        ASSERT_GE(row, 0);
        const int other = row == 0 ? 1 : 0;
        chooseRow(other);
        const PaintedCell before = painted(f, row, DayListColumn::Phone);
        EXPECT_EQ(before.inside, c.colour);
        EXPECT_FALSE(before.lined);
        chooseRow(row);
        const PaintedCell selected = painted(f, row, DayListColumn::Phone);
        EXPECT_EQ(selected.inside, c.colour) << "the colour keeps its meaning";
        EXPECT_TRUE(selected.lined) << "and the selection is seen";
        // The arrival time, sky blue in every row, is lined too.
        const PaintedCell arrival = painted(f, row, DayListColumn::Arrival);
        EXPECT_EQ(arrival.inside, kSkyBlue);
        EXPECT_TRUE(arrival.lined);
        EXPECT_FALSE(painted(f, other, DayListColumn::Phone).lined) << "one row is lined";
    }

    // A row without a colour of its own (another day) is blue when selected, and lined too.
    chooseDay(bt::kToday.addDays(5));
    ASSERT_EQ(f.grid->model()->rowCount(), 1);
    const PaintedCell plain = painted(f, 0, DayListColumn::Phone);
    EXPECT_EQ(plain.inside, kBlue);
    EXPECT_TRUE(plain.lined);
    chooseDay(bt::kToday.addDays(-1));
    chooseRow(1);
    EXPECT_EQ(painted(f, 0, DayListColumn::Phone).inside, kMoneyGreen);
    EXPECT_FALSE(painted(f, 0, DayListColumn::Phone).lined);
}

TEST_F(TheDayList, AfterSaveTheSavedBookingIsTheSelectedRow)
{
    auto& f = open();
    auto& p = panel();
    using T = bt::BookingsScreenTest;
    // A new booking at 08:00 comes first in today's list, not last.
    f.newBookingButton->click();
    T::typeInto(p.name, "Early bird");
    QTest::keyClick(p.name, Qt::Key_Return);
    T::typeInto(p.arrival, "080000");
    p.save->click();
    ASSERT_TRUE(f.bBrowsing) << (messages().empty() ? "" : messages().back());
    EXPECT_EQ(bt::rowOf(f, "Early bird"), 0);
    EXPECT_EQ(f.currentRow(), 0);
    EXPECT_EQ(p.name->text(), "Early bird");

    // Edited to a later arrival, the booking moves down the list and stays selected.
    f.editButton->click();
    T::typeInto(p.arrival, "143000");
    p.save->click();
    const int moved = bt::rowOf(f, "Early bird");
    EXPECT_GT(moved, 0);
    EXPECT_EQ(f.currentRow(), moved);
    EXPECT_TRUE(f.grid->selectionModel()->isRowSelected(moved, {}));

    // A booking of another day whose reminder falls today is listed today: selected too.
    f.newBookingButton->click();
    p.bookingDate->setEnabled(true);
    p.bookingDate->setDate(bt::kToday.addDays(4));
    T::typeInto(p.name, "Reminded today");
    QTest::keyClick(p.name, Qt::Key_Return);
    T::typeInto(p.arrival, "093000");
    p.reminder->click();
    p.reminderDate->setDate(bt::kToday);
    p.save->click();
    ASSERT_TRUE(f.bBrowsing);
    EXPECT_EQ(f.calendar->selectedDate(), bt::kToday);
    EXPECT_EQ(f.currentRow(), bt::rowOf(f, "Reminded today"));
    EXPECT_EQ(column(DayListColumn::BookingDate)[size_t(f.currentRow())], longDate(bt::kToday.addDays(4)));
}

TEST_F(TheDayList, APictureOfTheDayListIsTakenForTheReadme)
{
    // Today's list with its reminders' booking dates, Wei Chen's reminder row selected.
    auto& f = open();
    f.resize(1340, 700);
    QApplication::processEvents();
    chooseRow(bt::rowOf(f, "Wei Chen"));
    QApplication::processEvents();
    const int rows = f.grid->model()->rowCount();
    const int height = f.grid->horizontalHeader()->height() + f.grid->rowViewportPosition(rows - 1) +
                       f.grid->rowHeight(rows - 1) + 2 * f.grid->frameWidth();
    bt::keepReadmePicture(f.grid->grab(QRect(0, 0, f.grid->width(), height)).toImage(), QStringLiteral("day-list.png"));
}

TEST_F(TheDayList, APictureOfTheScreenEditingABookingIsTakenForTheReadme)
{
    // Kate O'Brien's booking open in the entry panel, the screen where it opens on the screen.
    auto& f = open();
    chooseRow(bt::rowOf(f, "Kate O'Brien"));
    f.editButton->click();
    ASSERT_TRUE(f.bEditing);
    panel().reasonCode->setFocus();
    panel().reasonCode->selectAll();
    QApplication::processEvents();
    bt::keepReadmePicture(bt::pictureOfTheScreen({&f}), QStringLiteral("bookings-screen.png"));
}
