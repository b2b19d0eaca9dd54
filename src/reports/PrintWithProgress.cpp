#include "reports/PrintWithProgress.h"

#include "reports/BackgroundRendering.h"
#include "reports/PreviewGuard.h"
#include "reports/PrinterForPrinting.h"
#include "reports/PrinterList.h"
#include "ui/common/Prompts.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace brevant::reports {

PrintProgressWindow::PrintProgressWindow(std::unique_ptr<Report> report, std::unique_ptr<QPrinter> printer,
                                         QWidget* opener)
    : QDialog(opener), report_(std::move(report)), printer_(std::move(printer))
{
    setWindowTitle(report_->caption.isEmpty() ? QStringLiteral("Printing") : report_->caption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Printing..."), this));
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 0);
    layout->addWidget(progress_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &PrintProgressWindow::reject);
    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] {
        progress_->setMaximum(int(std::min<size_t>(rendering_->total(), INT_MAX)));
        progress_->setValue(int(std::min<size_t>(rendering_->done(), INT_MAX)));
    });
    rendering_ = std::make_unique<BackgroundRendering>(
        [report = report_.get(), printer = printer_.get()](const RenderProgress& progress) {
            return report->printOn(*printer, progress);
        });
    connect(rendering_.get(), &BackgroundRendering::finished, this, [this](bool completed) {
        timer_->stop();
        const std::string failure = rendering_->failure();
        if (!failure.empty())
            ui::showError(this, std::runtime_error(failure));
        emit printed(completed);
        close();
    });
    timer_->start();
}

PrintProgressWindow::~PrintProgressWindow() = default;

void PrintProgressWindow::reject()
{
    // Cancelled: the rendering stops at its next row and sends nothing; the window closes when
    // it has.
    if (rendering_ && rendering_->running()) {
        rendering_->cancel();
        cancel_->setEnabled(false);
        return;
    }
    QDialog::reject();
}

PrintProgressWindow* printStraight(std::unique_ptr<Report> report, QWidget* opener)
{
    if (!report || report->printsNothing())
        return nullptr;
    if (!report->rendersInTheBackground()) {
        report->print(opener);
        return nullptr;
    }
    if (refuseWhilePreviewOpen(report->caption, opener))
        return nullptr;
    // Without a printer of its own or a default one, the user is asked which (or told there is none).
    const std::optional<QPrinterInfo> info = printerToPrintOn(opener, report->printerIndex);
    if (!info)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(*info, QPrinter::HighResolution);
    report->setUpPrinter(*printer);
    auto* window = new PrintProgressWindow(std::move(report), std::move(printer), opener);
    window->show();
    return window;
}

}  // namespace brevant::reports
