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

class PageOutput;
class ReportPreviewWindow;

// Told of each row as the rendering reaches it (rows done, rows in all); returning false
// cancels the rendering.
using RenderProgress = std::function<bool(size_t done, size_t total)>;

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
    // the preview guard, no printer was chosen, or there was nothing to print (or it was
    // cancelled: then nothing goes to the printer).
    bool print(QWidget* parent = nullptr, const RenderProgress& progress = {});
    // Prints into a PDF file; false when there was nothing to print, or the rendering was
    // cancelled or failed. The file appears only once the report is complete: a rendering cut
    // short leaves no file (and an older file of the name as it was).
    bool printToPdf(const QString& path, const RenderProgress& progress = {});
    // Prints on `printer`, set up for the report; false when nothing was printed. With a
    // progress, the pages are recorded first and sent once complete, so that a print cancelled
    // meanwhile sends nothing to the printer.
    bool printOn(QPrinter& printer, const RenderProgress& progress = {});
    // Gives `printer` the report's paper and document name.
    void setUpPrinter(QPrinter& printer) const;
    // Draws the report on `printer`; the number of pages printed.
    int render(QPrinter& printer);
    // Draws the report's pages on `output`; the number of pages, 0 when cancelled.
    int render(PageOutput& output, const RenderProgress& progress = {});

    // A report of more pages than this renders away from the windows' thread, with its progress
    // shown and a way to cancel it.
    static constexpr int kPagesRenderedInTheBackground = 20;
    // The pages the data set fills with detail bands of their designed height (the data set as
    // the last before-print event left it).
    int estimatedPages() const;
    // Whether the report renders away from the windows' thread: a long one that reads through a
    // connection of its own (one a screen shares cannot be used from another thread).
    bool rendersInTheBackground() const;

    // The page being printed (from 1) while rendering.
    int pageNumber() const { return pageNumber_; }

    // Opens the report's own connection to a data folder, kept for as long as the report lives:
    // a preview renders the report again when it prints or saves, which may be after the screen
    // that opened it has gone.
    engine::SqlDatabase& openOwnConnection(const std::filesystem::path& folder);

    // Runs the before-print event and tells whether the report would print no page.
    bool printsNothing();

private:
    friend class ReportRenderer;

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
