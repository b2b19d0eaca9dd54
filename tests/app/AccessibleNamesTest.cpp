// A screen reader finds every entry field, tick box, date picker and list of every screen by
// what the screen shows for it: walked through Qt's accessibility interface, as one would.

#include "EveryScreen.h"
#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/BookingRepeatFields.h"
#include "bookings/screens/TVRPOSBookingsForm.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace brevant;
namespace bt = brevant::test;

namespace {

// The names of the fields and lists in a window's accessible tree, by the widget they belong to.
void collectNames(QAccessibleInterface* node, std::map<QObject*, QString>& names, int depth = 0)
{
    if (!node || depth > 40)
        return;
    // On this platform a drop-down list's interface gives its current entry as its name and
    // leaves the caption to the name it carries.
    if (QObject* object = node->object()) {
        auto* widget = qobject_cast<QWidget*>(object);
        const bool dropDown = node->role() == QAccessible::ComboBox && widget;
        names.emplace(object, dropDown ? widget->accessibleName() : node->text(QAccessible::Name));
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names, depth + 1);
}

bool isField(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QCalendarWidget*>(w);
}

// Every visible field of the window is in its accessible tree with a name; returns the names of
// everything in the tree.
std::set<QString> expectEveryFieldNamed(QWidget& window, const std::string& what)
{
    std::map<QObject*, QString> names;
    collectNames(QAccessible::queryAccessibleInterface(&window), names);
    std::set<QString> found;
    for (const auto& [object, name] : names)
        found.insert(name);
    for (QWidget* control : bt::EveryScreenTest::controlsOf(window)) {
        if (!isField(control))
            continue;
        const auto named = names.find(control);
        if (named == names.end()) {
            ADD_FAILURE() << what << ": a " << control->metaObject()->className() << " is not in the accessible tree";
            continue;
        }
        EXPECT_FALSE(named->second.trimmed().isEmpty())
            << what << ": a " << control->metaObject()->className() << " has no name";
    }
    return found;
}

using AccessibleNames = bt::EveryScreenTest;

}  // namespace

TEST_F(AccessibleNames, EveryFieldAndListOfEveryScreenIsNamedByItsCaption)
{
    const std::map<std::string, std::vector<QString>> expected = {
        {"sign-in", {"Staff id", "Password"}},
        {"services", {"Code", "Description", "Services"}},
        {"services list", {"Services"}},
        {"customer list", {"Last, or company, name", "First name", "Postal address", "Phone number", "Customers"}},
        {"customer screen", {"Customers", "Code", "Last/company Name", "Contacts of the customer"}},
        {"customer editor, adding", {"Last, or company, name"}},
        {"settings", {"Data folder", "Mail servers", "Certificate authority file", "Report printer", "Label printer",
                      "Password codes", "Send to", "From", "User name", "Password"}},
        {"contact editor", {"Code", "First Name and initials", "Last", "Role", "Physical Address",
                            "Physical Address, second line", "Postal Address", "Post Code", "Phone", "Mobile",
                            "E-Mail", "Reminder date", "Notes"}},
        {"new contact", {"Code", "Last", "Postal Address, third line", "Reminder date", "Notes"}},
        {"contact list", {"Search by last, or company, name", "Search by postal address", "Contacts"}},
        {"picture file picker", {"Drive", "Folders", "Picture files", "File to Import is"}},
        {"security", {"First Name", "Last Name", "Staff id no", "Set discount limit (0 is no limit)", "Active Password"}},
        {"security log", {"Security events"}},
        {"staff list", {"Search for last name", "Staff"}},
        {"staff details", {"Position", "Address", "Postal zone", "Phone", "Email", "Mobile", "Birthday", "Start",
                           "Employment type", "Active", "Hours between", "and", "Days on"}},
        {"job list", {"Search Customer Code", "Search Last Name", "Search bar code", "Jobs"}},
        {"job screen", {"Code", "Bar code", "Description", "Registration No.", "Work bay", "Standard service",
                        "Staff member", "Checked by", "Test by", "Contact", "Job type", "Delivery address",
                        "Planned start", "Planned finish", "Fixed price", "Notes"}},
        {"work types", {"Work types"}},
        {"employees", {"Employees and vehicles"}},
        {"e-mail", {"Password", "Your user name", "Subject", "Message", "Attachments"}},
        {"clear bookings", {"Clear bookings up to (and including)"}},
    };
    for (const auto& s : screens()) {
        auto window = s.make();
        showAndActivate(*window);
        const auto found = expectEveryFieldNamed(*window, s.name);
        if (const auto wanted = expected.find(s.name); wanted != expected.end()) {
            for (const QString& name : wanted->second)
                EXPECT_TRUE(found.count(name)) << s.name << ": nothing is named \"" << name.toStdString() << "\"";
        }
        window->hide();
    }
}

TEST_F(AccessibleNames, TheBookingsScreensFieldsAreNamedInEveryMode)
{
    bookings::TVRPOSBookingsForm form(data(), settings());
    form.iCoyCode = 1;
    showAndActivate(form);
    auto browsing = expectEveryFieldNamed(form, "browsing");
    for (const char* name : {"Bookings of the day", "Select the booking date", "Search by name", "List by reason",
                             "List by staff id"})
        EXPECT_TRUE(browsing.count(name)) << "browsing: nothing is named \"" << name << "\"";

    form.newBookingButton->click();
    form.entryPanel->reminder->click();
    form.entryPanel->repeat->repeatBox->click();
    auto adding = expectEveryFieldNamed(form, "adding");
    for (const char* name : {"Reason (optional)", "Reg. Customer", "Name", "Time (24hr)", "Date", "Notes",
                             "Staff member id", "Arrange reminder", "Send reminder", "Time (24 hr)", "Repeat", "Every",
                             "Days, weeks or months", "Until", "Times"})
        EXPECT_TRUE(adding.count(name)) << "adding: nothing is named \"" << name << "\"";
    form.entryPanel->cancel->click();
}
