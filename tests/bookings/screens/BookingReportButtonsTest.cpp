// The report buttons of the bookings screen: a preview already open, the search field a report
// needs left blank, and the preview of the calendar's day with the reminder timer paused.

#include "BookingsScreenSupport.h"

#include "reports/ReportPreviewWindow.h"
#include "ui/common/WindowLookup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTimer>

using namespace brevant;
namespace bt = brevant::test;

namespace {

using ReportButtons = bt::BookingsScreenTest;

const std::string kAlreadyActive = "The preview is already active.  Reselect it.";

struct PreviewSeen {
    bool opened = false;
    bool maximised = false;
    bool timerActive = true;
    int pages = 0;
};

// Clicks `button` and, once the preview window is up, notes what it shows and closes it.
PreviewSeen clickAndClosePreview(bookings::TVRPOSBookingsForm& form, QPushButton* button)
{
    PreviewSeen seen;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<reports::ReportPreviewWindow*>(ui::GetHandle(QStringLiteral("Booking")));
        if (!window)
            return;
        seen.opened = true;
        seen.maximised = window->isMaximized();
        seen.timerActive = form.Timer1->isActive();
        seen.pages = window->pages()->pageCount();
        window->close();
    });
    button->click();
    // A preview that did not open leaves the single shot to run here.
    QApplication::processEvents();
    return seen;
}

}  // namespace

TEST_F(ReportButtons, AnOpenPreviewIsNotStartedAgain)
{
    auto& f = open();
    typeInto(f.reasonSearch, QStringLiteral("CUT"));
    typeInto(f.staffSearch, QStringLiteral("102"));
    QWidget openPreview;
    openPreview.setWindowTitle(QStringLiteral("Booking"));
    openPreview.show();
    for (QPushButton* button : {f.byDateButton, f.byReasonButton, f.byStaffButton}) {
        SCOPED_TRACE(button->text().toStdString());
        prompts->shown.clear();
        const PreviewSeen seen = clickAndClosePreview(f, button);
        EXPECT_FALSE(seen.opened);
        EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", kAlreadyActive}));
    }
}

TEST_F(ReportButtons, TheReasonAndStaffListsNeedTheirSearchField)
{
    auto& f = open();
    const struct {
        QPushButton* button;
        const char* refusal;
    } cases[] = {{f.byReasonButton, "Please enter a booking reason code in the reason search field."},
                 {f.byStaffButton, "Please enter a staff id into the staff search field."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        prompts->shown.clear();
        typeInto(f.reasonSearch, QStringLiteral(" "));
        typeInto(f.staffSearch, QStringLiteral(" "));
        const PreviewSeen seen = clickAndClosePreview(f, c.button);
        EXPECT_FALSE(seen.opened);
        EXPECT_EQ(messages(), (std::vector<std::string>{"beep", c.refusal}));
    }
}

TEST_F(ReportButtons, EachReportPreviewsWithTheReminderTimerPaused)
{
    auto& f = open();
    f.activateRemindersButton->click();
    typeInto(f.reasonSearch, QStringLiteral("CUT"));
    typeInto(f.staffSearch, QStringLiteral("102"));
    for (QPushButton* button : {f.byDateButton, f.byReasonButton, f.byStaffButton}) {
        SCOPED_TRACE(button->text().toStdString());
        prompts->shown.clear();
        const PreviewSeen seen = clickAndClosePreview(f, button);
        EXPECT_TRUE(seen.opened);
        EXPECT_TRUE(seen.maximised);
        EXPECT_FALSE(seen.timerActive);
        EXPECT_GE(seen.pages, 1);
        EXPECT_TRUE(messages().empty());
        EXPECT_TRUE(f.Timer1->isActive()) << "running again after the preview";
    }
}
