#pragma once

// The program folder, where "ZRNCash.ini" and the standard e-mail texts live: the folder of
// the program file when it is writable (a portable install), otherwise the program's folder
// in the user's configuration folder.

#include <QString>

namespace brevant::core {

QString programFolder();
// The settings file "ZRNCash.ini" in the program folder.
QString settingsFile();

// The folder set for the data alias "ZRN" in the settings file, or "".
QString aliasFolder();
void setAliasFolder(const QString& folder);

}  // namespace brevant::core
