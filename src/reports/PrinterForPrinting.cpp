#include "reports/PrinterForPrinting.h"

#include "reports/PrinterList.h"
#include "ui/common/Prompts.h"

namespace brevant::reports {

QString whichPrinterQuestion()
{
    return QStringLiteral("No printer has been chosen and this computer has no default printer.  Which printer "
                          "should this print on?");
}

QString noPrinterMessage()
{
    return QStringLiteral("There is no printer on this computer, so nothing was printed.  Add a printer in the "
                          "system's printer settings, or with lpadmin, and print again.");
}

std::optional<QPrinterInfo> printerToPrintOn(QWidget* parent, int index)
{
    if (const QPrinterInfo chosen = printerAt(index); !chosen.isNull())
        return chosen;
    const QStringList installed = installedPrinterNames();
    if (installed.isEmpty()) {
        ui::prompts().message(parent, ui::Prompts::Kind::Warning, noPrinterMessage());
        return std::nullopt;
    }
    const std::optional<QString> answer = ui::prompts().choosePrinter(parent, whichPrinterQuestion(), installed);
    if (!answer)
        return std::nullopt;
    const QPrinterInfo printer = QPrinterInfo::printerInfo(*answer);
    return printer.isNull() ? std::nullopt : std::optional(printer);
}

}  // namespace brevant::reports
