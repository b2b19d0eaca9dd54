// The bookings screen's two small screens: the notes viewer on a double click, and clearing old
// bookings up to a chosen day ("Clear bookings") for the screen's company only.

#include "BookingsScreenSupport.h"

#include "bookings/screens/DayListColumns.h"
#include "bookings/screens/TBookingNotesForm.h"
#include "bookings/screens/TClearBookingsForm.h"
#include "support/LockHolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace brevant;
using bookings::DayListColumn;
namespace bt = brevant::test;

namespace {

using Notes = bt::BookingsScreenTest;
using Clearing = bt::BookingsScreenTest;

template <class Screen>
Screen* openScreen(QWidget* owner)
{
    auto* screen = owner->findChild<Screen*>();
    if (!screen || !screen->isVisible())
        return nullptr;
    screen->FormActivate();
    return screen;
}

void doubleClickRow(QTableView* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, DayListColumn::Name));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

TEST_F(Notes, ADoubleClickShowsTheWholeNotesOfThatBooking)
{
    auto values = bt::booking("Long notes", "08:00:00", bt::kQuietDay);
    const std::string notes = "Colour: \"Autumn copper\" 7/4, 100% coverage.\r\nAllergic to latex – use nitrile gloves. Zoë";
    values["NOTES"] = engine::Value(notes);
    addBooking(values);
    addBooking(bt::booking("Other", "09:00:00", bt::kQuietDay));
    auto& f = open();
    chooseDay(bt::kQuietDay);

    doubleClickRow(f.grid, 0);
    auto* viewer = openScreen<bookings::TBookingNotesForm>(&f);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("View bookings notes"));
    EXPECT_TRUE(viewer->notes->isReadOnly());
    EXPECT_EQ(viewer->notes->toPlainText(), QString::fromStdString(notes).replace("\r\n", "\n"));
    EXPECT_FALSE(viewer->windowFlags() & Qt::WindowCloseButtonHint);
    // Back from another window, the reader keeps their place in the notes.
    viewer->notes->moveCursor(QTextCursor::End);
    const int place = viewer->notes->textCursor().position();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(viewer, &activation);
    EXPECT_EQ(viewer->notes->textCursor().position(), place);
    viewer->closeButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.findChild<bookings::TBookingNotesForm*>(), nullptr);

    chooseDay(bt::kQuietDay.addDays(1));
    doubleClickRow(f.grid, 0);
    EXPECT_EQ(openScreen<bookings::TBookingNotesForm>(&f), nullptr) << "no booking, no viewer";
}

// Which bookings a clear up to `last` must delete: the company's, dated on or before it.
static bool mustGo(const QJsonObject& row, const QDate& last)
{
    return row["COYCODE"].toInt() == 1 && QDate::fromString(row["BOOKDATE"].toString(), Qt::ISODate) <= last;
}

class ClearingScreen : public bt::BookingsScreenTest {
protected:
    ClearingScreen()
    {
        // Around the chosen day, with reminders on either side of it, and another company's.
        auto add = [&](const char* party, const QDate& day, const QDate& reminder, int company) {
            auto values = bt::booking(party, "10:00:00", day);
            values["REMDATE"] = bt::date(reminder);
            values["PARTYSIZE"] = engine::Value(1);
            values["COYCODE"] = engine::Value(company);
            addBooking(values);
        };
        add("Before, reminded after", kChosen.addDays(-1), kChosen.addDays(5), 1);
        add("On the day", kChosen, kChosen.addDays(-1), 1);
        add("After, reminded before", kChosen.addDays(1), kChosen.addDays(-10), 1);
        add("Other company, before", kChosen.addDays(-1), kChosen.addDays(-2), 2);
    }

    bookings::TClearBookingsForm* openClearing()
    {
        form->clearBookingsButton->click();
        return openScreen<bookings::TClearBookingsForm>(form.get());
    }

    // A day of the past: a later day than today may not be cleared.
    const QDate kChosen = bt::kToday.addDays(-3);
};

TEST_F(ClearingScreen, TheChosenDayAndEarlierGoForThisCompanyOnly)
{
    auto& f = open();
    chooseDay(kChosen);
    ASSERT_GE(bt::rowOf(f, "On the day"), 0);
    const auto before = bookingsByPython();
    f.activateRemindersButton->click();
    bookings::TClearBookingsForm* clearing = openClearing();
    ASSERT_NE(clearing, nullptr);
    EXPECT_EQ(clearing->windowTitle(), QStringLiteral("Clear previous bookings prior to selected date."));
    EXPECT_EQ(clearing->upTo->date(), bt::kToday.addDays(-1)) << "yesterday";
    EXPECT_FALSE(f.Timer1->isActive()) << "paused while the screen is open";

    clearing->upTo->setDate(kChosen);
    prompts->answers.push_back(true);
    clearing->clearButton->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"Confirm you wish to delete these bookings."});
    EXPECT_FALSE(clearing->isVisible());
    EXPECT_TRUE(f.Timer1->isActive());

    int deleted = 0, kept = 0;
    for (const auto& [id, row] : bookingsByPython()) {
        SCOPED_TRACE(row["PARTY"].toString().toStdString());
        const bool wasDeleted = before.at(id)["deleted"].toBool();
        const bool expectDeleted = wasDeleted || mustGo(row, kChosen);
        EXPECT_EQ(row["deleted"].toBool(), expectDeleted);
        (row["deleted"].toBool() && !wasDeleted ? deleted : kept)++;
    }
    EXPECT_GE(deleted, 2);
    EXPECT_GE(kept, 2);
    // The grid no longer shows what was cleared.
    EXPECT_EQ(bt::rowOf(f, "On the day"), -1);
    const auto after = bookingsByPython();
    for (const QString& name : column(DayListColumn::Name))
        for (const auto& [id, row] : after)
            if (row["PARTY"].toString() == name && row["COYCODE"].toInt() == 1) {
                EXPECT_FALSE(row["deleted"].toBool()) << name.toStdString();
            }
}

TEST_F(ClearingScreen, ADayAfterTodayIsRefusedNamingTheFieldAndNothingIsAsked)
{
    open();
    const auto before = bookingsByPython();
    bookings::TClearBookingsForm* clearing = openClearing();
    ASSERT_NE(clearing, nullptr);
    clearing->upTo->setDate(bt::kToday.addDays(1));
    prompts->answers.push_back(true);
    clearing->clearButton->click();
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"beep", "Clear bookings up to (and including) must not be after today."}));
    EXPECT_TRUE(clearing->isVisible());
    EXPECT_TRUE(clearing->upTo->hasFocus() || clearing->focusWidget() == clearing->upTo ||
                clearing->upTo->isAncestorOf(clearing->focusWidget()));
    EXPECT_EQ(bookingsByPython(), before);
    // Today itself may be cleared.
    clearing->upTo->setDate(bt::kToday);
    prompts->shown.clear();
    clearing->clearButton->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"Confirm you wish to delete these bookings."});
    EXPECT_FALSE(clearing->isVisible());
}

TEST_F(ClearingScreen, NoDeletesNothingAndTheScreenStays)
{
    open();
    const auto before = bookingsByPython();
    bookings::TClearBookingsForm* clearing = openClearing();
    ASSERT_NE(clearing, nullptr);
    clearing->upTo->setDate(kChosen);
    prompts->answers.push_back(false);
    clearing->clearButton->click();
    EXPECT_TRUE(clearing->isVisible());
    EXPECT_EQ(bookingsByPython(), before);
    clearing->cancelButton->click();
    EXPECT_FALSE(clearing->isVisible());
    EXPECT_EQ(bookingsByPython(), before);
}

TEST_F(ClearingScreen, WithoutItsBookingsTheScreenSaysWhyAndCloses)
{
    open();
    // Another program takes the bookings away while the bookings screen is open.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        if (QString::fromStdString(entry.path().filename().string()).startsWith("VRBooking", Qt::CaseInsensitive))
            std::filesystem::remove(entry.path());
    prompts->shown.clear();
    QPointer<bookings::TClearBookingsForm> clearing = openClearing();
    ASSERT_NE(clearing, nullptr);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_TRUE(QString::fromStdString(prompts->shown[0].text).contains("VRBOOKING", Qt::CaseInsensitive))
        << prompts->shown[0].text;
    QTest::qWait(20);
    EXPECT_TRUE(!clearing || !clearing->isVisible());
}

TEST_F(ClearingScreen, ALockedBookingStopsTheClearingWithAMessage)
{
    open();
    // The company's last booking to go, in the order the clearing walks them.
    uint32_t lockedRecno = 0;
    {
        auto table = engine::Table::open(dataFolder(), "VRBOOKING");
        table->setOrder("COYCODE");
        for (bool more = table->first(); more; more = table->next())
            if (table->value("COYCODE").asInt() == 1 && table->value("PARTY").asString() == "On the day")
                lockedRecno = table->recno();
    }
    ASSERT_NE(lockedRecno, 0u);
    const auto before = bookingsByPython();
    bookings::TClearBookingsForm* clearing = openClearing();
    ASSERT_NE(clearing, nullptr);
    clearing->upTo->setDate(kChosen);
    {
        bt::LockHolder another(dataFolder(), "VRBooking.dbf", bt::LockHolder::recordLock(dataFolder(), "VRBOOKING", lockedRecno));
        prompts->answers.push_back(true);
        clearing->clearButton->click();
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{"Confirm you wish to delete these bookings.", "beep",
                                                    "Clearing parties failed.  Was someone accessing them?"}));
    // The engine's words under the message.
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().cause,
              "Another workstation is using VRBooking.dbf at the moment.  Try again in a moment.");
    EXPECT_TRUE(clearing->isVisible());
    int deletedBeforeTheLock = 0;
    for (const auto& [id, row] : bookingsByPython()) {
        if (mustGo(row, kChosen) && row["deleted"].toBool() && !before.at(id)["deleted"].toBool())
            ++deletedBeforeTheLock;
        if (row["PARTY"].toString() == "On the day") {
            EXPECT_FALSE(row["deleted"].toBool());
        }
        if (!mustGo(row, kChosen)) {
            EXPECT_EQ(row["deleted"], before.at(id)["deleted"]) << "untouched";
        }
    }
    EXPECT_GT(deletedBeforeTheLock, 0) << "what went before the failure stays gone";
    clearing->cancelButton->click();
}
