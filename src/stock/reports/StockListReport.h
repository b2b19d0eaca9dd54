#pragma once

// The stock list report: the items that the materials list shows, with its filters and in its
// order, each with its units in stock and retail price, and the totals of the units and of the
// stock value. The materials list prints it with "Print list"; the command line prints it too,
// and both build it here, so they print the same.

#include "reports/Report.h"
#include "stock/model/MaterialListStatements.h"
#include "stock/model/StockListSelection.h"  // the list the command line prints

#include <QString>
#include <filesystem>
#include <memory>

namespace brevant::stock {

struct StockListInput {
    int iCoyCode = 0;
    MaterialListQuery list;  // the list's operation, filters, search text and direction
    int iPrinter = -1;       // index in the installed printers; -1 the system default
};

// The report, captioned stockListReportCaption(), on A4 portrait with 10 mm margins. It runs
// the list's statement each time it is rendered, on its own connection to the data folder `folder`.
// An empty list prints nothing.
std::unique_ptr<reports::Report> stockListReport(const std::filesystem::path& folder, const StockListInput& input);

QString stockListReportCaption();

}  // namespace brevant::stock
