#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace brevant::app {

namespace {
const char* const kAliasKey = "Aliases/ZRN";
}

QString programFolder()
{
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo(beside).isWritable())
        return beside;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config;
}

QString settingsFile() { return QDir(programFolder()).filePath(QStringLiteral("ZRNCash.ini")); }

QString aliasFolder()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    return settings.value(kAliasKey).toString();
}

void setAliasFolder(const QString& folder)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(kAliasKey, folder);
}

}  // namespace brevant::app
