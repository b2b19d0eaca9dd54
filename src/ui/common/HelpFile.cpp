#include "ui/common/HelpFile.h"

#include <QSettings>

namespace brevant::ui {

namespace {
QString& current()
{
    static QString file = kDefaultHelpFile;
    return file;
}
}  // namespace

QString configuredHelpFile(const QString& settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(QStringLiteral("Help/File"), kDefaultHelpFile).toString();
}

void setHelpFile(const QString& file) { current() = file; }
QString helpFile() { return current(); }

}  // namespace brevant::ui
