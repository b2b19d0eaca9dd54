// Reminders on the bookings screen: the 30-second tick against a set clock, switching
// reminders on and off, the day's reminders in the grid, and the e-mails to the booking's staff
// member and customer sent through the e-mail screen to a real SMTP server on 127.0.0.1.

#include "BookingsScreenSupport.h"
#include "email/ParsedMail.h"
#include "email/SmtpTestServer.h"
#include "bookings/model/BookingInvitation.h"

#include "bookings/screens/DayListColumns.h"
#include "bookings/screens/TBookingsReminderForm.h"
#include "email/screens/TEmailOrderForm.h"
#include "engine/Table.h"
#include "support/CalendarEntries.h"
#include "support/ExternalProcess.h"
#include "support/ReadOnlyFile.h"
#include "core/Clock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using namespace brevant;
using bookings::DayListColumn;
namespace bt = brevant::test;

namespace {

using Reminders = bt::BookingsScreenTest;
const QDate kListDay = bt::kQuietDay;

struct Reminder {
    const char* party;
    const char* arrival;
    QDate day;  // the reminder's date; the booking is the day after
    const char* time;
    const char* status;
};

std::map<std::string, engine::Value> reminded(const Reminder& r)
{
    auto values = bt::booking(r.party, r.arrival, r.day.addDays(1));
    values["PARTYSIZE"] = engine::Value(1);
    values["REMDATE"] = bt::date(r.day);
    values["REMTIME"] = engine::Value(r.time);
    values["TABLESTAT"] = engine::Value(r.status);
    values["NOTES"] = engine::Value(std::string("Notes of ") + r.party);
    return values;
}

struct TickCase {
    const char* name;
    std::vector<Reminder> reminders;
    QDate listDay;         // the calendar's day when reminders are switched on
    int alreadyShown = -1;  // the reminder whose window was shown earlier this minute
    bool adding = false;
    int shown = -1;  // the reminder whose window the tick opens, -1 for none
};

class ReminderTick : public bt::BookingsScreenTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(ReminderTick, ShowsTheFirstDueReminderOnce)
{
    const TickCase& c = GetParam();
    std::vector<int64_t> ids;
    for (const Reminder& r : c.reminders)
        ids.push_back(addBooking(reminded(r)));
    auto& f = open();
    chooseDay(c.listDay);
    f.activateRemindersButton->click();
    ASSERT_TRUE(f.Timer1->isActive());
    if (c.alreadyShown >= 0)
        f.iLastId = ids[size_t(c.alreadyShown)];
    if (c.adding)
        f.newBookingButton->click();
    const int64_t lastIdBefore = f.iLastId;
    prompts->shown.clear();

    f.Timer1Timer();

    if (c.shown < 0) {
        EXPECT_TRUE(f.reminderWindow.isNull());
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(f.iLastId, lastIdBefore);
        EXPECT_EQ(f.Timer1->isActive(), !c.adding);
        return;
    }
    const Reminder& due = c.reminders[size_t(c.shown)];
    ASSERT_FALSE(f.reminderWindow.isNull());
    EXPECT_TRUE(f.reminderWindow->isVisible());
    EXPECT_EQ(f.reminderWindow->nameAndNotes->text(),
              QString::fromLatin1(due.party) + QStringLiteral(" Notes of ") + QString::fromLatin1(due.party));
    EXPECT_EQ(prompts->shown.size(), 2u);
    EXPECT_FALSE(f.Timer1->isActive()) << "no tick while the window is open";
    EXPECT_EQ(f.iLastId, lastIdBefore) << "set when the window closes";

    f.reminderWindow->closeButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.iLastId, ids[size_t(c.shown)]);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.dayList()->bookingId(f.currentRow()), ids[size_t(c.shown)]) << "the grid moves to the booking";

    // The second tick of the same minute shows nothing.
    f.Timer1Timer();
    EXPECT_TRUE(f.reminderWindow.isNull());
    EXPECT_EQ(prompts->shown.size(), 2u);
}

const TickCase kTickCases[] = {
    {"DueNow", {{"Anna", "09:00:00", kListDay, "10:30:00", "Open"}}, kListDay, -1, false, 0},
    {"AMinuteEarly", {{"Anna", "09:00:00", kListDay, "10:31:00", "Open"}}, kListDay, -1, false, -1},
    {"AlreadyShownThisMinute", {{"Anna", "09:00:00", kListDay, "10:30:00", "Open"}}, kListDay, 0, false, -1},
    {"Sent", {{"Anna", "09:00:00", kListDay, "10:30:00", "Sent"}}, kListDay, -1, false, -1},
    {"SentThenOpenInTheSameMinute",
     {{"Anna", "09:00:00", kListDay, "10:30:00", "Sent"}, {"Bill", "11:00:00", kListDay, "10:30:00", "Open"}},
     kListDay, -1, false, 1},
    {"TwoInOneMinuteFirstInArrivalOrder",
     {{"Later", "11:00:00", kListDay, "10:30:00", "Open"}, {"Earlier", "09:00:00", kListDay, "10:30:00", "Open"}},
     kListDay, -1, false, 1},
    {"TheListedDaysReminderPopsUpToday",
     {{"Listed", "09:00:00", kListDay.addDays(1), "10:30:00", "Open"},
      {"Other day", "09:00:00", kListDay, "10:30:00", "Open"}},
     kListDay.addDays(1), -1, false, 0},
    {"ADayNotListedIsNotLookedAt", {{"Anna", "09:00:00", kListDay, "10:30:00", "Open"}}, kListDay.addDays(1), -1,
     false, -1},
    {"AddingInProgress", {{"Anna", "09:00:00", kListDay, "10:30:00", "Open"}}, kListDay, -1, true, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReminderTick, ::testing::ValuesIn(kTickCases),
                         [](const ::testing::TestParamInfo<TickCase>& tick) { return std::string(tick.param.name); });

TEST_F(Reminders, SwitchingOnWatchesTheCalendarsDayUntilTheListIsRebuilt)
{
    addBooking(reminded({"Anna", "09:00:00", kListDay, "08:00:00", "Open"}));
    addBooking(reminded({"Bill", "07:00:00", kListDay, "08:15:00", "Open"}));
    auto& f = open();
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.activateRemindersButton->text(), QStringLiteral("Activate reminders"));

    chooseDay(kListDay);
    f.activateRemindersButton->click();
    EXPECT_TRUE(f.bTimerOn);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 30000);
    EXPECT_EQ(f.activateRemindersButton->text(), QStringLiteral("Turn off reminders"));
    ASSERT_EQ(f.reminderList()->size(), 2);

    // Another day on the calendar does not change what is watched.
    chooseDay(bt::kToday);
    EXPECT_EQ(f.reminderList()->size(), 2);

    f.activateRemindersButton->click();
    EXPECT_FALSE(f.bTimerOn);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.activateRemindersButton->text(), QStringLiteral("Turn on reminders"));
    f.activateRemindersButton->click();
    EXPECT_EQ(f.activateRemindersButton->text(), QStringLiteral("Turn off reminders"));
    EXPECT_NE(f.reminderList()->size(), 2) << "switching on again lists today's reminders";

    // Adding and editing stop the timer until "Cancel" or "Save".
    f.newBookingButton->click();
    EXPECT_FALSE(f.Timer1->isActive());
    panel().cancel->click();
    EXPECT_TRUE(f.Timer1->isActive());
    f.editButton->click();
    EXPECT_FALSE(f.Timer1->isActive());
    f.activateRemindersButton->click();
    f.activateRemindersButton->click();
    EXPECT_TRUE(f.bTimerOn);
    EXPECT_FALSE(f.Timer1->isActive()) << "switched on while editing";
    panel().cancel->click();
    EXPECT_TRUE(f.Timer1->isActive());
}

TEST_F(Reminders, CheckRemindersListsOnlyTheDaysRemindersInArrivalOrder)
{
    addBooking(reminded({"Late", "16:00:00", kListDay, "08:00:00", "Open"}));
    addBooking(reminded({"Early", "08:00:00", kListDay, "07:00:00", "Open"}));
    addBooking(bt::booking("Booked that day", "10:00:00", kListDay));
    auto& f = open();
    chooseDay(kListDay);
    const std::vector<QString> wholeDay{"Early", "Booked that day", "Late"};
    EXPECT_EQ(column(DayListColumn::Name), wholeDay);

    f.checkRemindersButton->click();
    EXPECT_TRUE(f.bReminders);
    EXPECT_EQ(f.checkRemindersButton->text(), QStringLiteral("All bookings"));
    EXPECT_EQ(column(DayListColumn::Name), (std::vector<QString>{"Early", "Late"}));
    EXPECT_EQ(f.currentRow(), 0);
    EXPECT_EQ(panel().name->text(), QStringLiteral("Early"));

    f.checkRemindersButton->click();
    EXPECT_FALSE(f.bReminders);
    EXPECT_EQ(f.checkRemindersButton->text(), QStringLiteral("Check reminders"));
    EXPECT_EQ(column(DayListColumn::Name), wholeDay);
}

TEST_F(Reminders, AnotherDayOrASaveListsTheWholeDayAndTheButtonOffersTheRemindersAgain)
{
    addBooking(reminded({"Reminded", "16:00:00", kListDay, "08:00:00", "Open"}));
    addBooking(bt::booking("Booked that day", "10:00:00", kListDay));
    auto& f = open();
    const std::vector<QString> wholeDay{"Booked that day", "Reminded"};
    const auto expectWholeDay = [&] {
        EXPECT_FALSE(f.bReminders);
        EXPECT_EQ(f.checkRemindersButton->text(), QStringLiteral("Check reminders"));
    };
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"another day", [&] { chooseDay(kListDay.addDays(1)); }},
        {"a save", [&] {
             f.newBookingButton->click();
             bt::BookingsScreenTest::typeInto(panel().arrival, "110000");
             bt::BookingsScreenTest::typeInto(panel().name, "Walk-in");
             QTest::keyClick(panel().name, Qt::Key_Return);  // the name left, as Save needs
             panel().save->click();
             ASSERT_TRUE(f.bBrowsing) << "saved";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseDay(kListDay);
        EXPECT_EQ(column(DayListColumn::Name), wholeDay);
        f.checkRemindersButton->click();
        ASSERT_TRUE(f.bReminders);
        c.leave();
        expectWholeDay();
        chooseDay(kListDay);
        f.checkRemindersButton->click();
        EXPECT_TRUE(f.bReminders) << "the first press lists the reminders again";
        EXPECT_EQ(column(DayListColumn::Name), std::vector<QString>{"Reminded"});
        f.checkRemindersButton->click();  // the whole day again for the next case
    }
}

// The reminder e-mails go through the e-mail screen to a real server.
class ReminderMail : public bt::BookingsScreenTest {
protected:
    void routeTo(const bt::SmtpTestServer& server)
    {
        bt::routeDomain(settingsFile(), QStringLiteral("harbourside.example"), server.serverTableLine());
    }

    // The e-mail screen the click opened, activated as the window system would.
    email::TEmailOrderForm* mailScreen()
    {
        auto* screen = form->findChild<email::TEmailOrderForm*>();
        if (screen && screen->isVisible())
            screen->FormActivate();
        return screen && screen->isVisible() ? screen : nullptr;
    }

    // The e-mail screen of the customer reminder of Mrs Jones's booking, the address typed in.
    email::TEmailOrderForm* customerReminderOfMrsJones(const char* to)
    {
        chooseRow(bt::rowOf(*form, QStringLiteral("Mrs Jones")));
        form->emailReminderButton->click();
        email::TEmailOrderForm* screen = mailScreen();
        if (screen)
            screen->toEdit->setText(QString::fromLatin1(to));
        return screen;
    }

    void send(email::TEmailOrderForm& screen)
    {
        screen.passwordEdit->setText(kPassword);
        screen.userNameEdit->setText(QStringLiteral("counter"));
        screen.sendButton->click();
        QCoreApplication::processEvents();
    }

    void setColumn(const char* table, const char* keyColumn, const char* key, const char* column, const char* value)
    {
        auto t = engine::Table::open(dataFolder(), table);
        ASSERT_TRUE(t->locate(keyColumn, engine::Value(key)));
        t->edit();
        t->postChange([&] { t->setValue(column, engine::Value(value)); });
    }

    // A column of the live row whose key column holds `key`, as python3-dbf reads it.
    QString columnByPython(const char* table, const char* keyColumn, const char* key, const char* column)
    {
        for (const QJsonObject& row : rowsByPython(table))
            if (!row["deleted"].toBool() && row[keyColumn].toString() == QLatin1String(key))
                return row[column].toString();
        ADD_FAILURE() << "no row " << key << " in " << table;
        return {};
    }

    const QString kPassword = QStringLiteral("Pa55-w0rd!x");
};

std::map<std::string, engine::Value> jonesBooking()
{
    auto values = reminded({"Mrs Jones", "14:05:00", bt::kToday, "09:00:00", "Open"});
    values["BOOKDATE"] = bt::date(bt::kToday);
    values["CLICODE"] = engine::Value("JONES");
    values["SERVER"] = engine::Value("102");
    values["NOTES"] = engine::Value("Cut and colour");
    return values;
}

TEST_F(ReminderMail, WithoutAStaffMemberOrACustomerThereIsNothingToSend)
{
    auto values = jonesBooking();
    values["SERVER"] = engine::Value("");
    values["CLICODE"] = engine::Value("");
    values["PARTY"] = engine::Value("Aaron Walk-in");
    values["ARRIVAL"] = engine::Value("00:01:00");
    addBooking(values);
    auto& f = open();
    ASSERT_EQ(f.currentRow(), 0);
    ASSERT_EQ(panel().name->text(), QStringLiteral("Aaron Walk-in"));
    f.staffReminderButton->click();
    f.emailReminderButton->click();
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep",
                                                    "Please make sure the booking has been allocated to a staff member.",
                                                    "beep", "Please make sure the booking is for a regular customer."}));
    EXPECT_EQ(mailScreen(), nullptr);
}

TEST_F(ReminderMail, TheCustomerReminderArrivesMarksTheBookingSentAndKeepsTheTypedAddress)
{
    bt::SmtpTestServer server;
    routeTo(server);
    setColumn("CLIWIP", "CLICODE", "JONES", "EMAILID", "");
    const int64_t id = addBooking(jonesBooking());
    auto& f = open();
    f.activateRemindersButton->click();
    chooseRow(bt::rowOf(f, QStringLiteral("Mrs Jones")));

    f.emailReminderButton->click();
    email::TEmailOrderForm* screen = mailScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(f.Timer1->isActive()) << "paused while the e-mail screen is open";
    EXPECT_TRUE(screen->toEdit->text().isEmpty());
    EXPECT_EQ(screen->subjectEdit->text(), QStringLiteral("Booking reminder"));
    EXPECT_EQ(screen->sType, QStringLiteral("BOOKING"));
    screen->toEdit->setText(QStringLiteral("mrs.jones@mail.example"));
    send(*screen);

    EXPECT_TRUE(f.Timer1->isActive());
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mailFrom, QStringLiteral("bookings@harbourside.example"));
    EXPECT_EQ(received[0].recipients, QStringList{"mrs.jones@mail.example"});
    const bt::ParsedMail mail = bt::parseMail(received[0].message);
    EXPECT_EQ(mail.header(QStringLiteral("Subject")), QStringLiteral("Booking reminder"));
    EXPECT_EQ(mail.body, QStringLiteral("Mrs Jones\r\n\r\nCut and colour\r\nIs due on 16 December 2026 At  2 : 05pm\r\n"));
    EXPECT_TRUE(received[0].message.contains("Mrs Jones\r\n\r\nCut and colour\r\n"));
    // The booking as a calendar entry, as the remind command sends it.
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, QStringLiteral("booking.ics"));
    EXPECT_EQ(mail.attachments[0].contentType, QStringLiteral("text/calendar"));
    const bt::CalendarEntry calendarEntry = bt::readCalendarEntries({mail.attachments[0].data}).at(0);
    ASSERT_TRUE(calendarEntry.problem.isEmpty()) << calendarEntry.problem.toStdString();
    EXPECT_EQ(calendarEntry.uid, bookings::bookingUid(id, f.iCoyCode, "bookings@harbourside.example"));
    const QDateTime booked(bt::kToday, QTime(14, 5), QTimeZone::systemTimeZone());
    EXPECT_EQ(calendarEntry.utcByName, booked.toUTC().toString("yyyyMMdd'T'HHmmss'Z'"));
    EXPECT_EQ(calendarEntry.utcByDescription, calendarEntry.utcByName);
    EXPECT_EQ(calendarEntry.organizer, QStringLiteral("mailto:bookings@harbourside.example"));

    EXPECT_EQ(bookingsByPython()[int(id)]["TABLESTAT"].toString(), QStringLiteral("Sent"));
    EXPECT_EQ(columnByPython("CLIWIP", "CLICODE", "JONES", "EMAILID"), QStringLiteral("mrs.jones@mail.example"));
    // Sent, on its reminder day: yellow.
    const int row = bt::rowOf(f, QStringLiteral("Mrs Jones"));
    chooseRow(row == 0 ? 1 : 0);
    EXPECT_EQ(bt::cellColour(f, row, DayListColumn::Phone), QColor(255, 255, 0));

    // Nothing of the password in any file the program or the tests' server wrote.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(bt::fileBytes(entry.path()).find(kPassword.toStdString()), std::string::npos) << entry.path();
        }
    }
}

TEST_F(ReminderMail, AnAddressThatCannotBeKeptIsSaidAfterTheSendInTheEnginesWords)
{
    bt::SmtpTestServer server;
    routeTo(server);
    setColumn("CLIWIP", "CLICODE", "JONES", "EMAILID", "");
    const int64_t id = addBooking(jonesBooking());
    open();
    email::TEmailOrderForm* screen = customerReminderOfMrsJones("mrs.jones@mail.example");
    ASSERT_NE(screen, nullptr);
    {
        // This workstation may read the customers' contacts but not write them.
        bt::ReadOnlyFile readOnly(dataFolder() / "Cliwip.DBF");
        prompts->shown.clear();
        send(*screen);
    }
    EXPECT_EQ(server.received().size(), 1u) << "the reminder went";
    EXPECT_EQ(bookingsByPython()[int(id)]["TABLESTAT"].toString(), QStringLiteral("Sent"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Message sent successfully.", "beep",
                                                    "The message was sent, but the address was not kept."}));
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().cause,
              "Cliwip.DBF: cannot open: Permission denied (the system could not read or write the file)");
    EXPECT_EQ(columnByPython("CLIWIP", "CLICODE", "JONES", "EMAILID"), QString());
}

TEST_F(ReminderMail, AReminderSentMeanwhileByAnUnattendedRunIsNotSentAgain)
{
    bt::SmtpTestServer server;
    routeTo(server);
    const int64_t id = addBooking(jonesBooking());
    open();
    email::TEmailOrderForm* screen = customerReminderOfMrsJones("mrs.jones@mail.example");
    ASSERT_NE(screen, nullptr);
    // Another sender marks it while the screen is open.
    setColumn("VRBOOKING", "PARTY", "Mrs Jones", "TABLESTAT", "Sent");
    prompts->shown.clear();
    send(*screen);
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().text, "Could not send message.\nThe reminder has been sent already.");
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(bookingsByPython()[int(id)]["TABLESTAT"].toString(), QStringLiteral("Sent"));
    prompts->answers.push_back(true);
    screen->ExitClick();
    QCoreApplication::processEvents();
}

TEST_F(ReminderMail, TheStaffReminderLeavesTheBookingAsItWasAndStoresANewAddress)
{
    bt::SmtpTestServer server;
    routeTo(server);
    setColumn("VRSTAFF", "STAFFID", "102", "EMAIL", "");
    const int64_t id = addBooking(jonesBooking());
    auto& f = open();
    chooseRow(bt::rowOf(f, QStringLiteral("Mrs Jones")));

    f.staffReminderButton->click();
    email::TEmailOrderForm* screen = mailScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->subjectEdit->text(), QStringLiteral("Customer Booking reminder"));
    EXPECT_EQ(screen->body->toPlainText(),
              QStringLiteral("Booking by  Mrs Jones\n\nCut and colour\nIs due on 16 December 2026 At  2 : 05pm"));
    screen->toEdit->setText(QStringLiteral("carla.e@harbourside.example"));
    send(*screen);

    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].recipients, QStringList{"carla.e@harbourside.example"});
    EXPECT_EQ(bookingsByPython()[int(id)]["TABLESTAT"].toString(), QStringLiteral("Open"));
    EXPECT_EQ(columnByPython("VRSTAFF", "STAFFID", "102", "EMAIL"), QStringLiteral("carla.e@harbourside.example"));
}

TEST_F(ReminderMail, AStaffAddressOnFileIsOfferedAndNotRewritten)
{
    bt::SmtpTestServer server;
    routeTo(server);
    setColumn("VRSTAFF", "STAFFID", "102", "EMAIL", "carla@harbourside.example");
    addBooking(jonesBooking());
    auto& f = open();
    chooseRow(bt::rowOf(f, QStringLiteral("Mrs Jones")));
    f.staffReminderButton->click();
    email::TEmailOrderForm* screen = mailScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->toEdit->text(), QStringLiteral("carla@harbourside.example"));
    screen->toEdit->setText(QStringLiteral("someone.else@harbourside.example"));
    send(*screen);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(columnByPython("VRSTAFF", "STAFFID", "102", "EMAIL"), QStringLiteral("carla@harbourside.example"));
}

TEST_F(ReminderMail, AFailedSendLeavesTheBookingUnmarked)
{
    for (const bt::FailedSend& c : bt::failedSends()) {
        SCOPED_TRACE(c.name);
        bt::SmtpTestServer server(c.options());
        bt::routeDomain(settingsFile(), QStringLiteral("harbourside.example"), c.serverTableLine(server));
        const int64_t id = addBooking(jonesBooking());
        auto& f = open();
        chooseRow(bt::rowOf(f, QStringLiteral("Mrs Jones")));
        prompts->shown.clear();
        f.emailReminderButton->click();
        email::TEmailOrderForm* screen = mailScreen();
        ASSERT_NE(screen, nullptr);
        screen->toEdit->setText(QStringLiteral("mrs.jones@mail.example"));
        screen->passwordEdit->setText(QString::fromLatin1(c.password));
        screen->userNameEdit->setText(QStringLiteral("counter"));
        screen->sendButton->click();
        ASSERT_FALSE(prompts->shown.empty());
        EXPECT_EQ(prompts->shown.back().text.rfind("Could not send message.\n", 0), 0u) << prompts->shown.back().text;
        EXPECT_TRUE(screen->isVisible());
        prompts->answers.push_back(true);
        screen->ExitClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(server.received().empty());
        EXPECT_EQ(bookingsByPython()[int(id)]["TABLESTAT"].toString(), QStringLiteral("Open"));
        form->close();
        form.reset();
    }
}

}  // namespace
