// Every screen fits the smallest screen the program runs on (the tests' screen, 1366 x 768) and
// is usable there: no window larger than the screen's available area, no control running into
// another, and the bookings screen keeps its size and placement through every mode.

#include "EveryScreen.h"
#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/BookingRepeatFields.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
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
    const auto controls = bt::EveryScreenTest::controlsOf(window);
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

using ScreensFit = bt::EveryScreenTest;

}  // namespace

TEST_F(ScreensFit, EveryScreenFitsAndNoControlRunsIntoAnother)
{
    for (const auto& s : screens()) {
        auto window = s.make();
        bt::EveryScreenTest::showAndActivate(*window);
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
        bt::EveryScreenTest::showAndActivate(form);
        const QRect opened = form.geometry();
        if (c.expected.isValid()) {
            EXPECT_EQ(opened, c.expected) << c.what;
        }
        EXPECT_TRUE(available.contains(form.frameGeometry())) << c.what;
        if (c.fillsTheScreen) {
            EXPECT_EQ(form.frameGeometry().size(), available.size()) << c.what;
        }
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", browsing");

        form.newBookingButton->click();
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", adding");
        EXPECT_EQ(form.geometry(), opened) << c.what << ", adding";
        form.entryPanel->reminder->click();
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", adding with a reminder");
        EXPECT_EQ(form.geometry(), opened) << c.what << ", adding with a reminder";
        form.entryPanel->repeat->repeatBox->click();
        expectFitsAndNothingOverlaps(form, std::string(c.what) + ", adding a repeat");
        EXPECT_EQ(form.geometry(), opened) << c.what << ", adding a repeat";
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
