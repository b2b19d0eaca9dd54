#pragma once

// The application's help file. It is a setting ("Help/File" in the settings file); a shop whose
// help file is elsewhere changes it there.

#include <QString>

namespace brevant::core {

inline const QString kDefaultHelpFile = QStringLiteral("C:\\KWT\\Orvalink.chm");

QString configuredHelpFile(const QString& settingsFile);
void setHelpFile(const QString& file);
QString helpFile();

}  // namespace brevant::core
