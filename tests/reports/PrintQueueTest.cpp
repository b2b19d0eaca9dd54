// Printing to an installed printer by its index: the PDF queue that scripts/start-print-server
// sets up writes each job into a known folder, where the test reads it back.

#include "support/PdfPages.h"
#include "SampleReport.h"

#include "reports/PrinterForPrinting.h"
#include "reports/PrinterList.h"
#include "reports/ReportPreviewWindow.h"
#include "support/PrintQueue.h"
#include "support/PromptRecorder.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QPointer>
#include <QUuid>
#include <filesystem>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

class PrintQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        queueIndex = printQueueIndexOrSkip();
        if (queueIndex >= 0)
            core::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    }
    void TearDown() override { core::setNow({}); }

    int queueIndex = -1;
};

// A fresh token for a job's title, which names its output file, so that it is told from earlier jobs.
std::string freshJobTitle() { return "brevant" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString(); }

std::filesystem::path outputOfJob(const std::string& title)
{
    return waitForQueueOutput(
        [&title](const std::filesystem::path& file) { return file.filename().string().find(title) != std::string::npos; });
}

TEST_F(PrintQueueTest, SampleReportPrintedByPrinterIndexComesOutOfTheQueue)
{
    EXPECT_TRUE(reports::installedPrinterNames().contains(kPrintQueueName));
    SampleReport report(manyBookings(30));
    // The job title names the output file; a fresh token tells this job from earlier ones.
    const std::string token = "brevant" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString();
    report.caption = QString::fromStdString(token);
    report.printerIndex = queueIndex;

    ASSERT_TRUE(report.print());
    // The queue names each file after its job's title.
    const std::filesystem::path output = waitForQueueOutput(
        [&token](const std::filesystem::path& file) { return file.filename().string().find(token) != std::string::npos; });
    ASSERT_FALSE(output.empty()) << "no output of job " << token << " in " << kPrintQueueOutput;

    EXPECT_EQ(pdfPageCount(output.string()), 2);
    const std::string first = pdfText(output.string(), 1);
    const std::string second = pdfText(output.string(), 2);
    EXPECT_TRUE(inOrder(first, {"Printed on : 14/03/2026", "Page : 1", "Bookings list", "Arrival time : 09:30",
                                "Party 01"}))
        << first;
    EXPECT_TRUE(inOrder(second, {"Page : 2", "Party 30", "Total bookings : 30"})) << second;
    std::filesystem::remove(output);
}

TEST_F(PrintQueueTest, PrinterIndexOutsideTheInstalledListAsksWhichPrinterAndCancelPrintsNothing)
{
    ScopedPromptRecorder prompts;
    const int count = int(reports::installedPrinterNames().size());
    for (const int index : {count, count + 5, -2}) {
        SCOPED_TRACE(index);
        SampleReport report(manyBookings(3));
        report.printerIndex = index;
        EXPECT_TRUE(reports::printerAt(index).isNull());
        prompts->shown.clear();
        prompts->printerAnswers = {QString()};
        EXPECT_FALSE(report.print());
        ASSERT_EQ(prompts->shown.size(), 1u);
        EXPECT_EQ(prompts->shown[0].kind, "printer");
        EXPECT_EQ(prompts->shown[0].text, reports::whichPrinterQuestion().toStdString());
        EXPECT_EQ(prompts->offeredPrinters, reports::installedPrinterNames());
    }
}

// Without a default printer and without one chosen by the program, printing asks which printer
// and prints there; the preview's Print too, instead of a print dialog with no printer chosen.
TEST_F(PrintQueueTest, WithoutADefaultPrinterPrintAsksWhichAndPrintsOnTheChosenQueue)
{
    if (queueIndex < 0 || !noDefaultPrinterOrSkip())
        return;
    ScopedPromptRecorder prompts;
    const std::string title = freshJobTitle();
    SampleReport report(manyBookings(3));
    report.caption = QString::fromStdString(title);
    prompts->printerAnswers = {kPrintQueueName};
    ASSERT_TRUE(report.print());
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "printer");
    EXPECT_TRUE(prompts->offeredPrinters.contains(kPrintQueueName));
    const std::filesystem::path output = outputOfJob(title);
    ASSERT_FALSE(output.empty()) << "no output of job " << title << " in " << kPrintQueueOutput;
    EXPECT_NE(pdfText(output.string(), 1).find("Party 01"), std::string::npos);
    std::filesystem::remove(output);
}

TEST_F(PrintQueueTest, WithoutADefaultPrinterThePreviewsPrintAsksWhichAndPrintsOnTheChosenQueue)
{
    if (queueIndex < 0 || !noDefaultPrinterOrSkip())
        return;
    ScopedPromptRecorder prompts;
    const std::string title = freshJobTitle();
    auto report = std::make_unique<SampleReport>(manyBookings(3));
    report->caption = QString::fromStdString(title);
    QPointer<reports::ReportPreviewWindow> window = reports::showPreview(std::move(report));
    ASSERT_TRUE(window);

    prompts->printerAnswers = {QString()};
    window->printWithDialog();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "printer");

    prompts->printerAnswers = {kPrintQueueName};
    window->printWithDialog();
    EXPECT_EQ(prompts->shown.size(), 2u);
    window->close();
    const std::filesystem::path output = outputOfJob(title);
    ASSERT_FALSE(output.empty()) << "no output of job " << title << " in " << kPrintQueueOutput;
    EXPECT_NE(pdfText(output.string(), 1).find("Party 03"), std::string::npos);
    std::filesystem::remove(output);
}

}  // namespace
}  // namespace brevant::test
