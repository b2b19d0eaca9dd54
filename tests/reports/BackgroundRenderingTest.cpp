// Long reports rendered on a thread of their own: the progress seen while the windows' thread
// goes on answering, a cancelled PDF file never written, and the preview's progress, Cancel
// and saving.

#include "SampleReport.h"
#include "support/PdfPages.h"
#include "support/TempFolder.h"

#include "reports/BackgroundRendering.h"
#include "reports/PageOutput.h"
#include "reports/PrinterList.h"
#include "reports/PrintWithProgress.h"
#include "reports/ReportPreviewWindow.h"
#include "support/PrintQueue.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace brevant::test {
namespace {

constexpr int kBookings = 1000;  // some fifty pages
constexpr int kHeldAtRow = 400;

// A long sample report reading through a connection of its own, as the program's long reports
// do. Its rendering waits at row kHeldAtRow until the test lets it go on, so that the test sees
// it under way.
struct HeldReport {
    explicit HeldReport(const TempFolder& folder) : report(std::make_unique<SampleReport>(manyBookings(kBookings)))
    {
        report->caption = QStringLiteral("Long list");
        report->openOwnConnection(folder.path());
        auto counted = report->detail().beforePrint;
        report->detail().beforePrint = [this, counted](reports::BandPrint& band) {
            if (++rows == kHeldAtRow) {
                held = true;
                while (!released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (counted)
                counted(band);
        };
    }

    std::unique_ptr<SampleReport> report;
    std::atomic<int> rows{0};
    std::atomic<bool> held{false};
    std::atomic<bool> released{false};
};

void triggerAction(QWidget& window, const char* text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == QString::fromLatin1(text)) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no action " << text;
}

// Waits for the rendering to reach the held row, with the windows' thread handling events
// meanwhile (a timer fires); true when both happened.
bool heldWhileTheWindowsAnswer(const HeldReport& held)
{
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    return QTest::qWaitFor([&] { return held.held && timerFired; }, 20000);
}

TEST(BackgroundRenderingTest, ALongPdfRendersOnItsOwnThreadWithItsProgressSeenMeanwhile)
{
    TempFolder folder;
    HeldReport held(folder);
    ASSERT_FALSE(held.report->printsNothing());
    EXPECT_GT(held.report->estimatedPages(), reports::Report::kPagesRenderedInTheBackground);
    EXPECT_TRUE(held.report->rendersInTheBackground());
    const QString pdf = QString::fromStdString((folder / "list.pdf").string());
    reports::BackgroundRendering rendering([&](const reports::RenderProgress& progress) {
        return held.report->printToPdf(pdf, progress);
    });
    std::optional<bool> finished;
    QObject::connect(&rendering, &reports::BackgroundRendering::finished, [&](bool completed) { finished = completed; });
    ASSERT_TRUE(heldWhileTheWindowsAnswer(held));
    EXPECT_TRUE(rendering.running());
    EXPECT_EQ(rendering.total(), size_t(kBookings));
    EXPECT_GE(rendering.done(), size_t(kHeldAtRow - 1));
    EXPECT_FALSE(QFile::exists(pdf)) << "no file before the report is complete";
    held.released = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.has_value(); }, 60000));
    EXPECT_TRUE(*finished);
    const std::string path = pdf.toStdString();
    EXPECT_GT(pdfPageCount(path), reports::Report::kPagesRenderedInTheBackground);
    EXPECT_TRUE(inOrder(pdfText(path), {"Party 01", "Party 1000", "Total bookings : 1000"}));
}

TEST(BackgroundRenderingTest, PagesRecordedForThePreviewAreThePagesPrintedStraight)
{
    TempFolder folder;
    SampleReport report(manyBookings(200));
    const std::string straight = (folder / "straight.pdf").string();
    ASSERT_TRUE(report.printToPdf(QString::fromStdString(straight)));

    QPrinter metrics(QPrinter::HighResolution);
    report.setUpPrinter(metrics);
    reports::RecordedPages pages(metrics);
    ASSERT_GT(report.render(pages), 0);
    const std::string recorded = (folder / "recorded.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(recorded));
    report.setUpPrinter(printer);
    pages.drawOn(printer);
    EXPECT_EQ(pdfPageCount(recorded), pdfPageCount(straight));
    EXPECT_EQ(pdfText(recorded), pdfText(straight));
}

TEST(BackgroundRenderingTest, ACancelledPdfWritesNothingAndLeavesAnOlderFileAsItWas)
{
    TempFolder folder;
    for (const bool olderFile : {false, true}) {
        HeldReport held(folder);
        ASSERT_FALSE(held.report->printsNothing());
        const std::filesystem::path path = folder / "list.pdf";
        if (olderFile)
            writeFile(path, "an older file");
        reports::BackgroundRendering rendering([&](const reports::RenderProgress& progress) {
            return held.report->printToPdf(QString::fromStdString(path.string()), progress);
        });
        std::optional<bool> finished;
        QObject::connect(&rendering, &reports::BackgroundRendering::finished, [&](bool completed) { finished = completed; });
        ASSERT_TRUE(heldWhileTheWindowsAnswer(held));
        rendering.cancel();
        held.released = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.has_value(); }, 60000));
        EXPECT_FALSE(*finished);
        EXPECT_EQ(std::filesystem::exists(path), olderFile);
        if (olderFile) {
            EXPECT_EQ(fileBytes(path), "an older file");
        }
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
            ++files;
        EXPECT_EQ(files, olderFile ? 1u : 0u) << "no partial file is left beside it";
    }
}

// The preview of a held report, its rendering under way.
QPointer<reports::ReportPreviewWindow> previewUnderWay(HeldReport& held)
{
    QPointer<reports::ReportPreviewWindow> window = reports::showPreview(std::move(held.report));
    EXPECT_TRUE(window);
    EXPECT_TRUE(heldWhileTheWindowsAnswer(held));
    return window;
}

TEST(BackgroundRenderingTest, ThePreviewShowsTheProgressWithCancelAndThenThePages)
{
    TempFolder folder;
    HeldReport held(folder);
    QPointer<reports::ReportPreviewWindow> window = previewUnderWay(held);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->rendering());
    EXPECT_TRUE(window->progressBar()->isVisible());
    EXPECT_TRUE(window->cancelButton()->isVisible());
    EXPECT_FALSE(window->saveAsPdf(QString::fromStdString((folder / "early.pdf").string())))
        << "nothing is saved while the pages render";
    held.released = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window && !window->rendering() && !window->progressBar()->isVisible(); }, 60000));
    EXPECT_GT(window->pageCount(), reports::Report::kPagesRenderedInTheBackground);
    EXPECT_EQ(window->currentPage(), 1);
    triggerAction(*window, "Last page");
    EXPECT_EQ(window->currentPage(), window->pageCount());
    triggerAction(*window, "Previous page");
    EXPECT_EQ(window->currentPage(), window->pageCount() - 1);
    triggerAction(*window, "Whole page");
    triggerAction(*window, "First page");
    EXPECT_EQ(window->currentPage(), 1);

    // Saving the shown report renders again on its own thread; cancelled, it writes nothing.
    const std::filesystem::path pdf = folder / "saved.pdf";
    held.rows = 0;
    held.held = false;
    held.released = false;
    ASSERT_TRUE(window->saveAsPdf(QString::fromStdString(pdf.string())));
    ASSERT_TRUE(heldWhileTheWindowsAnswer(held));
    EXPECT_TRUE(window->progressBar()->isVisible());
    window->cancelButton()->click();
    held.released = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window && !window->rendering(); }, 60000));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(window) << "a cancelled save leaves the preview open";

    // Saved to the end, the file holds the whole report.
    held.rows = 0;
    held.held = false;
    held.released = true;
    ASSERT_TRUE(window->saveAsPdf(QString::fromStdString(pdf.string())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window && !window->rendering(); }, 60000));
    EXPECT_TRUE(inOrder(pdfText(pdf.string()), {"Party 01", "Total bookings : 1000"}));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(BackgroundRenderingTest, CancellingThePreviewsRenderingClosesIt)
{
    TempFolder folder;
    HeldReport held(folder);
    QPointer<reports::ReportPreviewWindow> window = previewUnderWay(held);
    ASSERT_TRUE(window);
    window->cancelButton()->click();
    held.released = true;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }, 60000));
}

TEST(BackgroundRenderingTest, ALongReportPrintedStraightShowsItsProgressAndCancelledSendsNothing)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0)
        return;
    TempFolder folder;
    HeldReport held(folder);
    held.report->printerIndex = queue;
    QPointer<reports::PrintProgressWindow> window = reports::printStraight(std::move(held.report), nullptr);
    ASSERT_TRUE(window) << "a long report prints with its progress shown";
    std::optional<bool> printed;
    QObject::connect(window, &reports::PrintProgressWindow::printed, [&](bool completed) { printed = completed; });
    ASSERT_TRUE(heldWhileTheWindowsAnswer(held));
    EXPECT_TRUE(window->isVisible());
    window->cancelButton()->click();
    held.released = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return printed.has_value(); }, 60000));
    EXPECT_FALSE(*printed);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }, 10000)) << "the window closes once the print has stopped";
}

TEST(BackgroundRenderingTest, APrintCancelledOnItsWaySendsNothingAndOneLetRunComesOut)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0)
        return;
    for (const bool cancelled : {true, false}) {
        SampleReport report(manyBookings(200));
        // The job title names the output file; a fresh token tells this job from others.
        const std::string token = "brevant" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString();
        report.caption = QString::fromStdString(token);
        QPrinter printer(reports::printerAt(queue), QPrinter::HighResolution);
        report.setUpPrinter(printer);
        EXPECT_EQ(report.printOn(printer, [&](size_t done, size_t) { return !cancelled || done < 100; }), !cancelled);
        const auto isTheJob = [&token](const std::filesystem::path& file) {
            return file.filename().string().find(token) != std::string::npos;
        };
        if (cancelled) {
            // Given the time a job takes to come out, nothing does.
            QTest::qWait(4000);
            for (const auto& entry : std::filesystem::directory_iterator(kPrintQueueOutput))
                EXPECT_FALSE(isTheJob(entry.path())) << entry.path();
        } else {
            const std::filesystem::path output = waitForQueueOutput(isTheJob);
            ASSERT_FALSE(output.empty()) << "no output of job " << token;
            EXPECT_TRUE(inOrder(pdfText(output.string()), {"Party 01", "Total bookings : 200"}));
            std::filesystem::remove(output);
        }
    }
}

}  // namespace
}  // namespace brevant::test
