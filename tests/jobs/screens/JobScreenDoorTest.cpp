// The customer screen's "Jobs F7" opens the job screen on the selected customer once the job side
// has offered it, and not before.

#include "customers/screens/TCustomerForm.h"
#include "jobs/screens/JobDoors.h"
#include "jobs/screens/TQELJobsForm.h"

#include "data/DemoFolder.h"
#include "support/Doors.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class JobScreenDoorTest : public ::testing::Test {
protected:
    JobScreenDoorTest() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }

    std::unique_ptr<customers::TCustomerForm> openCustomers()
    {
        auto screen = std::make_unique<customers::TCustomerForm>(QString::fromStdString((folder / "data").string()),
                                                                 QString::fromStdString((folder / "x.ini").string()));
        screen->iCoyCode = 1;
        screen->show();
        screen->FormActivate();
        return screen;
    }
    static void select(customers::TCustomerForm& screen, const QString& code)
    {
        for (int row = 0; row < screen.grid->model()->rowCount(); ++row)
            if (screen.grid->model()->index(row, 0).data().toString().trimmed() == code)
                screen.grid->setCurrentIndex(screen.grid->model()->index(row, 0));
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    // The door shut until the job side opens it, and as it was again after the test.
    bt::ShutDoor<jobs::JobScreenRequest> noJobSide;
};

TEST_F(JobScreenDoorTest, JobsOpensTheJobScreenOnTheSelectedCustomerByButtonOrF7)
{
    auto shut = openCustomers();
    EXPECT_TRUE(shut->jobsButton->isVisible());
    EXPECT_FALSE(shut->jobsButton->isEnabled()) << "no job side offered";
    shut->reject();

    ui::setDoor<jobs::JobScreenRequest>(jobs::openJobScreen);
    for (const bool byKey : {false, true}) {
        auto screen = openCustomers();
        const QString code = byKey ? QStringLiteral("CHEN") : QStringLiteral("NGATA");
        select(*screen, code);
        if (byKey)
            QTest::keyClick(screen->grid, Qt::Key_F7);
        else
            screen->jobsButton->click();
        auto* jobScreen = dynamic_cast<jobs::TQELJobsForm*>(screen->openedScreen());
        ASSERT_TRUE(jobScreen && jobScreen->isVisible()) << code.toStdString();
        jobScreen->FormActivate();
        EXPECT_TRUE(jobScreen->bFromClient);
        EXPECT_EQ(jobScreen->customerCode->text(), code);
        EXPECT_EQ(jobScreen->bCustClosed, byKey) << "CHEN is closed";
        EXPECT_FALSE(jobScreen->customerPicker->isEnabled()) << "opened from a customer";
        jobScreen->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screen->reject();
    }
}

}  // namespace
