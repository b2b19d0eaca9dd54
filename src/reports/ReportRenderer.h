#pragma once

// One run of a report over a printer: pages, band order, groups, sub-details and page breaks.

#include "reports/BandLayout.h"
#include "reports/Report.h"

#include <QPainter>
#include <QPrinter>

namespace brevant::reports {

class ReportRenderer {
public:
    ReportRenderer(Report& report, QPrinter& printer);
    // The number of pages printed; 0 when the report printed nothing.
    int run();

private:
    std::vector<ReportBand*> bandsOf(BandKind kind) const;
    ReportBand* firstBandOf(BandKind kind) const;
    void printRows(const engine::SqlResult* rows);
    void startPage();
    void finishPage();
    // Prints a band at the current position, breaking the page where it does not fit.
    void printBand(ReportBand* band, const ReportRow& row);
    // Prints a band at a fixed place without breaking (page header and footer).
    void printBandAt(ReportBand* band, const ReportRow& row, double topMm);
    bool runBeforePrint(ReportBand& band, const ReportRow& row);

    Report& report_;
    QPrinter& printer_;
    QPainter painter_;
    QDate today_;
    double topMm_ = 0;
    double bottomMm_ = 0;
    double yMm_ = 0;
    double bodyTopMm_ = 0;  // below the page header and column header
    ReportRow lastRow_;
};

}  // namespace brevant::reports
