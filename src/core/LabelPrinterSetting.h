#pragma once

// The label printer that job tickets print on, kept in the settings file so that the label
// screen proposes it each time it opens:
//
//     [Printers]
//     LabelPrinter=<the printer's name, as the installed printers name it>
//
// Without the setting (or when that printer is not installed) the label screen proposes the
// first installed printer.

#include <QString>

namespace brevant::core {

inline const QString kPrintersSection = QStringLiteral("Printers");
inline const QString kLabelPrinterKey = QStringLiteral("LabelPrinter");

// The setting, or "" when it is missing or `settingsFile` is "".
QString labelPrinterSetting(const QString& settingsFile);

}  // namespace brevant::core
