#include "reports/PrinterList.h"

namespace brevant::reports {

namespace {

int currentIndex = -1;

}  // namespace

QStringList installedPrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QPrinterInfo printerAt(int index)
{
    if (index == -1)
        return QPrinterInfo::defaultPrinter();
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (index < 0 || index >= printers.size())
        return {};
    return printers.at(index);
}

int printerIndexOf(const QString& name)
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (int i = 0; i < printers.size(); ++i)
        if (printers.at(i).printerName() == name)
            return i;
    return -1;
}

int currentPrinterIndex()
{
    return currentIndex;
}

void setCurrentPrinterIndex(int index)
{
    currentIndex = index;
}

}  // namespace brevant::reports
