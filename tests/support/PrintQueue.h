#pragma once

// The PDF print queue that scripts/start-print-server sets up: printing tests print on it by its
// index among the installed printers and read each job's PDF back from its output folder.

#include <QString>
#include <filesystem>
#include <functional>
#include <string>

namespace brevant::test {

inline const QString kPrintQueueName = QStringLiteral("BrevantPDF");
inline const std::filesystem::path kPrintQueueOutput = "/var/spool/brevant-pdf";

// The queue's index among the installed printers, -1 when it is not installed; then, for a test
// or its SetUp, fails it where the queue is required (./test) or else skips it.
int printQueueIndexOrSkip();
// For a test that cannot use the queue as installed (`why`): fails it where the queue is
// required (./test), or else skips it. The caller returns after it.
void printQueueUnusable(const std::string& why);

// For a test of printing without a default printer: true when the system has none; otherwise
// fails the test where the queue is required (./test) or else skips it.
bool noDefaultPrinterOrSkip();

// The first complete PDF in the queue's output that `isTheJob` accepts, waited for up to a
// minute (the queue turns each job into PostScript and back); empty when none came.
std::filesystem::path waitForQueueOutput(const std::function<bool(const std::filesystem::path&)>& isTheJob);

}  // namespace brevant::test
