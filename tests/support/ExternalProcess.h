#pragma once

// Runs another program (the data tool, Debian's python3 with python3-dbf) and collects what it
// printed.

#include <QStringList>
#include <memory>
#include <string>

class QProcess;

namespace brevant::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult runProcess(const QString& program, const QStringList& arguments, int timeoutMs = 120000);

// Starts the program without a display and with no Qt platform chosen, the way a timer or a
// nightly job runs it; finishProcess waits for it and collects what it printed. `timeZone`, when
// given, is the zone the program runs in (TZ).
std::unique_ptr<QProcess> startWithoutDisplay(const QString& program, const QStringList& arguments,
                                              const QString& timeZone = {});
ProcessResult finishProcess(QProcess& process, int timeoutMs = 120000);

// The system's python3, which has python3-dbf and python3-dbfread.
ProcessResult runPython(const std::string& script, const QStringList& arguments = {});
// The data tool built beside the tests.
ProcessResult runDataTool(const QStringList& arguments);

}  // namespace brevant::test
