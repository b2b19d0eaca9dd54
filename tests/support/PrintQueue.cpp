#include "support/PrintQueue.h"

#include "reports/PrinterList.h"
#include "support/ExternalProcess.h"

#include <QPrinterInfo>
#include <QThread>
#include <chrono>
#include <exception>
#include <gtest/gtest.h>

namespace brevant::test {

namespace {

// Fails or skips the running test; a function of its own, as gtest's macros return.
void missingQueue()
{
    if (qEnvironmentVariableIsSet("BREVANT_REQUIRE_PRINT_QUEUE"))
        FAIL() << "No printer queue " << kPrintQueueName.toStdString()
               << ": scripts/start-print-server did not set it up";
    GTEST_SKIP() << "No printer queue " << kPrintQueueName.toStdString()
                 << ": run scripts/start-print-server as root (./test does) to print to it";
}

}  // namespace

void printQueueUnusable(const std::string& why)
{
    if (qEnvironmentVariableIsSet("BREVANT_REQUIRE_PRINT_QUEUE"))
        FAIL() << "The printer queue " << kPrintQueueName.toStdString() << " cannot be used: " << why;
    GTEST_SKIP() << why;
}

int printQueueIndexOrSkip()
{
    const int index = reports::printerIndexOf(kPrintQueueName);
    if (index < 0)
        missingQueue();
    return index;
}

bool noDefaultPrinterOrSkip()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        return true;
    printQueueUnusable("the system has a default printer (" + name.toStdString()
                       + "); this test needs a print server without one, as scripts/start-print-server sets up");
    return false;
}

std::filesystem::path waitForQueueOutput(const std::function<bool(const std::filesystem::path&)>& isTheJob)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(kPrintQueueOutput, error)) {
            if (entry.path().extension() != ".pdf"
                || runProcess("pdfinfo", {QString::fromStdString(entry.path().string())}).exitCode != 0)
                continue;
            // Another test may read and remove its own job meanwhile: a file gone is not this job.
            try {
                if (isTheJob(entry.path()))
                    return entry.path();
            } catch (const std::exception&) {
                if (std::filesystem::exists(entry.path()))
                    throw;
            }
        }
        QThread::msleep(200);
    }
    return {};
}

}  // namespace brevant::test
