// The bookings screen driven through its real widgets on a demo data folder: the road of a
// booking from "New booking" to the stored row, editing, deleting, the refusals of "Save", the
// control states of each mode, the field events, the calendar, the grid's colours, the report
// printer, and closing.

#include "BookingsScreenSupport.h"

#include "bookings/screens/DayListColumns.h"
#include "core/TimeText.h"
#include "engine/Table.h"
#include "reports/PrinterList.h"
#include "support/ExternalProcess.h"
#include "core/Clock.h"
#include "core/IniFile.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "ui/common/LimitedTextBox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace brevant;
using bookings::DayListColumn;
using bookings::maskedText;
namespace bt = brevant::test;

namespace {

using Screen = bt::BookingsScreenTest;
using bt::booking;
using bt::cellColour;
using bt::date;
using bt::rowOf;


QString fullNameOf(const std::filesystem::path& folder, const char* code)
{
    auto clients = engine::Table::open(folder, "CLIENTS");
    EXPECT_TRUE(clients->locate("CLICODE", engine::Value(code)));
    return QString::fromStdString(clients->value("FULLNAME").asString());
}

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Leaves the name field as the user does, which the screen hears as the end of the entry.
void leave(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Return); }


}  // namespace

TEST_F(Screen, OpensOnTodayWithTheDaysBookingsAndReminders)
{
    auto& f = open();
    EXPECT_EQ(f.windowTitle(), "Maintain customer bookings.");
    EXPECT_TRUE(f.bBrowsing && !f.bAdding && !f.bEditing && f.bTablesOpen);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 30000);
    EXPECT_EQ(f.iLastId, -1);
    EXPECT_EQ(f.calendar->selectedDate(), bt::kToday);
    // Today's bookings and those whose reminder falls today, in arrival order.
    EXPECT_EQ(column(DayListColumn::Name),
              (std::vector<QString>{"Mere Jones", "Kate O'Brien", "Liam Park", "Hemi Ngata", "Jonas Muller", "Wei Chen",
                                    "Sue Walker"}));
    EXPECT_EQ(column(DayListColumn::Arrival)[0], "09 : 00am");
    EXPECT_EQ(column(DayListColumn::Staff)[0], "Ben");
    EXPECT_EQ(column(DayListColumn::Reason)[0], "Wash and blow-dry");
    EXPECT_FALSE(column(DayListColumn::Phone)[0].isEmpty());
    EXPECT_TRUE(column(DayListColumn::Phone)[2].isEmpty()) << "a walk-in has no phone";
    // The first booking's details fill the entry fields; the panel stays hidden while browsing.
    EXPECT_EQ(f.grid->currentIndex().row(), 0);
    EXPECT_EQ(panel().name->text(), "Mere Jones");
    EXPECT_EQ(panel().reasonDescription->text(), "Wash and blow-dry");
    EXPECT_EQ(panel().staffName->text(), "Ben Tarrant");
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(f.staffReminderButton->isVisibleTo(&f));
    EXPECT_EQ(f.grid->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(messages(), std::vector<std::string>{});

    // Later activations do nothing: the chosen day and row stay.
    chooseDay(bt::kToday.addDays(1));
    chooseRow(1);
    f.FormActivate();
    EXPECT_EQ(f.calendar->selectedDate(), bt::kToday.addDays(1));
    EXPECT_EQ(f.grid->currentIndex().row(), 1);
}

TEST_F(Screen, TheRoadOfABookingFromNewBookingToTheStoredRow)
{
    auto& f = open();
    chooseDay(bt::kQuietDay);
    EXPECT_EQ(f.grid->model()->rowCount(), 0);

    click(f.newBookingButton);
    auto& p = panel();
    ASSERT_TRUE(f.bAdding);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(maskedText(p.arrival), "00:00:00");
    EXPECT_EQ(p.bookingDate->date(), bt::kQuietDay);
    EXPECT_FALSE(p.bookingDate->isEnabled());
    EXPECT_EQ(p.reminderDate->date(), bt::kQuietDay.addDays(-1));
    EXPECT_EQ(maskedText(p.reminderTime), "12:00:00");
    EXPECT_FALSE(p.reminder->isChecked());
    EXPECT_FALSE(p.reminderDate->isVisible());
    EXPECT_FALSE(p.save->isEnabled());
    EXPECT_TRUE(p.cancel->isEnabled());
    EXPECT_EQ(f.focusWidget(), p.reasonCode);

    // The reason fills the arrival time and the notes; the customer fills the name and allows
    // "Save"; the staff id shows the name.
    bt::BookingsScreenTest::typeInto(p.reasonCode, "CUT");
    EXPECT_EQ(p.reasonDescription->text(), "Cut and style");
    EXPECT_EQ(maskedText(p.arrival), "09:00:00");
    EXPECT_EQ(p.arrival12->text(), "09 : 00am");
    EXPECT_EQ(p.notes->toPlainText(), "Cut and style");
    bt::BookingsScreenTest::typeInto(p.customerCode, "smith");
    EXPECT_EQ(p.customerCode->text(), "SMITH") << "codes are capitals";
    EXPECT_EQ(p.name->text(), fullNameOf(dataFolder(), "SMITH"));
    EXPECT_TRUE(p.save->isEnabled());
    bt::BookingsScreenTest::typeInto(p.staffId, "101");
    EXPECT_EQ(p.staffName->text(), "Ben Tarrant");
    p.reminder->click();
    EXPECT_TRUE(p.reminderDate->isVisible());
    bt::BookingsScreenTest::typeInto(p.reminderTime, "173000");
    EXPECT_EQ(p.reminder12->text(), "5 : 30pm");
    const auto before = bookingsByPython();
    click(p.save);
    EXPECT_EQ(messages(), std::vector<std::string>{});

    auto after = bookingsByPython();
    ASSERT_EQ(after.size(), before.size() + 1);
    const QJsonObject row = after.rbegin()->second;
    EXPECT_EQ(row["COYCODE"].toInt(), 1);
    EXPECT_EQ(row["SERVICE"].toString(), "CUT");
    EXPECT_EQ(row["PARTY"].toString(), fullNameOf(dataFolder(), "SMITH"));
    EXPECT_EQ(row["ARRIVAL"].toString(), "09:00:00");
    EXPECT_EQ(row["BOOKDATE"].toString(), "2027-02-10");
    EXPECT_EQ(row["CLICODE"].toString(), "SMITH");
    EXPECT_EQ(row["PARTYSIZE"].toInt(), 1);
    EXPECT_EQ(row["REMDATE"].toString(), "2027-02-09");
    EXPECT_EQ(row["REMTIME"].toString(), "17:30:00");
    EXPECT_EQ(row["NOTES"].toString(), "Cut and style");
    EXPECT_EQ(row["TABLESTAT"].toString(), "Open");
    EXPECT_EQ(row["ARRIVED"].toString(), "No");
    EXPECT_EQ(row["SERVER"].toString(), "101");
    EXPECT_EQ(row["TYPE"].toString(), "POS");

    // Back to browsing on today's list, on its last row, with that booking's details shown.
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(f.calendar->selectedDate(), bt::kToday);
    const int last = f.grid->model()->rowCount() - 1;
    EXPECT_EQ(f.grid->currentIndex().row(), last);
    EXPECT_EQ(p.name->text(), column(DayListColumn::Name)[size_t(last)]);

    // A walk-in without a reminder: "Save" waits for the name to be left. Quotes, "%" and
    // accents are kept as typed.
    click(f.newBookingButton);
    EXPECT_EQ(p.bookingDate->date(), bt::kToday);
    const QString walkInName = QStringLiteral("Zoë \"Wendy\" O'Neil 100%");
    bt::BookingsScreenTest::typeInto(p.name, walkInName);
    EXPECT_FALSE(p.save->isEnabled());
    leave(p.name);
    EXPECT_TRUE(p.save->isEnabled());
    bt::BookingsScreenTest::typeInto(p.arrival, "143000");
    click(p.save);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    after = bookingsByPython();
    const QJsonObject walkIn = after.rbegin()->second;
    EXPECT_EQ(walkIn["PARTY"].toString(), walkInName);
    EXPECT_EQ(walkIn["CLICODE"].toString(), "");
    EXPECT_EQ(walkIn["PARTYSIZE"].toInt(), 0);
    EXPECT_EQ(walkIn["REMDATE"].toString(), "2024-12-16") << "730 days before the save day";
    EXPECT_EQ(walkIn["REMTIME"].toString(), "00:00:00");
    EXPECT_EQ(walkIn["BOOKDATE"].toString(), "2026-12-16");
    EXPECT_NE(rowOf(f, walkInName), -1) << "listed on today's list";
}

TEST_F(Screen, EntryFieldsHoldOnlyWhatTheirColumnsStore)
{
    auto& f = open();
    chooseDay(bt::kQuietDay);
    click(f.newBookingButton);
    auto& p = panel();
    EXPECT_EQ(p.name->maxLength(), 200);
    EXPECT_EQ(p.notes->maxLength(), 250);

    // A name the data folder's code page cannot hold is refused, naming the characters.
    bt::BookingsScreenTest::typeInto(p.name, QStringLiteral("Zoë Łukasz 王小明"));
    EXPECT_EQ(p.name->text(), "");
    const auto refused = messages();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0], "beep");
    EXPECT_NE(refused[1].find("Ł 王 小 明"), std::string::npos) << refused[1];
    bt::BookingsScreenTest::typeInto(p.name, QStringLiteral("Zoë O'Brien"));
    leave(p.name);

    // 313 characters come in through an input method; the box keeps 250, and 250 are stored.
    p.notes->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(QString(313, QLatin1Char('n')));
    QApplication::sendEvent(p.notes, &commit);
    EXPECT_EQ(p.notes->toPlainText().size(), 250);
    bt::BookingsScreenTest::typeInto(p.arrival, "100000");
    const auto before = bookingsByPython();
    click(p.save);
    const auto after = bookingsByPython();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.rbegin()->second["PARTY"].toString(), "Zoë O'Brien");
    EXPECT_EQ(after.rbegin()->second["NOTES"].toString(), QString(250, QLatin1Char('n')));
}

TEST_F(Screen, TheTwelveHourFormsShowOnlyRealTimes)
{
    auto& f = open();
    click(f.newBookingButton);
    auto& p = panel();
    p.reminder->click();
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"1399", ""},       {"133000", "1 : 30pm"}, {"139900", ""},
                          {"096000", ""},     {"0930", ""},           {"240000", "12 midnight"},
                          {"250000", ""},     {"120000", "12 : 00noon"}};
    for (const auto& c : cases) {
        bt::BookingsScreenTest::typeInto(p.arrival, c.typed);
        EXPECT_EQ(p.arrival12->text(), c.shown) << c.typed;
        bt::BookingsScreenTest::typeInto(p.reminderTime, c.typed);
        EXPECT_EQ(p.reminder12->text(), c.shown) << c.typed;
    }
}

TEST_F(Screen, EscapeCancelsTheEntryWhereverTheFocusIs)
{
    auto& f = open();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto before = bookingsByPython();
    click(f.newBookingButton);
    auto& p = panel();
    bt::BookingsScreenTest::typeInto(p.name, "Walk-in");
    QTest::keyClick(p.name, Qt::Key_Escape);
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_FALSE(p.isVisible());

    chooseRow(0);
    click(f.editButton);
    ASSERT_TRUE(f.bEditing);
    p.notes->setFocus();
    QTest::keyClick(p.notes, Qt::Key_Escape);
    EXPECT_TRUE(f.bBrowsing);

    // The focus on a button of the screen that stays usable meanwhile, as after coming back
    // from the staff reminder.
    click(f.newBookingButton);
    bt::BookingsScreenTest::typeInto(p.name, "Walk-in");
    ASSERT_TRUE(f.staffReminderButton->isEnabled());
    f.staffReminderButton->setFocus();
    QTest::keyClick(f.staffReminderButton, Qt::Key_Escape);
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_EQ(bookingsByPython().size(), before.size());
    EXPECT_TRUE(messages().empty());
}

TEST_F(Screen, EditingKeepsWhatThisProgramDoesNotWriteAndReturnsToTheBooking)
{
    auto values = booking("Edit me", "12:00:00", bt::kToday);
    values["CLICODE"] = engine::Value("JONES");
    values["TABLESTAT"] = engine::Value("Sent");
    values["ARRIVED"] = engine::Value("Yes");
    values["RECEIPTNO"] = engine::Value("R-77");
    values["JOBCARD"] = engine::Value("JOB 12");
    values["SETMENU"] = engine::Value(4);
    values["ADDTABLE1"] = engine::Value(7);
    values["ADDTABLE2"] = engine::Value(2.5);
    const int64_t id = addBooking(values);
    auto recordOf = [&] {
        auto table = engine::Table::open(dataFolder(), "VRBOOKING");
        EXPECT_TRUE(table->locate("BOOKINGID", engine::Value(id)));
        std::map<std::string, std::string> bytes;
        for (const auto* field : table->columns())
            bytes[field->name] = std::string(reinterpret_cast<const char*>(table->recordBytes().data()) + field->offset,
                                             field->length);
        return bytes;
    };
    const auto before = recordOf();

    auto& f = open();
    const int row = rowOf(f, "Edit me");
    ASSERT_GE(row, 0);
    chooseRow(row);
    EXPECT_EQ(panel().customerCode->text(), "JONES");
    click(f.editButton);
    ASSERT_TRUE(f.bEditing);
    EXPECT_EQ(f.iCnt, f.grid->model()->rowCount());
    EXPECT_TRUE(panel().save->isEnabled());
    EXPECT_TRUE(panel().bookingDate->isEnabled());
    panel().customerCode->clear();
    bt::BookingsScreenTest::typeInto(panel().name, "Edited");
    bt::BookingsScreenTest::typeInto(panel().arrival, "123000");
    click(panel().save);
    EXPECT_EQ(messages(), std::vector<std::string>{});

    const auto after = recordOf();
    const std::set<std::string> written = {"COYCODE", "SERVICE", "PARTY",   "ARRIVAL", "BOOKDATE", "CLICODE",
                                           "PARTYSIZE", "REMDATE", "REMTIME", "NOTES",   "SERVER",   "TYPE"};
    for (const auto& [name, bytes] : before) {
        if (!written.count(name)) {
            EXPECT_EQ(after.at(name), bytes) << name << " is not this program's to change";
        }
    }
    const QJsonObject stored = bookingsByPython().at(int(id));
    EXPECT_EQ(stored["PARTY"].toString(), "Edited");
    EXPECT_EQ(stored["ARRIVAL"].toString(), "12:30:00");
    EXPECT_EQ(stored["CLICODE"].toString(), "JONES") << "a blanked customer keeps the stored code";
    EXPECT_EQ(stored["TABLESTAT"].toString(), "Sent");
    EXPECT_EQ(stored["ARRIVED"].toString(), "Yes");

    // The same number of rows: back on the edited booking.
    EXPECT_EQ(f.grid->currentIndex().row(), rowOf(f, "Edited"));
    EXPECT_EQ(panel().name->text(), "Edited");

    // Another program adds a booking of today during the next edit: the list has another row
    // count, and the edited booking is still the selected row.
    chooseRow(rowOf(f, "Edited"));
    click(f.editButton);
    addBooking(booking("Phoned meanwhile", "16:00:00", bt::kToday));
    click(panel().save);
    EXPECT_EQ(f.grid->currentIndex().row(), rowOf(f, "Edited"));
    EXPECT_EQ(panel().name->text(), "Edited");
}

TEST_F(Screen, SaveRefusesInOrderWithTwoBeepsAMessageAndTheFocus)
{
    auto& f = open();
    auto& p = panel();
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* message;
        QWidget* focus;
    };
    const std::vector<Case> cases = {
        {"blank arrival", [&] { p.arrival->clear(); }, "Please enter an arrival time.", p.arrival},
        {"midnight zero", [&] { bt::BookingsScreenTest::typeInto(p.arrival, "000000"); },
         "Please enter a valid arrival time.", p.arrival},
        {"impossible digits", [&] { bt::BookingsScreenTest::typeInto(p.arrival, "256100"); },
         "Please enter a valid arrival time.", p.arrival},
        {"half typed", [&] { bt::BookingsScreenTest::typeInto(p.arrival, "093"); }, "Please enter a valid arrival time.",
         p.arrival},
        {"reminder on the booking date",
         [&] {
             p.reminder->click();
             p.reminderDate->setDate(p.bookingDate->date());
         },
         "Reminder date must not be after the due date.", p.reminderDate},
        // Named as the reminder's time, not the arrival's.
        {"blank reminder time",
         [&] {
             p.reminder->click();
             p.reminderTime->clear();
         },
         "Please enter a valid reminder time.", p.reminderTime},
        {"reminder time past 24 hours",
         [&] {
             p.reminder->click();
             bt::BookingsScreenTest::typeInto(p.reminderTime, "243000");
         },
         "Please enter a valid reminder time.", p.reminderTime},
        {"arrival at half past 24", [&] { bt::BookingsScreenTest::typeInto(p.arrival, "243000"); },
         "Please enter a valid arrival time.", p.arrival},
    };
    const size_t rowsBefore = bookingsByPython().size();
    for (const auto& c : cases) {
        click(f.newBookingButton);
        bt::BookingsScreenTest::typeInto(p.name, "Refused");
        leave(p.name);
        bt::BookingsScreenTest::typeInto(p.arrival, "093000");
        c.change();
        prompts->shown.clear();
        click(p.save);
        EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", c.message})) << c.what;
        EXPECT_TRUE(f.focusWidget() == c.focus || c.focus->isAncestorOf(f.focusWidget())) << c.what;
        EXPECT_TRUE(f.bAdding) << c.what << ": the entry stays open";
        EXPECT_EQ(p.name->text(), "Refused") << c.what;
        click(p.cancel);
    }
    EXPECT_EQ(bookingsByPython().size(), rowsBefore);
}

TEST_F(Screen, ABookingForACodeThatIsNoCustomerIsAskedAboutNamingTheCode)
{
    auto& f = open();
    auto& p = panel();
    chooseDay(bt::kQuietDay);
    click(f.newBookingButton);
    bt::BookingsScreenTest::typeInto(p.customerCode, "NOBODY");
    EXPECT_FALSE(p.save->isEnabled()) << "no such customer";
    // A name typed and left allows "Save" all the same; "Save" then asks, No by default.
    bt::BookingsScreenTest::typeInto(p.name, "Wendy Walker");
    leave(p.name);
    ASSERT_TRUE(p.save->isEnabled());
    bt::BookingsScreenTest::typeInto(p.arrival, "100000");
    const auto before = bookingsByPython();
    prompts->shown.clear();
    click(p.save);
    const std::string question = "No customer of this company has the code \"NOBODY\".  Save the booking all the same?";
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", question}));
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().kind, "question");
    EXPECT_TRUE(f.bAdding) << "No keeps the entry";
    EXPECT_EQ(f.focusWidget(), p.customerCode);
    EXPECT_EQ(bookingsByPython(), before);

    // Yes saves it as typed.
    prompts->shown.clear();
    prompts->answers = {true};
    click(p.save);
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", question}));
    EXPECT_TRUE(f.bBrowsing);
    const auto after = bookingsByPython();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.rbegin()->second["CLICODE"].toString(), "NOBODY");
    EXPECT_EQ(after.rbegin()->second["PARTY"].toString(), "Wendy Walker");
}

TEST_F(Screen, AFailedSaveOrDeleteOfABookingShowsTheEnginesWordsUnderTheScreensOwn)
{
    auto& f = open();
    auto& p = panel();
    const auto before = bookingsByPython();
    {
        // A share that lets this workstation read the bookings but not write them.
        bt::ReadOnlyFile readOnly(dataFolder() / "VRBooking.dbf");
        click(f.newBookingButton);
        bt::BookingsScreenTest::typeInto(p.name, "Not written");
        leave(p.name);
        bt::BookingsScreenTest::typeInto(p.arrival, "100000");
        prompts->shown.clear();
        click(p.save);
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", "Could not save this booking. Try again."}));
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().cause,
              "VRBooking.dbf: cannot open: Permission denied (the system could not read or write the file)");
    EXPECT_TRUE(f.bAdding) << "the entry stays, to be saved again";
    EXPECT_EQ(p.name->text(), "Not written");
    click(p.cancel);
    EXPECT_EQ(bookingsByPython(), before);

    // The booking another workstation is changing cannot be deleted meanwhile.
    const int row = bt::rowOf(f, "Liam Park");
    chooseRow(row);
    const int rows = f.grid->model()->rowCount();
    {
        bt::LockHolder another(dataFolder(), "VRBooking.dbf",
                               bt::LockHolder::recordLock(dataFolder(), "VRBOOKING", *f.dayList()->recno(row)));
        prompts->shown.clear();
        click(f.deleteButton);
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "Could not delete this booking."}));
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().cause,
              "Another workstation is using VRBooking.dbf at the moment.  Try again in a moment.");
    EXPECT_EQ(f.grid->model()->rowCount(), rows) << "the booking stays listed";
    EXPECT_EQ(bookingsByPython(), before);
}

TEST_F(Screen, ControlStatesFollowTheMode)
{
    auto& f = open();
    auto& p = panel();
    struct Control {
        const char* name;
        QWidget* widget;
        bool browse, add, edit;
    };
    const std::vector<Control> controls = {
        {"grid", f.grid, true, false, false},
        {"calendar", f.calendar, true, false, false},
        {"Back", f.backButton, true, false, false},
        {"New booking", f.newBookingButton, true, false, false},
        {"Edit", f.editButton, true, false, false},
        {"Delete", f.deleteButton, true, false, false},
        {"Next year", f.nextYearButton, true, false, false},
        {"Prev. year", f.prevYearButton, true, false, false},
        {"side panel", f.sidePanel, true, false, false},
        {"name search", f.nameSearch, true, false, false},
        {"reason search", f.reasonSearch, true, false, false},
        {"staff search", f.staffSearch, true, false, false},
        {"entry panel", &p, false, true, true},
        {"booking date", p.bookingDate, false, false, true},
        {"Save", p.save, false, false, true},
        {"Cancel", p.cancel, false, true, true},
        {"reason picker", p.reasonPicker, false, true, true},
        {"customer picker", p.customerPicker, false, true, true},
        {"staff picker", p.staffPicker, false, true, true},
        {"New customer", p.newCustomer, false, true, true},
        {"reason search picker", f.reasonSearchPicker, true, false, false},
        {"Reasons", f.reasonsButton, true, false, false},
        {"Staff profiles", f.staffProfilesButton, true, false, false},
        {"Check reminders", f.checkRemindersButton, true, false, false},
        {"Email reminder", f.emailReminderButton, true, false, false},
        // Switching reminders on or off stays possible while a booking is entered.
        {"Activate reminders", f.activateRemindersButton, true, true, true},
        {"Bookings by date", f.byDateButton, true, false, false},
        {"Bookings by reason", f.byReasonButton, true, false, false},
        {"Bookings by staff", f.byStaffButton, true, false, false},
        {"Customers", f.customersButton, true, false, false},
    };
    auto expectMode = [&](const char* mode, bool Control::*state) {
        for (const auto& c : controls)
            EXPECT_EQ(c.widget->isEnabled(), c.*state) << c.name << " in " << mode;
        EXPECT_EQ(p.isVisible(), state != &Control::browse) << "entry panel shown in " << mode;
    };
    expectMode("browse", &Control::browse);
    click(f.newBookingButton);
    expectMode("add", &Control::add);
    click(p.cancel);
    expectMode("browse", &Control::browse);
    click(f.editButton);
    expectMode("edit", &Control::edit);
    EXPECT_EQ(f.focusWidget(), p.reasonCode);
    click(p.cancel);
    expectMode("browse", &Control::browse);
    EXPECT_EQ(p.name->text(), column(DayListColumn::Name)[0]) << "Cancel shows the current booking again";
}

TEST_F(Screen, FieldEventsDoOnlyWhatTheyShould)
{
    auto& f = open();
    auto& p = panel();
    using T = bt::BookingsScreenTest;

    // Editing: a reason changes the description only.
    click(f.editButton);
    const QString arrival = maskedText(p.arrival), notes = p.notes->toPlainText();
    T::typeInto(p.reasonCode, "PERM");
    EXPECT_EQ(p.reasonDescription->text(), "Permanent wave");
    EXPECT_EQ(maskedText(p.arrival), arrival);
    EXPECT_EQ(p.notes->toPlainText(), notes);
    T::typeInto(p.reasonCode, "NOSUCH");
    EXPECT_EQ(p.reasonDescription->text(), "Could not find this service.");
    T::typeInto(p.staffId, "999");
    EXPECT_EQ(p.staffName->text(), "No staff member with this id.");
    T::typeInto(p.customerCode, "NOBODY");
    EXPECT_FALSE(p.save->isEnabled());
    T::typeInto(p.customerCode, "CHEN");
    EXPECT_TRUE(p.save->isEnabled());
    // Ticking the reminder while editing puts its date on the day before the booking.
    if (p.reminder->isChecked())
        p.reminder->click();
    p.reminder->click();
    EXPECT_EQ(p.reminderDate->date(), p.bookingDate->date().addDays(-1));

    // A booking date before today asks first; Yes allows "Save" only with a customer.
    struct Case {
        const char* customer;
        bool answer;
        bool saveAfter;
    };
    for (const Case& c : {Case{"CHEN", true, true}, Case{"", true, false}, Case{"", false, true}}) {
        T::typeInto(p.customerCode, c.customer);
        p.save->setEnabled(true);
        prompts->shown.clear();
        prompts->answers = {c.answer};
        p.bookingDate->setDate(bt::kToday.addDays(-3));
        EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", "The date is earlier than today. Proceed?"}));
        EXPECT_EQ(p.save->isEnabled(), c.saveAfter) << c.customer << " " << c.answer;
        EXPECT_EQ(p.bookingDate->date(), bt::kToday.addDays(-3)) << "the new date stays either way";
        p.bookingDate->setDate(bt::kToday.addDays(1));
    }
    click(p.cancel);

    // Adding: a new booking date moves the reminder date with it; a long note is cut at 250.
    click(f.newBookingButton);
    prompts->shown.clear();
    p.bookingDate->setEnabled(true);
    p.bookingDate->setDate(bt::kQuietDay);
    EXPECT_EQ(p.reminderDate->date(), bt::kQuietDay.addDays(-1));
    EXPECT_EQ(messages(), std::vector<std::string>{});
    QTest::keyClicks(p.notes, QString(300, QLatin1Char('n')));
    EXPECT_EQ(p.notes->toPlainText().size(), 250);
    EXPECT_EQ(p.name->maxLength(), 200);
    click(p.cancel);
}

TEST_F(Screen, DeleteRemovesTheBookingWithoutAQuestionOrANewQuery)
{
    auto& f = open();
    const int row = rowOf(f, "Liam Park");
    ASSERT_GE(row, 0);
    chooseRow(row);
    const int64_t id = f.dayList()->bookingId(row);
    const int rows = f.grid->model()->rowCount();
    // Written by another program after the list ran: not shown, since the list is not run again.
    addBooking(booking("Arrived later", "08:00:00", bt::kToday));

    click(f.deleteButton);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_TRUE(bookingsByPython().at(int(id))["deleted"].toBool());
    EXPECT_EQ(f.grid->model()->rowCount(), rows - 1);
    EXPECT_EQ(rowOf(f, "Liam Park"), -1);
    EXPECT_EQ(rowOf(f, "Arrived later"), -1);
    EXPECT_EQ(f.grid->currentIndex().row(), row);
    EXPECT_EQ(panel().name->text(), column(DayListColumn::Name)[size_t(row)]);
}

TEST_F(Screen, EditOnAnEmptyDayOnlyTellsAndAnEmptyDayClearsTheFields)
{
    auto& f = open();
    chooseDay(bt::kQuietDay);
    EXPECT_EQ(f.grid->model()->rowCount(), 0);
    EXPECT_EQ(panel().name->text(), "");
    EXPECT_EQ(panel().bookingDate->date(), bt::kQuietDay);
    click(f.editButton);
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "No bookings for the selected date.  Change date?"}));
    EXPECT_TRUE(f.bBrowsing);
    click(f.deleteButton);
    EXPECT_TRUE(f.bBrowsing);
}

TEST_F(Screen, ABookingIsListedOnItsDayAndItsReminderDayAndPaintedByItsState)
{
    const QDate ninth(2027, 2, 9), tenth(2027, 2, 10);
    auto reminded = booking("Reminded", "09:30:00", tenth);
    reminded["PARTYSIZE"] = engine::Value(1);
    reminded["REMDATE"] = date(ninth);
    reminded["REMTIME"] = engine::Value("12:00:00");
    addBooking(reminded);
    addBooking(booking("Ninth only", "11:00:00", ninth));
    auto& f = open();

    chooseDay(tenth);
    EXPECT_EQ(column(DayListColumn::Name), std::vector<QString>{"Reminded"});
    chooseDay(ninth);
    EXPECT_EQ(column(DayListColumn::Name), (std::vector<QString>{"Reminded", "Ninth only"}));
    chooseRow(1);
    // Not selected on its reminder day: lime, its arrival sky blue.
    EXPECT_EQ(cellColour(f, 0, DayListColumn::Phone), QColor(0, 255, 0));
    EXPECT_EQ(cellColour(f, 0, DayListColumn::Arrival), QColor(166, 202, 240));
    EXPECT_EQ(cellColour(f, 1, DayListColumn::Phone), QColor(0, 0, 255)) << "the selected row";
    chooseRow(0);
    EXPECT_EQ(cellColour(f, 1, DayListColumn::Phone), QColor(192, 220, 192)) << "another day, the column's colour";

    // The years move the calendar's page only.
    click(f.nextYearButton);
    EXPECT_EQ(f.calendar->yearShown(), 2028);
    EXPECT_EQ(f.calendar->selectedDate(), ninth);
    EXPECT_EQ(column(DayListColumn::Name).size(), 2u);
    click(f.prevYearButton);
    click(f.prevYearButton);
    EXPECT_EQ(f.calendar->yearShown(), 2026);
    EXPECT_EQ(f.calendar->selectedDate(), ninth);
}

TEST_F(Screen, TodaysBookingOfTheCurrentMinuteIsRedUnlessSentOrSelected)
{
    addBooking(booking("Due now", "10:30:00", bt::kToday));
    auto sent = booking("Due now, sent", "10:30:00", bt::kToday);
    sent["TABLESTAT"] = engine::Value("Sent");
    addBooking(sent);
    auto& f = open();
    chooseRow(0);
    const int now = rowOf(f, "Due now"), sentRow = rowOf(f, "Due now, sent"), other = rowOf(f, "Sue Walker");
    EXPECT_EQ(cellColour(f, now, DayListColumn::Phone), QColor(Qt::red));
    EXPECT_EQ(cellColour(f, sentRow, DayListColumn::Phone), QColor(255, 255, 0));
    EXPECT_EQ(cellColour(f, other, DayListColumn::Phone), QColor(222, 184, 135));
    core::setNow(QDateTime(bt::kToday, QTime(10, 31, 0)));
    EXPECT_EQ(cellColour(f, now, DayListColumn::Phone), QColor(222, 184, 135)) << "the minute has passed";
}

TEST_F(Screen, TheReportPrinterComesFromTheCompanysGlobalRow)
{
    const QStringList installed = reports::installedPrinterNames();
    struct Case {
        const char* what;
        std::optional<QString> printer;  // nothing: no "VRGlobal.dbf"
        QString name;
        int index;
    };
    std::vector<Case> cases = {{"blank", QString(), "", -1},
                               {"not installed", QStringLiteral("Back office laser"), "Back office laser", -1}};
    if (!installed.isEmpty())
        cases.push_back({"installed", installed.last(), installed.last(), int(installed.size()) - 1});
    else
        EXPECT_FALSE(qEnvironmentVariableIsSet("BREVANT_REQUIRE_PRINT_QUEUE")) << "no printer queue to choose";
    // Removing the file comes last: the other cases write into it.
    cases.push_back({"no file", std::nullopt, "", -1});
    int casesRun = 0;
    for (const auto& c : cases) {
        if (!c.printer) {
            std::filesystem::remove(dataFolder() / "VRGlobal.dbf");
            std::filesystem::remove(dataFolder() / "VRGlobal.cdx");
        } else {
            auto global = engine::Table::open(dataFolder(), "VRGLOBAL");
            ASSERT_TRUE(global->first());
            global->edit();
            global->setValue("REPORTPRN", engine::Value(c.printer->toStdString()));
            global->post();
        }
        reports::setCurrentPrinterIndex(-1);
        auto& f = open();
        EXPECT_EQ(f.sA4Name, c.name) << c.what;
        EXPECT_EQ(f.iA4idx, c.index) << c.what;
        EXPECT_EQ(reports::currentPrinterIndex(), c.index) << c.what;
        f.close();
        form.reset();
        ++casesRun;
    }
    EXPECT_EQ(casesRun, int(cases.size()));
}

TEST_F(Screen, WithoutStaffDetailsTheStaffReminderIsHidden)
{
    for (const auto* file : {"VRStaff.dbf", "VRStaff.cdx", "VRStaff.fpt"})
        std::filesystem::remove(dataFolder() / file);
    auto& f = open();
    EXPECT_FALSE(f.staffReminderButton->isVisibleTo(&f));
    EXPECT_TRUE(f.bTablesOpen);
}

TEST_F(Screen, ACompanyWithoutAControlRecordIsRefusedAndNothingCanBeWritten)
{
    const auto before = bookingsByPython();
    form = std::make_unique<bookings::TVRPOSBookingsForm>(QString::fromStdString(dataFolder().string()), settingsFile());
    form->iCoyCode = 0;  // never read from the control table
    form->show();
    form->FormActivate();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    const QString message = QString::fromStdString(prompts->shown[0].text);
    EXPECT_TRUE(message.contains("QMCNTRL", Qt::CaseInsensitive)) << prompts->shown[0].text;
    EXPECT_TRUE(message.contains("company 0 has no control record")) << prompts->shown[0].text;
    EXPECT_FALSE(form->bTablesOpen);
    QTest::qWait(20);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(bookingsByPython().size(), before.size());
}

TEST_F(Screen, AMissingBookingTableIsReportedAndTheScreenCloses)
{
    std::filesystem::remove(dataFolder() / "VRBooking.dbf");
    auto& f = open();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("VRBOOKING"), std::string::npos) << prompts->shown[0].text;
    EXPECT_FALSE(f.bTablesOpen);
    QTest::qWait(20);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Screen, ClosingIsRefusedWhileAddingOrEditingAndStoresThePlacementOtherwise)
{
    auto& f = open();
    for (auto* start : {f.newBookingButton, f.editButton}) {
        click(start);
        prompts->shown.clear();
        EXPECT_FALSE(f.close());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "Cannot exit.  Either cancel or save."}));
        click(panel().cancel);
    }
    f.move(40, 50);
    const QRect placement = f.geometry();
    click(f.backButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.bTablesOpen);
    EXPECT_EQ(f.connection(), nullptr);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(core::IniFile(settingsFile()).value("VRPOSBookingsForm", "Left"));

    // Opened again: where it was left, and from today.
    form.reset();
    auto& again = open();
    EXPECT_EQ(again.geometry(), placement);
    EXPECT_EQ(again.calendar->selectedDate(), bt::kToday);
}

TEST_F(Screen, BackIsRefusedWhileABookingsPreviewIsOpen)
{
    auto& f = open();
    QWidget preview;
    preview.setWindowTitle("Booking");
    preview.show();
    click(f.backButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", "The bookings preview is still active.  Close it."}));
    preview.close();
    click(f.backButton);
    EXPECT_FALSE(f.isVisible());
}
