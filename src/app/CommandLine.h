#pragma once

// The words and options of a command line such as "--data DIR report by-date --date D", split
// the same way for every command of the program.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <map>

namespace brevant::app {

struct CommandLine {
    std::map<QString, QString> options;  // "--date" → "2026-12-16"; a flag maps to ""
    QStringList words;                   // "report", "by-date"
    QString option(const QString& name) const
    {
        const auto it = options.find(name);
        return it == options.end() ? QString() : it->second;
    }
    bool has(const QString& name) const { return options.count(name) > 0; }
};

// Splits the arguments into options with their values ("--date D" or "--date=D"), flags and
// words; "" when they are well formed, else what is wrong.
QString parseCommandLine(const QStringList& arguments, const QStringList& valueOptions,
                         const QStringList& flagOptions, CommandLine& line);

// The exit codes every command shares: 0 done, 1 failed, 2 a wrong command line.
inline constexpr int kCommandFailed = 1;
inline constexpr int kCommandLineWrong = 2;

// Says what is wrong with the command line and shows the usage; kCommandLineWrong.
int refuseCommandLine(QTextStream& err, const QString& problem, const QString& synopsis);
// Says why the command failed; kCommandFailed.
int commandFailed(QTextStream& err, const QString& message);

// Whether a word of `commands` stands among the arguments other than as the value of one of
// `valueOptions` (a data folder may be named "report").
bool namesCommand(const QStringList& arguments, const QStringList& valueOptions, const QStringList& commands);

}  // namespace brevant::app
