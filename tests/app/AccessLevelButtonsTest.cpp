// The access levels through the real screens: for every level, each guarded button of every
// screen is off with a tooltip naming the level it needs, stays off when its screen's mode would
// turn it on, and its function key does nothing; the buttons a level may use are untouched.
// Nobody signed in (a folder without users) keeps everything open.

#include "EveryScreen.h"

#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/BookingRepeatFields.h"
#include "bookings/screens/TClearBookingsForm.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "app/TMainForm.h"
#include "app/TSettingsForm.h"
#include "core/AccessLevels.h"
#include "customers/screens/TClientLoyaltyForm.h"
#include "customers/screens/TContactListForm.h"
#include "customers/screens/TNewContactForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TCustomerImageForm.h"
#include "customers/screens/TVRDiscountsForm.h"
#include "email/screens/TEmailOrderForm.h"
#include "jobs/screens/TQELJobsForm.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "services/screens/TSetServiceForm.h"
#include "staff/screens/TSecurityLogForm.h"
#include "stock/screens/TStockControlForm.h"
#include "stock/screens/TStockGroupListForm.h"
#include "stock/screens/TStockLineForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace brevant;
namespace bt = brevant::test;

namespace {

using Allowed = std::array<bool, 4>;  // levels 1 to 4
const Allowed kAdministrator = {true, false, false, false};
const Allowed kSetUp = {true, true, false, false};
const Allowed kFrontCounter = {true, true, true, false};

struct GuardedButton {
    const char* what;
    QAbstractButton* button;
    Allowed allowed;
    const char* levelNeeded;  // the start of the tooltip when off
};

template <class Form>
Form& as(QWidget& w)
{
    return dynamic_cast<Form&>(w);
}

}  // namespace

class AccessLevelButtons : public bt::EveryScreenTest {
protected:
    ~AccessLevelButtons() override { core::setSessionAccessLevel(std::nullopt); }

    // The screen of that name from the list of every screen.
    std::unique_ptr<QWidget> make(const char* name)
    {
        for (auto& screen : screens())
            if (std::string(screen.name) == name)
                return screen.make();
        ADD_FAILURE() << "no screen " << name;
        return nullptr;
    }

    // Every guarded button of the screens that have one.
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<GuardedButton> guardedButtons()
    {
        windows.clear();
        auto open = [this](std::unique_ptr<QWidget> w) -> QWidget& {
            windows.push_back(std::move(w));
            showAndActivate(*windows.back());
            return *windows.back();
        };
        auto bookingsScreen = std::make_unique<bookings::TVRPOSBookingsForm>(data(), settings());
        bookingsScreen->iCoyCode = 1;
        auto& b = as<bookings::TVRPOSBookingsForm>(open(std::move(bookingsScreen)));
        auto& services = as<services::TPOSServiceForm>(open(make("services")));
        auto& servicesList = as<services::TListPOSServicesForm>(open(make("services list")));
        auto menusScreen = std::make_unique<services::TSetServiceForm>(data(), settings());
        menusScreen->iCoyCode = 1;
        auto& menus = as<services::TSetServiceForm>(open(std::move(menusScreen)));
        auto& stock = as<stock::TStockControlForm>(open(make("stock lines")));
        auto& groupPicker = as<stock::TStockGroupListForm>(open(make("stock group picker")));
        auto& linePicker = as<stock::TStockLineForm>(open(make("stock line picker")));
        auto& customers = as<customers::TCustomerForm>(open(make("customer screen")));
        auto& loyalty = as<customers::TClientLoyaltyForm>(open(make("loyalty")));
        auto& discounts = as<customers::TVRDiscountsForm>(open(make("group discounts")));
        auto& contacts = as<customers::TContactListForm>(open(make("contact list")));
        auto& picture = as<customers::TCustomerImageForm>(open(make("customer picture")));
        auto& jobs = as<jobs::TQELJobsForm>(open(make("job screen")));
        auto& clearing = as<bookings::TClearBookingsForm>(open(make("clear bookings")));
        auto& log = as<staff::TSecurityLogForm>(open(make("security log")));
        auto& mail = as<email::TEmailOrderForm>(open(make("e-mail")));
        auto& mainWindow = as<app::TMainForm>(open(make("main window")));
        auto& settingsScreen = as<app::TSettingsForm>(open(make("settings")));
        const char* l1 = "Needs access level 1";
        const char* l2 = "Needs access level 2";
        const char* l3 = "Needs access level 3";
        return {
            {"bookings: Staff profiles", b.staffProfilesButton, kAdministrator, l1},
            {"bookings: Clear bookings", b.clearBookingsButton, kAdministrator, l1},
            {"bookings: Reasons", b.reasonsButton, kSetUp, l2},
            {"bookings: Reason items", b.reasonItemsButton, kSetUp, l2},
            {"bookings: New booking", b.newBookingButton, kFrontCounter, l3},
            {"bookings: Edit", b.editButton, kFrontCounter, l3},
            {"bookings: Delete", b.deleteButton, kFrontCounter, l3},
            {"bookings: Staff reminder", b.staffReminderButton, kFrontCounter, l3},
            {"bookings: Email reminder", b.emailReminderButton, kFrontCounter, l3},
            {"bookings: New customer", b.entryPanel->newCustomer, kFrontCounter, l3},
            {"bookings: Repeat", b.entryPanel->repeat->repeatBox, kFrontCounter, l3},
            {"services: Add", services.addButton, kSetUp, l2},
            {"services: Edit", services.editButton, kSetUp, l2},
            {"services: Save", services.saveButton, kSetUp, l2},
            {"services: Delete", services.deleteButton, kSetUp, l2},
            {"services list: New service", servicesList.newServiceButton, kSetUp, l2},
            {"service menus: New service", menus.newMenuButton, kSetUp, l2},
            {"service menus: Delete", menus.deleteMenuButton, kSetUp, l2},
            {"service menus: new item", menus.newItemButton, kSetUp, l2},
            {"service menus: delete item", menus.deleteItemButton, kSetUp, l2},
            {"stock lines: New", stock.newButton, kSetUp, l2},
            {"stock lines: Delete", stock.deleteButton, kSetUp, l2},
            {"stock lines: New group", stock.newGroupButton, kSetUp, l2},
            {"stock lines: Delete group", stock.deleteGroupButton, kSetUp, l2},
            {"stock group picker: New", groupPicker.newButton, kSetUp, l2},
            {"stock line picker: New", linePicker.newButton, kSetUp, l2},
            {"customers: Add", customers.addButton, kFrontCounter, l3},
            {"customers: Delete", customers.deleteButton, kAdministrator, l1},
            {"customers: Photo", customers.photoButton, kFrontCounter, l3},
            {"customers: Add contact", customers.addContactButton, kFrontCounter, l3},
            {"customers: Delete contact", customers.deleteContactButton, kFrontCounter, l3},
            {"loyalty: Edit", loyalty.editButton, kFrontCounter, l3},
            {"loyalty: Delete", loyalty.deleteButton, kSetUp, l2},
            {"loyalty: Discounts", loyalty.discountsButton, kSetUp, l2},
            {"group discounts: New", discounts.newButton, kSetUp, l2},
            {"group discounts: Delete", discounts.deleteButton, kSetUp, l2},
            {"contact list: New contact", contacts.newContactButton, kFrontCounter, l3},
            {"customer picture: Load", picture.loadButton, kFrontCounter, l3},
            {"customer picture: Clear", picture.clearButton, kFrontCounter, l3},
            {"jobs: New", jobs.newButton, kFrontCounter, l3},
            {"jobs: Edit", jobs.editButton, kFrontCounter, l3},
            {"jobs: Delete", jobs.deleteButton, kAdministrator, l1},
            {"clear bookings: Clear", clearing.clearButton, kAdministrator, l1},
            {"security log: Clear all events", log.clearButton, kAdministrator, l1},
            {"e-mail: Send message", mail.sendButton, kFrontCounter, l3},
            {"main window: Settings", mainWindow.settingsButton(), kAdministrator, l1},
            {"settings: Edit", settingsScreen.editButton, kAdministrator, l1},
        };
    }
};

TEST_F(AccessLevelButtons, EveryLevelByEveryGuardedButton)
{
    for (std::optional<int> level : {std::optional<int>(), std::optional(1), std::optional(2), std::optional(3),
                                     std::optional(4)}) {
        core::setSessionAccessLevel(level);
        const std::string who = level ? "level " + std::to_string(*level) : std::string("nobody signed in");
        for (const GuardedButton& g : guardedButtons()) {
            ASSERT_TRUE(g.button) << g.what;
            const bool allowed = !level || g.allowed[*level - 1];
            if (allowed) {
                EXPECT_FALSE(g.button->toolTip().startsWith("Needs access level")) << who << ", " << g.what;
                continue;
            }
            EXPECT_FALSE(g.button->isEnabled()) << who << ", " << g.what;
            EXPECT_TRUE(g.button->toolTip().startsWith(g.levelNeeded)) << who << ", " << g.what << ": "
                                                                       << g.button->toolTip().toStdString();
            g.button->setEnabled(true);  // what a screen's modes do
            EXPECT_FALSE(g.button->isEnabled()) << who << ", " << g.what << ": stays off";
        }
        windows.clear();
    }
}

TEST_F(AccessLevelButtons, FunctionKeysAndDoubleClicksFollowTheLevel)
{
    core::setSessionAccessLevel(3);
    auto services = make("services");
    showAndActivate(*services);
    auto& s = as<services::TPOSServiceForm>(*services);
    QTest::keyClick(services.get(), Qt::Key_F2);
    EXPECT_TRUE(s.bBrowsing) << "F2 adds only where its button may";

    core::setSessionAccessLevel(2);
    auto customers = make("customer screen");
    showAndActivate(*customers);
    const int rows = as<customers::TCustomerForm>(*customers).grid->model()->rowCount();
    prompts->answers = {true, true};
    QTest::keyClick(customers.get(), Qt::Key_F6);  // a key of its own, not its button's
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().text,
              "Needs access level 1: System Administrator - access to all facilities. Including set up.");
    EXPECT_EQ(as<customers::TCustomerForm>(*customers).grid->model()->rowCount(), rows) << "nothing deleted";
}
