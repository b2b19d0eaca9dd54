#pragma once

// One run of a report over a printer: pages, band order, groups, sub-details and page breaks.

#include "reports/BandLayout.h"
#include "reports/PageOutput.h"
#include "reports/Report.h"

#include <QPainter>
#include <QPrinter>

namespace brevant::reports {

class ReportRenderer {
public:
    ReportRenderer(Report& report, PageOutput& output, RenderProgress progress = {});
    // The number of pages printed; 0 when the report printed nothing or was cancelled.
    int run();
    bool cancelled() const { return cancelled_; }

private:
    std::vector<ReportBand*> bandsOf(BandKind kind) const;
    ReportBand* firstBandOf(BandKind kind) const;
    void printRows(const engine::SqlResult* rows);
    void startPage();
    void finishPage();
    // Prints a band at the current position; group headers wait for the band after them.
    void printBand(ReportBand* band, const ReportRow& row);
    // Prints a band at the current position at once (the column header of a new page).
    void printBandNow(ReportBand* band, const ReportRow& row);
    // Prints the waiting group headers, first moving to a new page when they and the part of
    // the next band that must start on the same page do not fit.
    void printHeldHeaders(double nextBandStartMm);
    // Draws a laid-out band, breaking the page where it does not fit.
    void place(ReportBand& band, const BandLayout& layout);
    // Prints a band at a fixed place without breaking (page header and footer).
    void printBandAt(ReportBand* band, const ReportRow& row, double topMm);
    bool runBeforePrint(ReportBand& band, const ReportRow& row);
    bool atPageStart() const;

    struct HeldBand {
        ReportBand* band;
        BandLayout layout;
    };

    Report& report_;
    PageOutput& output_;
    const QPaintDevice& device_;  // what the bands are laid out for
    RenderProgress progress_;
    bool cancelled_ = false;
    QPainter painter_;
    QDate today_;
    double topMm_ = 0;
    double bottomMm_ = 0;
    double yMm_ = 0;
    double bodyTopMm_ = 0;  // below the page header and column header
    ReportRow lastRow_;
    // Group headers laid out but not yet drawn: a header keeps with the band after it, so that
    // no header is left alone at the foot of a page.
    std::vector<HeldBand> heldHeaders_;
};

}  // namespace brevant::reports
