#include "core/HelpFile.h"

#include "core/IniFile.h"

namespace brevant::core {

namespace {
QString& current()
{
    static QString file = kDefaultHelpFile;
    return file;
}
}  // namespace

QString configuredHelpFile(const QString& settingsFile)
{
    // Read as written: a Windows path keeps its backslashes.
    return IniFile(settingsFile).value(QStringLiteral("Help"), QStringLiteral("File")).value_or(kDefaultHelpFile);
}

void setHelpFile(const QString& file) { current() = file; }
QString helpFile() { return current(); }

}  // namespace brevant::core
