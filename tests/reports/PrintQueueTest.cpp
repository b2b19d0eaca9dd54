// Printing to an installed printer by its index: the PDF queue that scripts/start-print-server
// sets up writes each job into a known folder, where the test reads it back.

#include "support/PdfPages.h"
#include "SampleReport.h"

#include "reports/PrinterList.h"
#include "support/PrintQueue.h"
#include "core/Clock.h"

#include <QDateTime>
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
