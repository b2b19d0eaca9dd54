#pragma once

// A shop's own compiled help file, opened by F1 in place of the program's own help pages while
// it is there. It is a setting ("Help/File" in the settings file); a shop whose help file is
// elsewhere changes it there.

#include <QString>

namespace brevant::core {

inline const QString kDefaultHelpFile = QStringLiteral("C:\\KWT\\Orvalink.chm");

QString configuredHelpFile(const QString& settingsFile);
void setHelpFile(const QString& file);
QString helpFile();

}  // namespace brevant::core
