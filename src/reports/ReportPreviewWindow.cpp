#include "reports/ReportPreviewWindow.h"

#include "reports/PrinterForPrinting.h"
#include "reports/BackgroundRendering.h"
#include "reports/PageOutput.h"
#include "reports/PrinterList.h"
#include "reports/RecordedPagesView.h"
#include "reports/Report.h"
#include "ui/common/Prompts.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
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
    const bool background = report_->rendersInTheBackground();
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, [this, background](QPrinter* printer) {
        if (!background)
            report_->render(*printer);
    });
    if (background) {
        // The pages show as they are recorded, only those in sight drawn.
        pages_->hide();
        recordedView_ = new RecordedPagesView(this);
        setCentralWidget(recordedView_);
    } else {
        setCentralWidget(pages_);
    }
    buildToolBar();
    buildProgressBar();
    pages_->fitToWidth();
    if (background) {
        // Laid out for a printer set up as the preview's, drawn on the preview's when complete.
        recordingMetrics_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!info.isNull())
            recordingMetrics_->setPrinterName(info.printerName());
        report_->setUpPrinter(*recordingMetrics_);
        recorded_ = std::make_unique<RecordedPages>(*recordingMetrics_);
        renderInTheBackground([this](const RenderProgress& progress) { return report_->render(*recorded_, progress) > 0; },
                              [this](bool completed) {
                                  if (completed)
                                      recordedView_->showPages(*recorded_, report_->page.paperSizeMm());
                                  else
                                      close();  // nothing to show
                              });
    }
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

bool ReportPreviewWindow::rendering() const { return rendering_ && rendering_->running(); }

void ReportPreviewWindow::buildProgressBar()
{
    progress_ = new QProgressBar;
    progress_->setTextVisible(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"));
    statusBar()->addPermanentWidget(progress_, 1);
    statusBar()->addPermanentWidget(cancel_);
    statusBar()->hide();
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (rendering_)
            rendering_->cancel();
    });
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, &ReportPreviewWindow::showProgress);
}

void ReportPreviewWindow::showProgress()
{
    if (!rendering_)
        return;
    const size_t total = rendering_->total();
    progress_->setMaximum(total > 0 ? int(std::min<size_t>(total, INT_MAX)) : 0);
    progress_->setValue(int(std::min<size_t>(rendering_->done(), INT_MAX)));
}

void ReportPreviewWindow::renderInTheBackground(std::function<bool(const RenderProgress&)> work,
                                                std::function<void(bool completed)> then)
{
    for (QAction* action : pageActions_)
        action->setEnabled(false);
    progress_->setRange(0, 0);
    statusBar()->show();
    progressTimer_->start();
    rendering_ = std::make_unique<BackgroundRendering>(std::move(work));
    connect(rendering_.get(), &BackgroundRendering::finished, this, [this, then = std::move(then)](bool completed) {
        progressTimer_->stop();
        statusBar()->hide();
        for (QAction* action : pageActions_)
            action->setEnabled(true);
        const std::string failure = rendering_->failure();
        rendering_.reset();
        if (!failure.empty())
            ui::showError(this, std::runtime_error(failure));
        then(completed);
        emit renderingFinished(completed);
    });
}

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
    fitToWidth();
}

void ReportPreviewWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Preview"));
    bar->setMovable(false);
    bar->addAction(QStringLiteral("Page width"), this, &ReportPreviewWindow::fitToWidth);
    bar->addAction(QStringLiteral("Whole page"), this, &ReportPreviewWindow::fitWholePage);
    bar->addAction(QStringLiteral("Zoom in"), this, [this] { zoom(true); });
    bar->addAction(QStringLiteral("Zoom out"), this, [this] { zoom(false); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("First page"), this, [this] { setCurrentPage(1); });
    bar->addAction(QStringLiteral("Previous page"), this, [this] { setCurrentPage(currentPage() - 1); });
    bar->addAction(QStringLiteral("Next page"), this, [this] { setCurrentPage(currentPage() + 1); });
    bar->addAction(QStringLiteral("Last page"), this, [this] { setCurrentPage(pageCount()); });
    bar->addSeparator();
    pageActions_.append(bar->addAction(QStringLiteral("Print"), this, &ReportPreviewWindow::printWithDialog));
    pageActions_.append(bar->addAction(QStringLiteral("Save as PDF"), this, &ReportPreviewWindow::saveAsPdfWithDialog));
    bar->addSeparator();
    bar->addAction(QStringLiteral("Close"), this, &QWidget::close);
}

int ReportPreviewWindow::pageCount() const { return recordedView_ ? recordedView_->pageCount() : pages_->pageCount(); }

int ReportPreviewWindow::currentPage() const
{
    return recordedView_ ? recordedView_->currentPage() : pages_->currentPage();
}

void ReportPreviewWindow::setCurrentPage(int page)
{
    if (recordedView_)
        recordedView_->setCurrentPage(page);
    else
        pages_->setCurrentPage(page);
}

void ReportPreviewWindow::fitToWidth()
{
    if (recordedView_)
        recordedView_->fitToWidth();
    else
        pages_->fitToWidth();
}

void ReportPreviewWindow::fitWholePage()
{
    if (recordedView_)
        recordedView_->fitWholePage();
    else
        pages_->fitInView();
}

void ReportPreviewWindow::zoom(bool in)
{
    if (recordedView_)
        in ? recordedView_->zoomIn() : recordedView_->zoomOut();
    else
        in ? pages_->zoomIn() : pages_->zoomOut();
}

void ReportPreviewWindow::printWithDialog()
{
    if (rendering())
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPrinterInfo info = printerAt(report_->printerIndex);
    if (info.isNull()) {
        // Without a printer of its own or a default one, the report asks which printer, or says
        // that there is none, rather than open a print dialog with nothing chosen.
        const std::optional<QPrinterInfo> chosen = printerToPrintOn(this, report_->printerIndex);
        if (!chosen)
            return;
        printer = std::make_unique<QPrinter>(*chosen, QPrinter::HighResolution);
        report_->setUpPrinter(*printer);
    } else {
        printer->setPrinterName(info.printerName());
        report_->setUpPrinter(*printer);
        QPrintDialog dialog(printer.get(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    if (!report_->rendersInTheBackground()) {
        report_->render(*printer);
        return;
    }
    // A long report prints on its own thread; cancelled, nothing goes to the printer.
    printing_ = std::move(printer);
    renderInTheBackground([this](const RenderProgress& progress) { return report_->printOn(*printing_, progress); },
                          [this](bool) { printing_.reset(); });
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
    if (rendering())
        return false;
    if (!report_->rendersInTheBackground())
        return report_->printToPdf(path);
    renderInTheBackground([this, path](const RenderProgress& progress) { return report_->printToPdf(path, progress); },
                          [](bool) {});
    return true;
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
    // A rendering still running is cancelled, and waited for, before the report goes.
    rendering_.reset();
    QMainWindow::closeEvent(event);
    emit closed();
}

}  // namespace brevant::reports
