// Every screen fits the smallest screen the program runs on (the tests' screen, 1366 x 768) and
// is usable there: no window larger than the screen's available area, no control running into
// another, and the bookings screen keeps its size and placement through every mode.

#include "bookings/BookingEntryPanel.h"
#include "bookings/TBookingNotesForm.h"
#include "bookings/TBookingsReminderForm.h"
#include "bookings/TClearBookingsForm.h"
#include "bookings/TVRPOSBookingsForm.h"
#include "customers/TClientListForm.h"
#include "data/DemoFolder.h"
#include "email/TEmailOrderForm.h"
#include "engine/SqlDatabase.h"
#include "services/TListPOSServicesForm.h"
#include "services/TPOSServiceForm.h"
#include "staff/TSecurityForm.h"
#include "staff/TSecurityLogForm.h"
#include "staff/TSignInForm.h"
#include "staff/TStaffDetailsForm.h"
#include "staff/TStaffListForm.h"
#include "app/TMainForm.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"
#include "core/Clock.h"
#include "core/IniFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

// The controls a user reads or works, without the inner parts of composite ones.
std::vector<QWidget*> controlsOf(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() == 0 || w->height() == 0)
            continue;
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            inner = inner || qobject_cast<QCalendarWidget*>(p) || qobject_cast<QAbstractItemView*>(p) ||
                    qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
                    qobject_cast<QAbstractScrollArea*>(p);
        if (inner)
            continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QCalendarWidget*>(w) || qobject_cast<QAbstractItemView*>(w))
            controls.push_back(w);
    }
    return controls;
}

std::string describe(const QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    return std::string(w->metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

// Checks that the window lies within the screen's available area and that no two controls
// overlap.
void expectFitsAndNothingOverlaps(QWidget& window, const std::string& what)
{
    QApplication::processEvents();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), available.width()) << what;
    EXPECT_LE(window.frameGeometry().height(), available.height()) << what;
    EXPECT_LE(window.minimumSize().width(), available.width()) << what;
    EXPECT_LE(window.minimumSize().height(), available.height()) << what;
    EXPECT_TRUE(available.intersects(window.frameGeometry())) << what;
    const auto controls = controlsOf(window);
    EXPECT_GE(controls.size(), 2u) << what;
    for (size_t i = 0; i < controls.size(); ++i) {
        const QRect a(controls[i]->mapTo(&window, QPoint(0, 0)), controls[i]->size());
        EXPECT_TRUE(window.rect().contains(a)) << what << ": " << describe(controls[i]) << " lies outside the window";
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                continue;
            const QRect b(controls[j]->mapTo(&window, QPoint(0, 0)), controls[j]->size());
            EXPECT_FALSE(a.intersects(b)) << what << ": " << describe(controls[i]) << " overlaps " << describe(controls[j]);
        }
    }
}

void showAndActivate(QWidget& window)
{
    window.show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    QApplication::processEvents();
}

class ScreensFit : public ::testing::Test {
protected:
    ScreensFit()
    {
        core::setNow(QDateTime(QDate(2026, 12, 16), QTime(10, 30)));
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    }
    ~ScreensFit() override { core::setNow(QDateTime()); }
    QString data() const { return QString::fromStdString((folder / "data").string()); }
    QString settings() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
};

}  // namespace

TEST_F(ScreensFit, EveryScreenFitsAndNoControlRunsIntoAnother)
{
    struct Screen {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    engine::SqlDatabase database((folder / "data").string());
    auto staffRow = engine::Table::open(folder / "data", "VRSTAFF");
    ASSERT_TRUE(staffRow->first());
    const std::vector<Screen> screens = {
        {"main window", [&] { return std::make_unique<app::TMainForm>(data(), true); }},
        {"sign-in", [&] { return std::make_unique<staff::TSignInForm>(database); }},
        {"services", [&] {
             auto s = std::make_unique<services::TPOSServiceForm>(data(), settings());
             s->iCoyCode = 1;
             return s;
         }},
        {"services list", [&] {
             auto s = std::make_unique<services::TListPOSServicesForm>(data(), settings());
             s->iCoyCode = 1;
             return s;
         }},
        {"customer list", [&] {
             auto s = std::make_unique<customers::TClientListForm>(data(), settings());
             s->iCoyCode = 1;
             return s;
         }},
        {"security", [&] { return std::make_unique<staff::TSecurityForm>(data(), settings()); }},
        {"security log", [&] { return std::make_unique<staff::TSecurityLogForm>(data()); }},
        {"staff list", [&] { return std::make_unique<staff::TStaffListForm>(data(), settings()); }},
        {"staff details", [&] { return std::make_unique<staff::TStaffDetailsForm>(*staffRow, settings()); }},
        {"e-mail", [&] {
             auto s = std::make_unique<email::TEmailOrderForm>(data(), settings());
             s->iCoyCode = 1;
             return s;
         }},
        {"clear bookings", [&] {
             auto s = std::make_unique<bookings::TClearBookingsForm>(data(), settings());
             s->iCoyCode = 1;
             return s;
         }},
        {"reminder", [&] {
             return std::make_unique<bookings::TBookingsReminderForm>(
                 QStringLiteral("Mrs Jones Cut and colour, and a very long note that goes on and on to test wrapping"),
                 nullptr);
         }},
    };
    for (const auto& s : screens) {
        auto window = s.make();
        showAndActivate(*window);
        expectFitsAndNothingOverlaps(*window, s.name);
        window->hide();
    }
}

TEST_F(ScreensFit, TheBookingsScreenKeepsItsSizeAndPlacementThroughEveryMode)
{
    // A placement the user chose on this screen, and one kept from a larger screen.
    struct Case {
        const char* what;
        QRect stored;
        QRect expected;  // the window's inside; empty when it is left to the window system
        bool fillsTheScreen = false;
    };
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const Case cases[] = {
        {"design placement", QRect(), QRect()},
        {"chosen on this screen", QRect(10, 20, 1340, 700), QRect(10, 20, 1340, 700)},
        {"kept from a larger screen", QRect(0, 0, 1685, 1000), QRect(), true},
        {"on a screen that is gone", QRect(2000, 1200, 1200, 700), QRect()},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(folder / "ZRNCash.ini");
        if (c.stored.isValid()) {
            core::IniFile ini(settings());
            ini.setValue("VRPOSBookingsForm", "Left", QString::number(c.stored.left()));
            ini.setValue("VRPOSBookingsForm", "Top", QString::number(c.stored.top()));
            ini.setValue("VRPOSBookingsForm", "Width", QString::number(c.stored.width()));
            ini.setValue("VRPOSBookingsForm", "Height", QString::number(c.stored.height()));
            ini.save();
        }
        bookings::TVRPOSBookingsForm form(data(), settings());
        form.iCoyCode = 1;
        showAndActivate(form);
        const QRect opened = form.geometry();
        if (c.expected.isValid())
            EXPECT_EQ(opened, c.expected) << c.what;
        EXPECT_TRUE(available.contains(form.frameGeometry())) << c.what;
        if (c.fillsTheScreen)
            EXPECT_EQ(form.frameGeometry().size(), available.size()) << c.what;
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", browsing");

        form.newBookingButton->click();
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", adding");
        EXPECT_EQ(form.geometry(), opened) << c.what << ", adding";
        form.entryPanel->reminder->click();
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", adding with a reminder");
        EXPECT_EQ(form.geometry(), opened) << c.what << ", adding with a reminder";
        form.entryPanel->cancel->click();
        form.editButton->click();
        ASSERT_TRUE(form.bEditing);
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", editing");
        EXPECT_EQ(form.geometry(), opened) << c.what << ", editing";
        form.entryPanel->cancel->click();
        EXPECT_EQ(form.geometry(), opened) << c.what << ", browsing again";
        form.close();
    }
}
