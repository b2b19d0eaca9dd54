#include "reports/ReportPreviewWindow.h"

#include "reports/PrinterForPrinting.h"
#include "reports/PrinterList.h"
#include "reports/Report.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QWindow>

namespace brevant::reports {

namespace {

// Preview windows never get a minimize button: a minimised preview would be out of sight while
// still blocking a second print or preview of its report.
constexpr Qt::WindowFlags previewWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                               | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

ReportPreviewWindow::ReportPreviewWindow(std::unique_ptr<Report> report, QWidget* opener)
    : QMainWindow(nullptr, previewWindowFlags), report_(std::move(report)), opener_(opener),
      printer_(QPrinter::HighResolution)
{
    setWindowTitle(report_->caption.isEmpty() ? QStringLiteral("Print preview") : report_->caption);
    setAttribute(Qt::WA_DeleteOnClose);
    const QPrinterInfo info = printerAt(report_->printerIndex);
    if (!info.isNull())
        printer_.setPrinterName(info.printerName());
    report_->setUpPrinter(printer_);
    pages_ = new QPrintPreviewWidget(&printer_, this);
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { report_->render(*printer); });
    setCentralWidget(pages_);
    buildToolBar();
    pages_->fitToWidth();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::showOverScreen()
{
    // The window's own size is only that of its tool bar; given the available area (its frame
    // included) first, it fills the screen even where the window system does not maximise it.
    QScreen* target = opener_ ? opener_->screen() : QGuiApplication::primaryScreen();
    create();  // the frame is known once the window exists
    // Kept above its opener, and open to input while the opener is modal, as a child window
    // would be; the window system forgets the link when the opener's window goes.
    if (opener_ && opener_->window()->windowHandle())
        windowHandle()->setTransientParent(opener_->window()->windowHandle());
    if (target != nullptr)
        setGeometry(target->availableGeometry().marginsRemoved(windowHandle()->frameMargins()));
    showMaximized();
    pages_->fitToWidth();
}

void ReportPreviewWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Preview"));
    bar->setMovable(false);
    bar->addAction(QStringLiteral("Page width"), pages_, &QPrintPreviewWidget::fitToWidth);
    bar->addAction(QStringLiteral("Whole page"), pages_, &QPrintPreviewWidget::fitInView);
    bar->addAction(QStringLiteral("Zoom in"), pages_, [this] { pages_->zoomIn(); });
    bar->addAction(QStringLiteral("Zoom out"), pages_, [this] { pages_->zoomOut(); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("First page"), pages_, [this] { pages_->setCurrentPage(1); });
    bar->addAction(QStringLiteral("Previous page"), pages_, [this] { pages_->setCurrentPage(pages_->currentPage() - 1); });
    bar->addAction(QStringLiteral("Next page"), pages_, [this] { pages_->setCurrentPage(pages_->currentPage() + 1); });
    bar->addAction(QStringLiteral("Last page"), pages_, [this] { pages_->setCurrentPage(pages_->pageCount()); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Print"), this, &ReportPreviewWindow::printWithDialog);
    bar->addAction(QStringLiteral("Save as PDF"), this, &ReportPreviewWindow::saveAsPdfWithDialog);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Close"), this, &QWidget::close);
}

void ReportPreviewWindow::printWithDialog()
{
    // Without a printer of its own or a default one, the report asks which printer, or says
    // that there is none, rather than open a print dialog with nothing chosen.
    const QPrinterInfo info = printerAt(report_->printerIndex);
    if (info.isNull()) {
        if (const std::optional<QPrinterInfo> chosen = printerToPrintOn(this, report_->printerIndex)) {
            QPrinter printer(*chosen, QPrinter::HighResolution);
            print(printer);
        }
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(info.printerName());
    report_->setUpPrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        report_->render(printer);
}

int ReportPreviewWindow::print(QPrinter& printer)
{
    report_->setUpPrinter(printer);
    return report_->render(printer);
}

void ReportPreviewWindow::saveAsPdfWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"), windowTitle() + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty())
        saveAsPdf(path);
}

bool ReportPreviewWindow::saveAsPdf(const QString& path)
{
    return report_->printToPdf(path);
}

void ReportPreviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ReportPreviewWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit closed();
}

}  // namespace brevant::reports
