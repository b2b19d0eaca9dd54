#pragma once

// The printer that booking reports go to: the company's REPORTPRN in VRGLOBAL when the
// folder has that table and the name is not blank, found by name among the installed printers.

#include "engine/Table.h"

#include <QString>

namespace brevant::bookings {

struct ReportPrinter {
    QString name;    // blank: no preference
    int index = -1;  // in the installed list; -1 the system default
};

// Reads the choice from the company's row of VRGLOBAL (a table linked to the company).
ReportPrinter reportPrinterFrom(engine::Table& global);

}  // namespace brevant::bookings
