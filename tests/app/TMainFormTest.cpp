// The main window through its real widgets: the company comes from the first control record
// in physical order, every time the window becomes active.

#include "app/TMainForm.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "data/DemoFolder.h"
#include "data/TableDefinition.h"
#include "engine/Table.h"
#include "support/FixedClock.h"
#include "support/PromptRecorder.h"
#include "support/ReadmePictures.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;

namespace {

// A data folder whose control table holds the given company codes, in this physical order.
void makeControlTable(const bt::TempFolder& folder, std::initializer_list<int> companies)
{
    for (const auto& table : data::allTableDefinitions())
        if (table.name == "QMCNTRL")
            data::createDefinedTable(folder.path(), table);
    auto control = engine::Table::open(folder.path(), "QMCNTRL");
    for (int coy : companies) {
        control->insert();
        control->setValue("COYCODE", engine::Value(coy));
        control->post();
    }
}

// The bookings screen the main window opened, if it is open.
bookings::TVRPOSBookingsForm* bookingsScreenOf(const QWidget& mainWindow)
{
    for (QObject* child : mainWindow.children())
        if (auto* screen = dynamic_cast<bookings::TVRPOSBookingsForm*>(child))
            return screen;
    return nullptr;
}

// Another program empties the control table.
void removeEveryCompany(const bt::TempFolder& folder)
{
    auto control = engine::Table::open(folder.path(), "QMCNTRL");
    while (control->first())
        control->remove();
}

void activate(QWidget& window)
{
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &event);
}

// The main window shown and activated on a demo data folder of its own; the bookings screen
// opens on today, the demo's day, whatever the machine's date.
struct DemoMainWindow {
    DemoMainWindow()
    {
        data::createDemoFolder(folder / "demo-data", engine::Date{2026, 12, 16});
        form = std::make_unique<app::TMainForm>(QString::fromStdString((folder / "demo-data").string()), true);
        form->settingsFile = QString::fromStdString((folder / "ZRNCash.ini").string());
        form->show();
        activate(*form);
    }

    bt::FixedClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 30))};
    bt::TempFolder folder;
    std::unique_ptr<app::TMainForm> form;
};

}  // namespace

TEST(TMainForm, ShowsItsCaptionButtonsAndTheFolderItWorksOn)
{
    bt::TempFolder folder;
    makeControlTable(folder, {1});
    app::TMainForm form(QString::fromStdString(folder.path().string()), true);
    EXPECT_EQ(form.windowTitle(), "Brevant Bookings module");
    EXPECT_EQ(form.openBookingsButton()->text(), "Open bookings");
    EXPECT_EQ(form.closeButton()->text(), "Close");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.statusLabel()->text().contains("Demo data"));
}

TEST(TMainForm, AnEmptyControlTableDisablesOpenBookingsWithoutAMessage)
{
    bt::ScopedPromptRecorder prompts;
    bt::TempFolder folder;
    makeControlTable(folder, {});
    app::TMainForm form(QString::fromStdString(folder.path().string()), false);
    activate(form);
    EXPECT_FALSE(form.openBookingsButton()->isEnabled());
    EXPECT_TRUE(form.closeButton()->isEnabled());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST(TMainForm, TheFirstControlRecordInPhysicalOrderIsTheCompanyEachTimeTheWindowIsActivated)
{
    bt::ScopedPromptRecorder prompts;
    bt::TempFolder folder;
    makeControlTable(folder, {7, 2, 5});
    app::TMainForm form(QString::fromStdString(folder.path().string()), false);
    activate(form);
    EXPECT_TRUE(form.openBookingsButton()->isEnabled());
    EXPECT_EQ(form.iCoyCode, 7);

    // Another program removes the first company while the window is in the background.
    {
        auto control = engine::Table::open(folder.path(), "QMCNTRL");
        ASSERT_TRUE(control->first());
        control->remove();
    }
    activate(form);
    EXPECT_EQ(form.iCoyCode, 2);

    // All of them gone: the button is disabled again.
    removeEveryCompany(folder);
    activate(form);
    EXPECT_FALSE(form.openBookingsButton()->isEnabled());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST(TMainForm, AMissingControlTableIsReportedWithTheEnginesMessage)
{
    bt::ScopedPromptRecorder prompts;
    bt::TempFolder folder;
    app::TMainForm form(QString::fromStdString(folder.path().string()), false);
    activate(form);
    EXPECT_FALSE(form.openBookingsButton()->isEnabled());
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("QMCntrl.DBF"), std::string::npos) << prompts->shown[0].text;

    // The message box activates the window again when it closes: the same failure is not shown
    // over and over.
    form.show();
    activate(form);
    EXPECT_EQ(prompts->shown.size(), 1u);
    EXPECT_FALSE(form.openBookingsButton()->isEnabled());
}

TEST(TMainForm, CloseClosesTheWindow)
{
    bt::TempFolder folder;
    makeControlTable(folder, {1});
    app::TMainForm form(QString::fromStdString(folder.path().string()), false);
    form.show();
    activate(form);
    form.closeButton()->click();
    EXPECT_FALSE(form.isVisible());
}

TEST(TMainForm, OpenBookingsShowsTheBookingsScreenForTheCompanyUntilItCloses)
{
    bt::ScopedPromptRecorder prompts;
    DemoMainWindow demo;
    app::TMainForm& form = *demo.form;
    form.openBookingsButton()->click();

    QPointer<bookings::TVRPOSBookingsForm> screen = bookingsScreenOf(form);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->iCoyCode, form.iCoyCode);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->windowModality(), Qt::ApplicationModal);
    activate(*screen);
    EXPECT_TRUE(screen->bTablesOpen);
    EXPECT_GT(screen->grid->model()->rowCount(), 0);

    screen->backButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen) << "destroyed when it closes";
    EXPECT_FALSE(bookingsScreenOf(form));
    activate(form);
    EXPECT_TRUE(form.openBookingsButton()->isEnabled());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST(TMainForm, AWindowShownButNeverActivatedStillOpensBookingsForTheFirstCompany)
{
    // No window manager, or another window took the focus: the window is shown but never
    // becomes the active window.
    bt::ScopedPromptRecorder prompts;
    // The screen opens on today: the demo's day, whatever the machine's date.
    bt::FixedClock clock(QDateTime(QDate(2026, 12, 16), QTime(10, 30)));
    bt::TempFolder folder;
    data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    app::TMainForm form(QString::fromStdString((folder / "data").string()), true);
    form.settingsFile = QString::fromStdString((folder / "ZRNCash.ini").string());
    form.show();
    EXPECT_EQ(form.iCoyCode, 1);
    ASSERT_TRUE(form.openBookingsButton()->isEnabled());
    form.openBookingsButton()->click();

    QPointer<bookings::TVRPOSBookingsForm> screen = bookingsScreenOf(form);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->iCoyCode, 1);
    screen->FormActivate();
    EXPECT_TRUE(screen->bTablesOpen);
    EXPECT_GT(screen->grid->model()->rowCount(), 0);
    screen->backButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST(TMainForm, OpenBookingsReadsTheCompanyAgainAndOpensNothingWithoutOne)
{
    bt::ScopedPromptRecorder prompts;
    bt::TempFolder folder;
    makeControlTable(folder, {7, 2});
    app::TMainForm form(QString::fromStdString(folder.path().string()), false);
    form.settingsFile = QString::fromStdString((folder / "ZRNCash.ini").string());
    form.show();
    EXPECT_EQ(form.iCoyCode, 7);

    // Another program empties the control table while the window waits.
    removeEveryCompany(folder);
    form.openBookingsButton()->click();
    EXPECT_FALSE(bookingsScreenOf(form)) << "no bookings screen without a company";
    EXPECT_FALSE(form.openBookingsButton()->isEnabled());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST(TMainForm, APictureOfTheWindowOnTheDemoDataIsTakenForTheReadme)
{
    bt::ScopedPromptRecorder prompts;
    DemoMainWindow demo;
    EXPECT_TRUE(demo.form->openBookingsButton()->isEnabled());
    bt::keepReadmePicture(demo.form->grab().toImage(), QStringLiteral("main-window.png"));
    EXPECT_TRUE(prompts->shown.empty());
}
