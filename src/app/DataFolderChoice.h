#pragma once

// Which data folder (the alias "ZRN") the program works on: the command-line option
// --data DIR; otherwise the folder set for the alias in the settings file; otherwise the demo
// data folder, made on first use in the user's data folder.

#include <QDate>
#include <QString>
#include <QStringList>

namespace brevant::app {

struct DataFolderChoice {
    QString folder;
    bool demo = false;
    QString problem;  // a message for the user when the folder cannot be used, else ""
};

// `arguments` without the program name; `demoFolder` where the demo folder lives.
DataFolderChoice chooseDataFolder(const QStringList& arguments, const QString& aliasFolder, const QString& demoFolder,
                                  const QDate& today);

// "" when `folder` is a data folder, else why not.
QString dataFolderProblem(const QString& folder);

// The demo folder's place in the user's data folder.
QString defaultDemoFolder();

}  // namespace brevant::app
