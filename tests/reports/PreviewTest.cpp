// The preview window and the guard against a second print or preview of a report whose
// preview is still open.

#include "support/PdfPages.h"
#include "SampleReport.h"

#include "reports/PreviewGuard.h"
#include "ui/common/WindowLookup.h"
#include "reports/ReportPreviewWindow.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

const std::string alreadyActive = "The preview is already active.  Reselect it.";

// Previews `report` and runs `whileOpen` once its window is up; the window is closed after.
bool previewAndThen(reports::Report& report, const std::function<void(reports::ReportPreviewWindow&)>& whileOpen)
{
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<reports::ReportPreviewWindow*>(ui::GetHandle(report.caption));
        if (window == nullptr) {
            ADD_FAILURE() << "no preview window captioned " << report.caption.toStdString();
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* any = qobject_cast<reports::ReportPreviewWindow*>(widget))
                    any->close();
            return;
        }
        whileOpen(*window);
        window->close();
    });
    return report.preview();
}

TEST(PreviewTest, OpensMaximisedAtPageWidthWithoutBlockingOtherWindows)
{
    SampleReport report(manyBookings(30));
    report.caption = "Booking";
    QWidget otherWindow;
    otherWindow.show();
    bool checked = false;

    EXPECT_TRUE(previewAndThen(report, [&](reports::ReportPreviewWindow& window) {
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.windowTitle(), "Booking");
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(window.pages()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        EXPECT_EQ(window.pages()->pageCount(), 2);
        // Not modal: the rest of the program takes input meanwhile.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(window.windowModality(), Qt::NonModal);
        EXPECT_TRUE(otherWindow.isEnabled());
        checked = true;
    }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(ui::GetHandle("Booking"), nullptr);
}

TEST(PreviewTest, FillsTheScreensAvailableAreaAndEscapeClosesIt)
{
    SampleReport report(manyBookings(30));
    report.caption = "Booking";
    bool checked = false;

    EXPECT_TRUE(previewAndThen(report, [&](reports::ReportPreviewWindow& window) {
        const QRect available = window.screen()->availableGeometry();
        EXPECT_TRUE(window.isMaximized());
        EXPECT_TRUE(available.contains(window.frameGeometry())) << window.frameGeometry().width() << 'x'
                                                                 << window.frameGeometry().height();
        // A window system that does not maximise gets the same area, frame included, from the
        // window itself.
        EXPECT_EQ(window.normalGeometry(), available.marginsRemoved(window.windowHandle()->frameMargins()));
        QWidget* focus = window.focusWidget() ? window.focusWidget() : window.pages();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        checked = true;
    }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(ui::GetHandle("Booking"), nullptr);
}

TEST(PreviewTest, SecondPrintOrPreviewWhileOpenIsRefusedWithTwoBeepsAndTheMessage)
{
    ScopedPromptRecorder recorder;
    SampleReport first(manyBookings(3));
    first.caption = "Booking";

    previewAndThen(first, [&](reports::ReportPreviewWindow&) {
        SampleReport second(manyBookings(3));
        second.caption = "Booking";
        second.beforePrint = [](reports::Report&) { ADD_FAILURE() << "a refused report must not run"; };
        EXPECT_FALSE(second.preview());
        EXPECT_FALSE(second.print());
        ASSERT_EQ(recorder->shown.size(), 6u);
        for (size_t attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(recorder->shown[attempt * 3].kind, "beep");
            EXPECT_EQ(recorder->shown[attempt * 3 + 1].kind, "beep");
            EXPECT_EQ(recorder->shown[attempt * 3 + 2].text, alreadyActive);
        }
        // Only one preview window, and a report with another caption is not held back.
        int previews = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            previews += widget->isVisible() && qobject_cast<reports::ReportPreviewWindow*>(widget) != nullptr;
        EXPECT_EQ(previews, 1);
        EXPECT_FALSE(reports::refuseWhilePreviewOpen("Label"));
        EXPECT_EQ(recorder->shown.size(), 6u);
    });

    // Closed, the preview no longer holds the report back.
    recorder->shown.clear();
    EXPECT_FALSE(reports::refuseWhilePreviewOpen("Booking"));
    EXPECT_TRUE(recorder->shown.empty());
}

TEST(PreviewTest, ReportThatPrintsNothingOpensNoPreview)
{
    SampleReport report({});
    report.printIfEmpty = false;
    report.caption = "Label";
    // Were a window opened, nothing would close it and the call would not return.
    QTimer::singleShot(2000, [] {
        if (QWidget* window = ui::GetHandle("Label")) {
            ADD_FAILURE() << "a preview window opened";
            window->close();
        }
    });
    EXPECT_FALSE(report.preview());
}

TEST(PreviewTest, SavesTheReportAsPdfFromThePreview)
{
    TempFolder folder;
    SampleReport report(manyBookings(30));
    report.caption = "Job sheet";
    const std::string path = (folder / "saved.pdf").string();

    previewAndThen(report, [&](reports::ReportPreviewWindow& window) {
        EXPECT_TRUE(window.saveAsPdf(QString::fromStdString(path)));
    });
    ASSERT_EQ(pdfPageCount(path), 2);
    EXPECT_TRUE(inOrder(pdfText(path), {"Bookings list", "Party 01", "Party 30", "Total bookings : 30"}));
}

}  // namespace
}  // namespace brevant::test
