#include "app/DataFolderChoice.h"

#include "data/ControlTables.h"
#include "data/DemoFolder.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "core/DateValue.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brevant::app {

QString dataFolderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("The data folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder));
    if (!info.isDir())
        return QStringLiteral("\"%1\" is a file, not a data folder.").arg(QDir::toNativeSeparators(folder));
    if (!engine::fileExistsIgnoringCase(folder.toStdString(), data::qmcntrl::kFile))
        return QStringLiteral("The folder \"%1\" is not a data folder: it has no control table \"%2\".")
            .arg(QDir::toNativeSeparators(folder), data::qmcntrl::kFile);
    return {};
}

QString defaultDemoFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("demo-data"));
}

DataFolderChoice chooseDataFolder(const QStringList& arguments, const QString& aliasFolder, const QString& demoFolder,
                                  const QDate& today)
{
    DataFolderChoice choice;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--data")) {
            if (i + 1 >= arguments.size()) {
                choice.problem = QStringLiteral("The option --data needs a folder.");
                return choice;
            }
            choice.folder = arguments[i + 1];
        } else if (a.startsWith(QLatin1String("--data="))) {
            choice.folder = a.mid(7);
        }
    }
    if (choice.folder.isEmpty())
        choice.folder = aliasFolder;
    if (!choice.folder.isEmpty()) {
        choice.problem = dataFolderProblem(choice.folder);
        return choice;
    }

    choice.folder = demoFolder;
    choice.demo = true;
    if (dataFolderProblem(demoFolder).isEmpty())
        return choice;
    try {
        data::createDemoFolder(demoFolder.toStdString(), core::engineDate(today));
    } catch (const engine::EngineError& e) {
        choice.problem = QStringLiteral("The demo data folder \"%1\" cannot be made: %2")
                             .arg(QDir::toNativeSeparators(demoFolder), QString::fromStdString(e.what()));
    }
    return choice;
}

}  // namespace brevant::app
