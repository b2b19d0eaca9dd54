#include "bookings/ReportPrinterChoice.h"

#include "data/BookingTables.h"
#include "reports/PrinterList.h"

namespace brevant::bookings {

ReportPrinter reportPrinterFrom(engine::Table& global)
{
    if (!global.first())
        return {};
    const QString name = QString::fromStdString(global.value(data::vrglobal::REPORTPRN).asString()).trimmed();
    if (name.isEmpty())
        return {};
    return {name, reports::printerIndexOf(name)};
}

}  // namespace brevant::bookings
