#pragma once

// A banded report: its paper, its bands, its data set and its events, printed to a printer of
// the installed list or to a PDF file, or shown in the preview window.

#include "reports/PageSetup.h"
#include "reports/ReportBand.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace brevant::engine {
class SqlDatabase;
}

namespace brevant::reports {

class ReportPreviewWindow;

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup page;
    // Index in the list of installed printers; -1 is the system default printer.
    int printerIndex = -1;
    // Whether the title, page bands and summary still print when the data set has no rows.
    bool printIfEmpty = false;
    // The fixed caption of the report's preview window; also the caption the guard looks for.
    QString caption;
    // Runs before every rendering (printing, each preview drawing): the report opens its
    // queries and resets its counters here.
    std::function<void(Report&)> beforePrint;

    ReportBand& addBand(BandKind kind, double heightMm);
    const std::vector<std::unique_ptr<ReportBand>>& bands() const { return bands_; }

    // The rows that drive the detail band; without a data set the detail band prints once.
    void setDataSet(engine::SqlResult rows) { dataSet_ = std::move(rows); }
    void clearDataSet() { dataSet_.reset(); }
    const std::optional<engine::SqlResult>& dataSet() const { return dataSet_; }

    // Prints to the printer at `printerIndex`, or to the one the user chooses when that is no
    // printer (see printerToPrintOn; `parent` carries the question); false when it is refused by
    // the preview guard, no printer was chosen, or there was nothing to print.
    bool print(QWidget* parent = nullptr);
    // Prints into a PDF file; false when there was nothing to print.
    bool printToPdf(const QString& path);
    // Gives `printer` the report's paper and document name.
    void setUpPrinter(QPrinter& printer) const;
    // Draws the report on `printer`; the number of pages printed.
    int render(QPrinter& printer);

    // The page being printed (from 1) while rendering.
    int pageNumber() const { return pageNumber_; }

    // Opens the report's own connection to a data folder, kept for as long as the report lives:
    // a preview renders the report again when it prints or saves, which may be after the screen
    // that opened it has gone.
    engine::SqlDatabase& openOwnConnection(const std::filesystem::path& folder);

private:
    friend class ReportRenderer;
    friend ReportPreviewWindow* showPreview(std::unique_ptr<Report> report, QWidget* opener);

    // Runs the before-print event and tells whether the report would print no page.
    bool printsNothing();

    std::vector<std::unique_ptr<ReportBand>> bands_;
    std::optional<engine::SqlResult> dataSet_;
    int pageNumber_ = 0;
    std::unique_ptr<engine::SqlDatabase> ownConnection_;
};

// Shows the preview window of `report`, which the window then owns, and returns at once: the
// window lives until it is closed, whatever happens to `opener` (whose screen it opens on, and
// above which it stays). Nothing, without a window, when refused by the guard or when there is
// nothing to print.
ReportPreviewWindow* showPreview(std::unique_ptr<Report> report, QWidget* opener = nullptr);

}  // namespace brevant::reports
