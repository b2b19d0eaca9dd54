// F1 on every screen of the program, pressed as the user presses it (with the focus where the
// screen puts it), opens the program's own help at that screen's page; Escape closes it again.
// No shop help file is set, as on a machine where the program was just installed.

#include "EveryScreen.h"

#include "bookings/screens/TVRPOSBookingsForm.h"
#include "core/HelpFile.h"
#include "core/HelpPages.h"
#include "support/ReadmePictures.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <map>

namespace brevant::test {
namespace {

// The page each screen's help is: written out here screen by screen, as the user would look for it.
const std::map<std::string, QString> kPageOfScreen = {
    {"main window", QStringLiteral("main-window.md")},
    {"settings", QStringLiteral("settings.md")},
    {"sign-in", QStringLiteral("sign-in.md")},
    {"services", QStringLiteral("services.md")},
    {"services list", QStringLiteral("services-list.md")},
    {"service menus", QStringLiteral("service-menus.md")},
    {"stock item service menus", QStringLiteral("service-menus.md")},
    {"customer list", QStringLiteral("customer-search.md")},
    {"customer screen", QStringLiteral("customers-screen.md")},
    {"customer editor, adding", QStringLiteral("customer-editor.md")},
    {"customer editor, viewing", QStringLiteral("customer-editor.md")},
    {"new customer", QStringLiteral("new-customer.md")},
    {"contact editor", QStringLiteral("contact-editor.md")},
    {"new contact", QStringLiteral("new-contact.md")},
    {"contact list", QStringLiteral("contact-list.md")},
    {"loyalty", QStringLiteral("loyalty.md")},
    {"loyalty card list", QStringLiteral("loyalty-cards.md")},
    {"group discounts", QStringLiteral("group-discounts.md")},
    {"customer picture", QStringLiteral("customer-picture.md")},
    {"picture file picker", QStringLiteral("picture-file.md")},
    {"security", QStringLiteral("security.md")},
    {"security log", QStringLiteral("security-log.md")},
    {"staff list", QStringLiteral("staff-list.md")},
    {"staff details", QStringLiteral("staff-details.md")},
    {"job list", QStringLiteral("job-list.md")},
    {"job screen", QStringLiteral("job-screen.md")},
    {"job sheet", QStringLiteral("job-sheet.md")},
    {"work types", QStringLiteral("work-types.md")},
    {"employees", QStringLiteral("employees.md")},
    {"job label", QStringLiteral("job-label.md")},
    {"materials list", QStringLiteral("materials-list.md")},
    {"stock item picture", QStringLiteral("stock-item-picture.md")},
    {"stock lines", QStringLiteral("stock-lines.md")},
    {"stock group picker", QStringLiteral("stock-groups.md")},
    {"stock line picker", QStringLiteral("stock-line-picker.md")},
    {"e-mail", QStringLiteral("email.md")},
    {"clear bookings", QStringLiteral("clear-bookings.md")},
    {"notes viewer", QStringLiteral("booking-notes.md")},
    {"reminder", QStringLiteral("reminders.md")},
};

// The help window on screen: the visible window other than `screen` that shows a page.
QTextBrowser* shownHelp(const QWidget& screen)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &screen && window->isVisible())
            if (auto* page = window->findChild<QTextBrowser*>())
                return page;
    return nullptr;
}

class HelpKey : public EveryScreenTest {
protected:
    HelpKey() { core::setHelpFile(core::kDefaultHelpFile); }

    // Presses F1 where the focus is on `screen`; the page shown there, then Escape on it.
    void expectF1ShowsPage(QWidget& screen, const QString& page)
    {
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == &screen ? focus : &screen, Qt::Key_F1);
        QApplication::processEvents();
        QTextBrowser* help = shownHelp(screen);
        ASSERT_NE(help, nullptr) << "F1 showed no help";
        EXPECT_EQ(help->source().toString().toStdString(), core::helpPageUrl(page).toString().toStdString());
        EXPECT_EQ(help->document()->firstBlock().text().toStdString(), core::helpPageTitle(page).toStdString());
        EXPECT_EQ(help->document()->firstBlock().blockFormat().headingLevel(), 1);
        EXPECT_TRUE(help->window()->windowTitle().contains(core::helpPageTitle(page))) << help->window()->windowTitle().toStdString();
        QTest::keyClick(help, Qt::Key_Escape);
        EXPECT_FALSE(help->window()->isVisible()) << "Escape left the help open";
        EXPECT_TRUE(prompts->shown.empty()) << prompts->shown.front().text;
    }
};

TEST_F(HelpKey, F1OnEveryScreenShowsItsOwnPage)
{
    for (auto& s : screens()) {
        SCOPED_TRACE(s.name);
        const auto page = kPageOfScreen.find(s.name);
        ASSERT_NE(page, kPageOfScreen.end()) << "a screen without its page in this test";
        ASSERT_NE(core::findHelpPage(page->second), nullptr);
        auto window = s.make();
        showAndActivate(*window);
        expectF1ShowsPage(*window, page->second);
        window->hide();
    }
}

TEST_F(HelpKey, F1OnTheBookingsScreenShowsItsPageWhileBrowsingAndWhileEntering)
{
    bookings::TVRPOSBookingsForm form(data(), settings());
    form.iCoyCode = 1;
    showAndActivate(form);
    {
        SCOPED_TRACE("browsing");
        expectF1ShowsPage(form, QStringLiteral("bookings-screen.md"));
    }
    form.newBookingButton->click();
    QApplication::processEvents();
    {
        SCOPED_TRACE("adding");
        expectF1ShowsPage(form, QStringLiteral("bookings-screen.md"));
    }
}

// The help over the bookings screen, as the screen shows them, is the README's picture.
TEST_F(HelpKey, TheHelpOpensBesideTheBookingsScreenWithinTheScreenForTheReadme)
{
    bookings::TVRPOSBookingsForm form(data(), settings());
    form.iCoyCode = 1;
    showAndActivate(form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    QTextBrowser* help = shownHelp(form);
    ASSERT_NE(help, nullptr);
    QWidget* window = help->window();
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->frameGeometry()));
    EXPECT_EQ(window->frameGeometry().right(), available.right()) << "the help stands at the right of the screen";
    EXPECT_GT(window->frameGeometry().left(), form.geometry().left()) << "the bookings screen's left side stays in sight";

    const QImage shot = pictureOfTheScreen({&form, window});
    EXPECT_LE(shot.width(), 1366);
    EXPECT_LE(shot.height(), 768);
    keepReadmePicture(shot, QStringLiteral("help-window.png"));
    QTest::keyClick(help, Qt::Key_Escape);
}

}  // namespace
}  // namespace brevant::test
