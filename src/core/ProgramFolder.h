#pragma once

// The program folder, where "ZRNCash.ini" and the standard e-mail texts live: the folder of
// the program file when it is writable (a portable install), otherwise the program's folder
// in the user's configuration folder. A program installed into the system's folders (by its
// package, under /usr) is never portable, even for root, who may write there.

#include <QString>

namespace brevant::core {

QString programFolder();
// True for a folder of the system's own programs, where no settings file belongs.
bool isSystemProgramFolder(const QString& folder);
// The settings file "ZRNCash.ini" in the program folder.
QString settingsFile();

// The folder set for the data alias "ZRN" in the settings file, or "".
QString aliasFolder();
void setAliasFolder(const QString& folder);

}  // namespace brevant::core
