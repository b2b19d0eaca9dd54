// The pickers of the bookings screen, used as the counter does: the services list fills the
// reason (and, while adding, the arrival time and notes), the customer list the customer and
// the name, the staff list the staff id; the search pickers fill the search fields. "Reasons"
// opens the services screen with the reminder timer paused; "Staff profiles" opens the
// security screen for a system administrator only. The other subsystems' screens are reached
// through their doors: a button is off while its door is shut.

#include "BookingsScreenSupport.h"

#include "bookings/screens/DayListColumns.h"
#include "customers/model/CustomerScreenRequests.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TNewClientForm.h"
#include "email/model/EmailScreenRequest.h"
#include "services/model/ServiceScreenRequests.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "services/screens/TSetServiceForm.h"
#include "services/screens/TSetServiceNJForm.h"
#include "staff/model/StaffScreenRequests.h"
#include "staff/screens/SignIn.h"
#include "staff/screens/TSecurityForm.h"
#include "staff/screens/TStaffListForm.h"
#include "support/Doors.h"
#include "ui/common/LimitedTextBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace brevant;
using bookings::maskedText;
namespace bt = brevant::test;

namespace {

using Pickers = bt::BookingsScreenTest;

// The picker the click opened, activated as the window system would.
template <class Screen>
Screen& openedBy(QAbstractButton* button, QWidget* owner)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    button->click();
    auto* screen = owner->findChild<Screen*>();
    EXPECT_TRUE(screen && screen->isVisible());
    screen->FormActivate();
    return *screen;
}

// Makes the grid row whose first column reads `text` current.
void chooseGridRow(QTableView* grid, const QString& text)
{
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, 0).data().toString().trimmed() == text) {
            grid->setCurrentIndex(grid->model()->index(row, 0));
            return;
        }
    ADD_FAILURE() << "no row " << text.toStdString();
}

}  // namespace

TEST_F(Pickers, TheEntryPickersFillTheBookingWhileAdding)
{
    auto& f = open();
    auto& p = panel();
    f.newBookingButton->click();

    auto& services = openedBy<services::TListPOSServicesForm>(p.reasonPicker, &f);
    EXPECT_TRUE(f.bAdding) << "a picker leaves the entry open";
    chooseGridRow(services.grid, "COLOUR");
    services.selectButton->click();
    EXPECT_EQ(p.reasonCode->text(), "COLOUR");
    EXPECT_EQ(p.reasonDescription->text(), "Full colour with toner");
    EXPECT_EQ(maskedText(p.arrival), "10:00:00");
    EXPECT_EQ(p.notes->toPlainText(), "Full colour with toner");

    auto& customers = openedBy<customers::TClientListForm>(p.customerPicker, &f);
    EXPECT_TRUE(customers.selectButton->isVisible());
    chooseGridRow(customers.grid, "CHEN");
    customers.selectButton->click();
    EXPECT_EQ(p.customerCode->text(), "CHEN");
    EXPECT_FALSE(p.name->text().isEmpty());
    EXPECT_TRUE(p.save->isEnabled());

    auto& staff = openedBy<staff::TStaffListForm>(p.staffPicker, &f);
    typeInto(staff.searchField, "Esposito");
    staff.selectButton->click();
    EXPECT_EQ(p.staffId->text(), "102");
    EXPECT_EQ(p.staffName->text(), "Carla Esposito");

    // Cancel leaves the field as it was.
    auto& again = openedBy<staff::TStaffListForm>(p.staffPicker, &f);
    again.cancelButton->click();
    EXPECT_EQ(p.staffId->text(), "102");
}

TEST_F(Pickers, NewMakesACustomerWhoseCodeGoesIntoTheBooking)
{
    auto& f = open();
    auto& p = panel();
    // Editing a booking that has a customer: a new customer would replace it.
    f.editButton->click();
    typeInto(p.customerCode, "SMITH");
    prompts->shown.clear();
    p.newCustomer->click();
    ASSERT_EQ(prompts->shown.size(), 3u);
    EXPECT_EQ(prompts->shown[0].kind, "beep");
    EXPECT_EQ(prompts->shown[1].kind, "beep");
    EXPECT_EQ(prompts->shown[2].text,
              "New clients can only be created if the customer field is blank or you are adding a new booking.");
    p.cancel->click();

    f.newBookingButton->click();
    auto& screen = openedBy<customers::TNewClientForm>(p.newCustomer, &f);
    EXPECT_TRUE(screen.bAdding);
    EXPECT_EQ(screen.windowTitle(), "Adding new customer.");
    typeInto(screen.codeBox, "walkin1");
    QTest::keyClick(screen.codeBox, Qt::Key_Return);
    typeInto(screen.firstNameBox, "Wally");
    typeInto(screen.lastNameBox, "Walker");
    screen.SaveClient();
    EXPECT_EQ(p.customerCode->text(), "WALKIN1");
    EXPECT_EQ(p.name->text(), "Wally  Walker") << "the new customer's name, as the code fills it";
    EXPECT_TRUE(p.save->isEnabled());
}

TEST_F(Pickers, WhileEditingAPickedReasonChangesNeitherArrivalNorNotes)
{
    auto& f = open();
    auto& p = panel();
    f.editButton->click();
    const QString arrival = maskedText(p.arrival), notes = p.notes->toPlainText();
    auto& services = openedBy<services::TListPOSServicesForm>(p.reasonPicker, &f);
    chooseGridRow(services.grid, "PERM");
    services.selectButton->click();
    EXPECT_EQ(p.reasonCode->text(), "PERM");
    EXPECT_EQ(p.reasonDescription->text(), "Permanent wave");
    EXPECT_EQ(maskedText(p.arrival), arrival);
    EXPECT_EQ(p.notes->toPlainText(), notes);
}

TEST_F(Pickers, TheSearchPickersFillTheSearchFields)
{
    auto& f = open();
    auto& services = openedBy<services::TListPOSServicesForm>(f.reasonSearchPicker, &f);
    chooseGridRow(services.grid, "WASH");
    services.selectButton->click();
    EXPECT_EQ(f.reasonSearch->text(), "WASH");
    EXPECT_EQ(f.reasonSearchLabel->text(), "Wash and blow-dry");
    EXPECT_EQ(column(bookings::DayListColumn::Name), std::vector<QString>{"Mere Jones"});

    auto& staff = openedBy<staff::TStaffListForm>(f.staffSearchPicker, &f);
    typeInto(staff.searchField, "Tarrant");
    staff.selectButton->click();
    EXPECT_EQ(f.staffSearch->text(), "101");
    EXPECT_EQ(f.staffSearchLabel->text(), "Ben Tarrant");
}

TEST_F(Pickers, ReasonsOpensTheServicesScreenWithTheReminderTimerPaused)
{
    auto& f = open();
    for (const bool remindersOn : {true, false}) {
        f.bTimerOn = remindersOn;
        if (remindersOn)
            f.Timer1->start();
        auto& screen = openedBy<services::TPOSServiceForm>(f.reasonsButton, &f);
        EXPECT_FALSE(f.Timer1->isActive()) << "paused while the services screen is open";
        screen.close();
        EXPECT_EQ(f.Timer1->isActive(), remindersOn) << "started again only when reminders are on";
    }
}

TEST_F(Pickers, ReasonItemsOpensTheMenuScreenOfTheFolderWithTheReminderTimerPaused)
{
    auto& f = open();
    EXPECT_TRUE(f.reasonItemsButton->isEnabled());
    f.bTimerOn = true;
    for (const bool jobSide : {true, false}) {
        SCOPED_TRACE(jobSide ? "with TimCode.dbf" : "without TimCode.dbf");
        if (!jobSide)
            bt::removeFilesOfStem(dataFolder(), "TimCode");
        f.Timer1->start();
        auto& screen = openedBy<services::ServiceMenuScreen>(f.reasonItemsButton, &f);
        EXPECT_EQ(dynamic_cast<services::TSetServiceForm*>(&screen) != nullptr, jobSide);
        EXPECT_EQ(dynamic_cast<services::TSetServiceNJForm*>(&screen) != nullptr, !jobSide);
        EXPECT_EQ(screen.iCoyCode, f.iCoyCode);
        EXPECT_EQ(screen.edService->text(), "CUT") << "opened on the company's first menu";
        EXPECT_FALSE(f.Timer1->isActive()) << "paused while the menu screen is open";
        screen.close();
        EXPECT_TRUE(f.Timer1->isActive());
    }
}

TEST_F(Pickers, CustomersOpensTheCustomerScreenWithTheReminderTimerPaused)
{
    auto& f = open();
    f.bTimerOn = true;
    f.Timer1->start();
    auto& screen = openedBy<customers::TCustomerForm>(f.customersButton, &f);
    EXPECT_EQ(screen.iCoyCode, f.iCoyCode);
    EXPECT_TRUE(screen.bTablesOpen);
    EXPECT_FALSE(f.Timer1->isActive()) << "paused while the customer screen is open";
    const auto before = column(bookings::DayListColumn::Name);
    screen.close();
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(column(bookings::DayListColumn::Name), before) << "the day listed again";
}

TEST_F(Pickers, StaffProfilesOpenOnlyForASystemAdministrator)
{
    auto& f = open();
    struct Case {
        const char* what;
        std::optional<staff::SignedInUser> user;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"nobody signed in: a shop without users", std::nullopt, true},
        {"level 1", staff::SignedInUser{"100", "Aroha", "Wiremu", 1}, true},
        {"level 2", staff::SignedInUser{"101", "Ben", "Tarrant", 2}, false},
        {"level 3", staff::SignedInUser{"102", "Carla", "Esposito", 3}, false},
    };
    for (const auto& c : cases) {
        staff::setSignedInUser(c.user);
        prompts->shown.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.staffProfilesButton->click();
        auto* screen = f.findChild<staff::TSecurityForm*>();
        EXPECT_EQ(screen != nullptr && screen->isVisible(), c.opens) << c.what;
        if (screen)
            screen->close();
        if (c.opens) {
            EXPECT_TRUE(prompts->shown.empty()) << c.what;
        } else {
            EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "Needs access level 1: System Administrator - access to "
                                                                            "all facilities. Including set up."}))
                << c.what;
        }
    }
    staff::setSignedInUser(std::nullopt);
}

TEST_F(Pickers, AButtonToAnotherSubsystemsScreenIsOffWhileItsDoorIsShutWhateverTheModesEnable)
{
    using Form = bookings::TVRPOSBookingsForm;
    struct Buttons {
        std::vector<QAbstractButton*> browsing;  // used while browsing
        std::vector<QAbstractButton*> adding;    // on the entry panel
    };
    struct Case {
        const char* door;
        bt::DoorShut (*shut)();
        std::function<Buttons(Form&)> buttons;
    };
    const std::vector<Case> cases = {
        {"services::ServicePick", bt::shutDoor<services::ServicePick>,
         [](Form& f) { return Buttons{{f.reasonSearchPicker}, {f.entryPanel->reasonPicker}}; }},
        {"customers::CustomerPick", bt::shutDoor<customers::CustomerPick>,
         [](Form& f) { return Buttons{{}, {f.entryPanel->customerPicker}}; }},
        {"customers::NewCustomerScreenRequest", bt::shutDoor<customers::NewCustomerScreenRequest>,
         [](Form& f) { return Buttons{{}, {f.entryPanel->newCustomer}}; }},
        {"customers::CustomerScreenRequest", bt::shutDoor<customers::CustomerScreenRequest>,
         [](Form& f) { return Buttons{{f.customersButton}, {}}; }},
        {"staff::StaffPick", bt::shutDoor<staff::StaffPick>,
         [](Form& f) { return Buttons{{f.staffSearchPicker}, {f.entryPanel->staffPicker}}; }},
        {"staff::SecurityScreenRequest", bt::shutDoor<staff::SecurityScreenRequest>,
         [](Form& f) { return Buttons{{f.staffProfilesButton}, {}}; }},
        {"services::ServicesScreenRequest", bt::shutDoor<services::ServicesScreenRequest>,
         [](Form& f) { return Buttons{{f.reasonsButton}, {}}; }},
        {"services::ServiceMenuScreenRequest", bt::shutDoor<services::ServiceMenuScreenRequest>,
         [](Form& f) { return Buttons{{f.reasonItemsButton}, {}}; }},
        {"email::EmailScreenRequest", bt::shutDoor<email::EmailScreenRequest>,
         [](Form& f) { return Buttons{{f.staffReminderButton, f.emailReminderButton}, {}}; }},
    };
    // Each button on while browsing, or adding, as its mode enables it.
    auto expectEnabled = [](Form& f, const Buttons& buttons, bool enabled, const char* door) {
        for (QAbstractButton* button : buttons.browsing)
            EXPECT_EQ(button->isEnabled(), enabled) << door << " while browsing: " << button->text().toStdString();
        f.newBookingButton->click();
        for (QAbstractButton* button : buttons.adding)
            EXPECT_EQ(button->isEnabled(), enabled) << door << " while adding: " << button->text().toStdString();
        f.entryPanel->cancel->click();
        for (QAbstractButton* button : buttons.browsing)
            EXPECT_EQ(button->isEnabled(), enabled) << door << " browsing again: " << button->text().toStdString();
    };
    for (const auto& c : cases) {
        {
            const bt::DoorShut shut = c.shut();
            auto& f = open();
            expectEnabled(f, c.buttons(f), false, c.door);
            // A click reaches nothing.
            for (QAbstractButton* button : c.buttons(f).browsing)
                button->click();
            EXPECT_EQ(f.findChild<QDialog*>(), nullptr) << c.door;
            form.reset();
        }
        auto& f = open();
        expectEnabled(f, c.buttons(f), true, c.door);
        form.reset();
    }
}
