#pragma once

// The installed printers, chosen by their index in the list; -1 stands for the system default.

#include <QPrinterInfo>
#include <QStringList>

namespace brevant::reports {

QStringList installedPrinterNames();
// The printer at `index` of the installed list, the default printer for -1; null when there is
// no such printer.
QPrinterInfo printerAt(int index);
// The index of the named printer in the installed list; -1 when it is not installed.
int printerIndexOf(const QString& name);

// The program's current printer (index in the installed list; -1 = the system default), which
// reports print to unless told otherwise.
int currentPrinterIndex();
void setCurrentPrinterIndex(int index);

}  // namespace brevant::reports
