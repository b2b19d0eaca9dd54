#pragma once

// Runs another program (the data tool, Debian's python3 with python3-dbf) and collects what it
// printed.

#include <QStringList>
#include <string>

namespace brevant::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult runProcess(const QString& program, const QStringList& arguments, int timeoutMs = 120000);

// The system's python3, which has python3-dbf and python3-dbfread.
ProcessResult runPython(const std::string& script, const QStringList& arguments = {});
// The data tool built beside the tests.
ProcessResult runDataTool(const QStringList& arguments);

}  // namespace brevant::test
