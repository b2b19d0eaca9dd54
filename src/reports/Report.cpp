#include "reports/Report.h"

#include "reports/PreviewGuard.h"
#include "reports/PrinterForPrinting.h"
#include "reports/ReportPreviewWindow.h"
#include "reports/ReportRenderer.h"

#include "engine/SqlDatabase.h"

#include <QPrinter>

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
    ReportRenderer renderer(*this, printer);
    return renderer.run();
}

bool Report::print(QWidget* parent)
{
    if (refuseWhilePreviewOpen(caption, parent))
        return false;
    const std::optional<QPrinterInfo> info = printerToPrintOn(parent, printerIndex);
    if (!info)
        return false;
    QPrinter printer(*info, QPrinter::HighResolution);
    setUpPrinter(printer);
    return render(printer) > 0;
}

bool Report::printToPdf(const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer);
    return render(printer) > 0;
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
