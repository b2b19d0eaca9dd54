#include "reports/Report.h"

#include "reports/PageOutput.h"
#include "reports/PreviewGuard.h"
#include "reports/PrinterForPrinting.h"
#include "reports/ReportPreviewWindow.h"
#include "reports/ReportRenderer.h"

#include "engine/SqlDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <cmath>

namespace brevant::reports {

Report::Report() = default;
Report::~Report() = default;

engine::SqlDatabase& Report::openOwnConnection(const std::filesystem::path& folder)
{
    ownConnection_ = std::make_unique<engine::SqlDatabase>(folder);
    return *ownConnection_;
}

ReportBand& Report::addBand(BandKind kind, double heightMm)
{
    bands_.push_back(std::make_unique<ReportBand>(kind, heightMm));
    return *bands_.back();
}

void Report::setUpPrinter(QPrinter& printer) const
{
    printer.setFullPage(true);
    printer.setPageLayout(page.pageLayout());
    printer.setDocName(caption.isEmpty() ? QStringLiteral("Report") : caption);
}

int Report::render(QPrinter& printer)
{
    PrinterPages pages(printer);
    return render(pages);
}

int Report::render(PageOutput& output, const RenderProgress& progress)
{
    ReportRenderer renderer(*this, output, progress);
    return renderer.run();
}

int Report::estimatedPages() const
{
    if (!dataSet_)
        return 1;
    double detailMm = 0;
    double fixedMm = 0;
    for (const auto& band : bands_) {
        if (band->kind() == BandKind::Detail)
            detailMm += band->heightMm;
        else if (band->kind() == BandKind::PageHeader || band->kind() == BandKind::PageFooter ||
                 band->kind() == BandKind::ColumnHeader)
            fixedMm += band->heightMm;
    }
    const double bodyMm = page.paperSizeMm().height() - page.marginsMm.top() - page.marginsMm.bottom() - fixedMm;
    if (bodyMm <= 0)
        return 1;
    return std::max(1, int(std::ceil(double(dataSet_->size()) * detailMm / bodyMm)));
}

bool Report::rendersInTheBackground() const
{
    return ownConnection_ != nullptr && estimatedPages() > kPagesRenderedInTheBackground;
}

bool Report::print(QWidget* parent, const RenderProgress& progress)
{
    if (refuseWhilePreviewOpen(caption, parent))
        return false;
    const std::optional<QPrinterInfo> info = printerToPrintOn(parent, printerIndex);
    if (!info)
        return false;
    QPrinter printer(*info, QPrinter::HighResolution);
    setUpPrinter(printer);
    return printOn(printer, progress);
}

bool Report::printOn(QPrinter& printer, const RenderProgress& progress)
{
    if (!progress) {
        PrinterPages pages(printer);
        return render(pages) > 0;
    }
    // A print that may be cancelled records its pages first and sends them once complete: a
    // printer's job, once begun, goes to the printer however it ends.
    RecordedPages pages(printer);
    if (render(pages, progress) == 0)
        return false;
    pages.drawOn(printer);
    return true;
}

bool Report::printToPdf(const QString& path, const RenderProgress& progress)
{
    // Written beside the file under a hidden name, and put in its place once complete.
    const QFileInfo target(path);
    const QString partial = target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".part"));
    bool printed = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial);
        setUpPrinter(printer);
        try {
            PrinterPages pages(printer);
            printed = render(pages, progress) > 0;
        } catch (...) {
            QFile::remove(partial);
            throw;
        }
    }  // the printer closes the file
    if (!printed) {
        QFile::remove(partial);
        return false;
    }
    std::error_code failed;
    std::filesystem::rename(partial.toStdString(), path.toStdString(), failed);  // replaces an older file at once
    if (failed)
        QFile::remove(partial);
    return !failed;
}

bool Report::printsNothing()
{
    if (beforePrint)
        beforePrint(*this);
    return dataSet_ && dataSet_->empty() && !printIfEmpty;
}

ReportPreviewWindow* showPreview(std::unique_ptr<Report> report, QWidget* opener)
{
    if (!report || refuseWhilePreviewOpen(report->caption, opener) || report->printsNothing())
        return nullptr;
    auto* window = new ReportPreviewWindow(std::move(report), opener);
    window->showOverScreen();
    return window;
}

}  // namespace brevant::reports
