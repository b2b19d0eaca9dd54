#include "core/ProgramFolder.h"

#include "core/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brevant::core {

namespace {
// The data folder of the alias, kept in the settings file beside the window placements.
const QString kAliasSection = QStringLiteral("Aliases");
const QString kAliasKey = QStringLiteral("ZRN");
}  // namespace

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

QString aliasFolder() { return core::IniFile(settingsFile()).value(kAliasSection, kAliasKey).value_or(QString()); }

void setAliasFolder(const QString& folder)
{
    core::IniFile file(settingsFile());
    file.setValue(kAliasSection, kAliasKey, folder);
    file.save();
}

}  // namespace brevant::core
