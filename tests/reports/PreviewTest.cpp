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
#include <QPointer>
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

std::unique_ptr<SampleReport> sample(int bookings, const QString& caption)
{
    auto report = std::make_unique<SampleReport>(manyBookings(bookings));
    report->caption = caption;
    return report;
}

// Previews `report`, runs `whileOpen` on its window and closes the window after; false when no
// window opened.
bool previewAndThen(std::unique_ptr<reports::Report> report,
                    const std::function<void(reports::ReportPreviewWindow&)>& whileOpen)
{
    const QString caption = report->caption;
    QPointer<reports::ReportPreviewWindow> window = reports::showPreview(std::move(report));
    if (!window)
        return false;
    EXPECT_EQ(ui::GetHandle(caption), window.data());
    whileOpen(*window);
    if (window)
        window->close();
    // The closed window deletes itself, and with it its report.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    return true;
}

TEST(PreviewTest, OpensMaximisedAtPageWidthWithoutBlockingOtherWindows)
{
    QWidget otherWindow;
    otherWindow.show();
    bool checked = false;

    EXPECT_TRUE(previewAndThen(sample(30, "Booking"), [&](reports::ReportPreviewWindow& window) {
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
    bool checked = false;

    EXPECT_TRUE(previewAndThen(sample(30, "Booking"), [&](reports::ReportPreviewWindow& window) {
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

    previewAndThen(sample(3, "Booking"), [&](reports::ReportPreviewWindow&) {
        auto second = sample(3, "Booking");
        second->beforePrint = [](reports::Report&) { ADD_FAILURE() << "a refused report must not run"; };
        EXPECT_FALSE(second->print());
        EXPECT_EQ(reports::showPreview(std::move(second)), nullptr);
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
    auto report = std::make_unique<SampleReport>(std::vector<SampleBooking>{});
    report->printIfEmpty = false;
    report->caption = "Label";
    EXPECT_EQ(reports::showPreview(std::move(report)), nullptr);
    EXPECT_EQ(ui::GetHandle("Label"), nullptr);
}

TEST(PreviewTest, SavesTheReportAsPdfFromThePreview)
{
    TempFolder folder;
    const std::string path = (folder / "saved.pdf").string();

    previewAndThen(sample(30, "Job sheet"), [&](reports::ReportPreviewWindow& window) {
        EXPECT_TRUE(window.saveAsPdf(QString::fromStdString(path)));
    });
    ASSERT_EQ(pdfPageCount(path), 2);
    EXPECT_TRUE(inOrder(pdfText(path), {"Bookings list", "Party 01", "Party 30", "Total bookings : 30"}));
}

}  // namespace
}  // namespace brevant::test
