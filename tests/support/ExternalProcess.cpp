#include "support/ExternalProcess.h"

#include <QProcess>

namespace brevant::test {

ProcessResult runProcess(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    ProcessResult result;
    if (!process.waitForStarted(10000)) {
        result.err = "cannot start " + program.toStdString();
        return result;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = program.toStdString() + " did not finish in time";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

std::unique_ptr<QProcess> startWithoutDisplay(const QString& program, const QStringList& arguments,
                                              const QString& timeZone)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    if (!timeZone.isEmpty())
        environment.insert(QStringLiteral("TZ"), timeZone);
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    return process;
}

ProcessResult finishProcess(QProcess& process, int timeoutMs)
{
    ProcessResult result;
    if (!process.waitForStarted(10000) || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = "the program did not run to its end";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

ProcessResult runPython(const std::string& script, const QStringList& arguments)
{
    QStringList all{"-c", QString::fromStdString(script)};
    all += arguments;
    return runProcess("/usr/bin/python3", all);
}

ProcessResult runDataTool(const QStringList& arguments)
{
    return runProcess(QStringLiteral(BREVANT_TOOLS_DIR) + "/brevant-data", arguments);
}

}  // namespace brevant::test
