#include "app/CommandLine.h"

namespace brevant::app {

QString parseCommandLine(const QStringList& arguments, const QStringList& valueOptions,
                         const QStringList& flagOptions, CommandLine& line)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!a.startsWith(QLatin1String("--"))) {
            line.words << a;
            continue;
        }
        const qsizetype equals = a.indexOf(u'=');
        const QString name = equals > 0 ? a.left(equals) : a;
        if (line.has(name))
            return QStringLiteral("The option %1 is given twice.").arg(name);
        if (flagOptions.contains(name)) {
            if (equals > 0)
                return QStringLiteral("The option %1 takes no value.").arg(name);
            line.options[name] = QString();
            continue;
        }
        if (!valueOptions.contains(name))
            return QStringLiteral("Unknown option \"%1\".").arg(name);
        QString value;
        if (equals > 0)
            value = a.mid(equals + 1);
        else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--")))
            value = arguments[++i];
        if (value.isEmpty())
            return QStringLiteral("The option %1 needs a value.").arg(name);
        line.options[name] = value;
    }
    return {};
}

int refuseCommandLine(QTextStream& err, const QString& problem, const QString& synopsis)
{
    err << problem << '\n' << "Usage: " << synopsis;
    err.flush();
    return kCommandLineWrong;
}

int commandFailed(QTextStream& err, const QString& message)
{
    err << message << '\n';
    err.flush();
    return kCommandFailed;
}

bool namesCommand(const QStringList& arguments, const QStringList& valueOptions, const QStringList& commands)
{
    for (int i = 0; i < arguments.size(); ++i) {
        if (valueOptions.contains(arguments[i]))
            ++i;  // the option's value
        else if (commands.contains(arguments[i]))
            return true;
    }
    return false;
}

}  // namespace brevant::app
