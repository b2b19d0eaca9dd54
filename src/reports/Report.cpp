#include "reports/Report.h"

#include "reports/PreviewGuard.h"
#include "reports/PrinterList.h"
#include "reports/ReportPreviewWindow.h"
#include "reports/ReportRenderer.h"

#include <QEventLoop>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace brevant::reports {

Report::Report() = default;
Report::~Report() = default;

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

bool Report::print()
{
    if (refuseWhilePreviewOpen(caption))
        return false;
    const QPrinterInfo info = printerAt(printerIndex);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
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

bool Report::preview(QWidget* parent)
{
    if (refuseWhilePreviewOpen(caption, parent) || printsNothing())
        return false;
    ReportPreviewWindow window(*this, parent);
    QEventLoop untilClosed;
    QObject::connect(&window, &ReportPreviewWindow::closed, &untilClosed, &QEventLoop::quit);
    window.showOverScreen();
    untilClosed.exec();
    return true;
}

}  // namespace brevant::reports
