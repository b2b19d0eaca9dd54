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

bool isSystemProgramFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    for (const QString& system : {QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin")})
        if (clean == system || clean.startsWith(system + QLatin1Char('/')))
            return true;
    return false;
}

QString programFolder()
{
    const QString beside = QCoreApplication::applicationDirPath();
    if (!isSystemProgramFolder(beside) && QFileInfo(beside).isWritable())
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
