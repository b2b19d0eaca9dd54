// The security log screen on a demo folder: the events newest day first, painted money green
// with the selected row blue, "Clear all events" deleting every row at once without a question
// but for one saying who cleared the log and when,
// an empty log cleared without an error, each activation listing what other programs wrote
// meanwhile, a log that is missing or cannot be read any more reported once as the screen
// closes, and one that cannot be cleared reported in the engine's words.

#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "staff/SecurityLogRows.h"
#include "core/Clock.h"
#include "staff/model/SecurityEvents.h"
#include "staff/model/SignIn.h"
#include "staff/screens/TSecurityLogForm.h"
#include "support/ExternalProcess.h"
#include "support/PromptRecorder.h"
#include "support/ReadOnlyFile.h"
#include "support/TempFolder.h"
#include "ui/common/GridNavigator.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class SecurityLog : public ::testing::Test {
protected:
    SecurityLog() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }

    staff::TSecurityLogForm& open()
    {
        form = std::make_unique<staff::TSecurityLogForm>(QString::fromStdString((folder / "data").string()));
        form->show();
        form->FormActivate();
        return *form;
    }

    // What the window system sends when the log becomes the active window again.
    static void activate(QWidget& window)
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
    }

    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> texts;
        const auto* model = form->grid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(model->index(row, c).data().toString().toStdString());
        return texts;
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<staff::TSecurityLogForm> form;
};

}  // namespace

TEST_F(SecurityLog, ListsTheEventsNewestDayFirstInTheOrderTheyWereWritten)
{
    auto& f = open();
    EXPECT_EQ(f.windowTitle(), "View and clear the security log");
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(column(4), (std::vector<std::string>{"Failed log in", "Logged in", "Logged in", "Refund authorised",
                                                   "Logged in", "Changed access level of user 103"}));
    EXPECT_EQ(column(0)[0], "Dev");
    EXPECT_EQ(column(3)[3], "12:15");
    const auto* model = f.grid->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "First Name");
    EXPECT_EQ(model->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
    EXPECT_EQ(model->index(0, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // Money green rows, the selected one blue.
    f.navigator->lastButton->click();
    const QImage image = f.grid->viewport()->grab().toImage();
    auto background = [&](int row) {
        const QRect cell = f.grid->visualRect(model->index(row, 0));
        return image.pixelColor(cell.right() - 2, cell.bottom() - 2);
    };
    EXPECT_EQ(background(0), QColor(192, 220, 192));
    EXPECT_EQ(background(model->rowCount() - 1), QColor(0, 0, 255));
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(SecurityLog, ClearAllEventsLeavesOnlyWhoClearedItAndWhenAtOnceAndAgainWithoutAnError)
{
    struct Case {
        const char* what;
        std::optional<staff::SignedInUser> user;
        int userNo;  // as the log's numeric column holds it; 0 for nobody
        const char* firstName;
        const char* lastName;
    };
    const std::vector<Case> cases = {
        {"the administrator signed in", staff::SignedInUser{"100", "Aroha", "Wiremu", 1}, 100, "Aroha", "Wiremu"},
        {"nobody signed in: a folder without users", std::nullopt, 0, "", ""},
    };
    for (const Case& c : cases) {
        staff::setSignedInUser(c.user);
        core::setNow(QDateTime(QDate(2026, 12, 18), QTime(8, 5, 30)));
        auto& f = open();
        for (int click = 0; click < 2; ++click) {
            f.clearButton->click();
            const auto rows = bt::securityLogRows(folder / "data");
            ASSERT_EQ(rows.size(), 1) << c.what << ": only the clearing itself, click " << click;
            const QJsonObject row = rows[0].toObject();
            EXPECT_EQ(row["PURPOSE"].toString().toStdString(), "Security log cleared") << c.what;
            EXPECT_EQ(row["USERNO"].toInt(), c.userNo) << c.what;
            EXPECT_EQ(row["FNAME"].toString().toStdString(), c.firstName) << c.what;
            EXPECT_EQ(row["LNAME"].toString().toStdString(), c.lastName) << c.what;
            EXPECT_EQ(row["ENDATE"].toString().toStdString(), "2026-12-18") << c.what;
            EXPECT_EQ(row["ENTIME"].toString().toStdString(), "08:05") << c.what;
            EXPECT_EQ(column(4), (std::vector<std::string>{"Security log cleared"})) << c.what << ": listed at once";
        }
        EXPECT_TRUE(prompts->shown.empty()) << "no question and no error";
        f.exitButton->click();
        EXPECT_FALSE(f.isVisible());
    }
    staff::setSignedInUser(std::nullopt);
    core::setNow(QDateTime());
}

TEST_F(SecurityLog, AMissingLogIsReportedAndTheScreenCloses)
{
    std::filesystem::remove(folder / "data" / "SECLOG.dbf");
    auto& f = open();
    EXPECT_EQ(f.grid->model()->rowCount(), 0);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("SECLOG"), std::string::npos) << prompts->shown[0].text;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }));
    EXPECT_EQ(prompts->shown.size(), 1u) << "said once";
}

TEST_F(SecurityLog, EachActivationListsWhatOtherProgramsWroteMeanwhileUntilTheLogCannotBeRead)
{
    auto& f = open();
    ASSERT_EQ(f.grid->model()->rowCount(), 6);
    // A sign-in at another counter while the log is open, behind another window.
    ASSERT_TRUE(staff::recordSecurityEvent(folder / "data", {staff::SecurityAction::SignedIn, "102", "Dev", "Anand"}));
    activate(f);
    EXPECT_EQ(f.grid->model()->rowCount(), 7);
    EXPECT_TRUE(prompts->shown.empty());

    // Another program cuts the log short (a write that failed on a full disc, say).
    std::filesystem::resize_file(folder / "data" / "SECLOG.dbf", 0);
    activate(f);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("SECLOG"), std::string::npos) << prompts->shown[0].text;
    // The message box closing activates the screen again: that must not say it all over again.
    activate(f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }));
    EXPECT_EQ(prompts->shown.size(), 1u) << "said once";
}

TEST_F(SecurityLog, ALogThatCannotBeClearedSaysWhyInTheEnginesWordsAndKeepsItsEvents)
{
    auto& f = open();
    ASSERT_EQ(f.grid->model()->rowCount(), 6);
    {
        bt::ReadOnlyFile readOnly(folder / "data" / "SECLOG.dbf");
        f.clearButton->click();
    }
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_EQ(prompts->shown[0].text,
              "SECLOG.dbf: cannot open: Permission denied (the system could not read or write the file)");
    EXPECT_EQ(bt::securityLogRows(folder / "data").size(), 6) << "every event kept";
    EXPECT_EQ(f.grid->model()->rowCount(), 6) << "and listed again";
    EXPECT_TRUE(f.isVisible());
}
