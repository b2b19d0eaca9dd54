// Printing to an installed printer by its index: the PDF queue that scripts/start-print-server
// sets up writes each job into a known folder, where the test reads it back.

#include "support/PdfPages.h"
#include "SampleReport.h"

#include "reports/PrinterList.h"
#include "support/ExternalProcess.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QThread>
#include <QUuid>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

const QString queueName = "BrevantPDF";
const std::filesystem::path queueOutput = "/var/spool/brevant-pdf";

// The file the queue wrote for the job whose title holds `token`, once it is complete.
std::filesystem::path waitForQueueOutput(const std::string& token)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(queueOutput, error)) {
            const std::string name = entry.path().filename().string();
            if (name.find(token) != std::string::npos && name.ends_with(".pdf")
                && runProcess("pdfinfo", {QString::fromStdString(entry.path().string())}).exitCode == 0)
                return entry.path();
        }
        QThread::msleep(200);
    }
    return {};
}

class PrintQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        queueIndex = reports::printerIndexOf(queueName);
        if (queueIndex < 0 && qEnvironmentVariableIsSet("BREVANT_REQUIRE_PRINT_QUEUE"))
            FAIL() << "No printer queue " << queueName.toStdString() << ": scripts/start-print-server did not set it up";
        if (queueIndex < 0)
            GTEST_SKIP() << "No printer queue " << queueName.toStdString()
                         << ": run scripts/start-print-server as root (./test does) to print to it";
        core::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    }
    void TearDown() override { core::setNow({}); }

    int queueIndex = -1;
};

TEST_F(PrintQueueTest, SampleReportPrintedByPrinterIndexComesOutOfTheQueue)
{
    EXPECT_TRUE(reports::installedPrinterNames().contains(queueName));
    SampleReport report(manyBookings(30));
    // The job title names the output file; a fresh token tells this job from earlier ones.
    const std::string token = "brevant" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString();
    report.caption = QString::fromStdString(token);
    report.printerIndex = queueIndex;

    ASSERT_TRUE(report.print());
    const std::filesystem::path output = waitForQueueOutput(token);
    ASSERT_FALSE(output.empty()) << "no output of job " << token << " in " << queueOutput;

    EXPECT_EQ(pdfPageCount(output.string()), 2);
    const std::string first = pdfText(output.string(), 1);
    const std::string second = pdfText(output.string(), 2);
    EXPECT_TRUE(inOrder(first, {"Printed on : 14/03/2026", "Page : 1", "Bookings list", "Arrival time : 09:30",
                                "Party 01"}))
        << first;
    EXPECT_TRUE(inOrder(second, {"Page : 2", "Party 30", "Total bookings : 30"})) << second;
    std::filesystem::remove(output);
}

TEST_F(PrintQueueTest, PrinterIndexOutsideTheInstalledListPrintsNothing)
{
    const int count = int(reports::installedPrinterNames().size());
    for (const int index : {count, count + 5, -2}) {
        SCOPED_TRACE(index);
        SampleReport report(manyBookings(3));
        report.printerIndex = index;
        EXPECT_TRUE(reports::printerAt(index).isNull());
        EXPECT_FALSE(report.print());
    }
}

}  // namespace
}  // namespace brevant::test
