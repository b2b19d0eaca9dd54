#include "bookings/reports/ReportPrinterChoice.h"

#include "data/BookingTables.h"
#include "reports/PrinterList.h"
#include "core/TextValue.h"

namespace brevant::bookings {

ReportPrinter reportPrinterFrom(engine::Table& global)
{
    if (!global.first())
        return {};
    const QString name = core::trimmedText(global, data::vrglobal::REPORTPRN);
    if (name.isEmpty())
        return {};
    return {name, reports::printerIndexOf(name)};
}

}  // namespace brevant::bookings
