#pragma once

// The report preview: a window of its own (not modal, so the program's other windows stay
// usable) showing the pages, with zoom, page moves, printing and saving as PDF. Escape closes it.
// A long report (Report::rendersInTheBackground) renders on a thread of its own, for the pages
// shown and for a PDF file saved: the window shows the progress with a Cancel button meanwhile,
// and the program answers. A cancelled preview closes; a cancelled PDF file is not written.
// The window owns its report and is deleted when it closes. It is no child of the screen that
// opened it, only kept above it, so that it prints and saves whatever has become of that screen.

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <memory>

class QAction;
class QProgressBar;
class QPushButton;
class QPrintPreviewWidget;
class QTimer;

namespace brevant::reports {

class BackgroundRendering;
class RecordedPages;
class RecordedPagesView;
class Report;

class ReportPreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    ReportPreviewWindow(std::unique_ptr<Report> report, QWidget* opener = nullptr);
    ~ReportPreviewWindow() override;

    const Report& report() const { return *report_; }

    QPrintPreviewWidget* pages() const { return pages_; }
    // The pages shown, and the page in sight (from 1), whichever way they are shown.
    int pageCount() const;
    int currentPage() const;
    // The printer the pages are laid out for, the report's own.
    QString printerName() const { return printer_.printerName(); }

    // Shows the window maximised over the available area of its opener's screen, at page width.
    void showOverScreen();

    // Prints the report to its printer after the print dialog was accepted.
    void printWithDialog();
    // Prints the report on `printer`, set up with the report's paper; the pages printed.
    int print(QPrinter& printer);
    // Asks for a file name (PDF the default format) and saves the report there.
    void saveAsPdfWithDialog();
    // Saves the report as PDF: at once, or for a long report on its own thread (true when it
    // started; the file appears when it completes).
    bool saveAsPdf(const QString& path);

    // While a rendering runs on its own thread: its progress and its Cancel button.
    bool rendering() const;
    QProgressBar* progressBar() const { return progress_; }
    QPushButton* cancelButton() const { return cancel_; }

signals:
    void closed();
    // A rendering on its own thread ended; `completed` is false when it was cancelled or failed.
    void renderingFinished(bool completed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildToolBar();
    void setCurrentPage(int page);
    void fitToWidth();
    void fitWholePage();
    void zoom(bool in);
    void buildProgressBar();
    // Runs `work` on its own thread with the progress shown; `then` follows on this thread.
    void renderInTheBackground(std::function<bool(const std::function<bool(size_t, size_t)>&)> work,
                               std::function<void(bool completed)> then);
    void showProgress();

    std::unique_ptr<Report> report_;
    QPointer<QWidget> opener_;
    QPrinter printer_;
    QPrintPreviewWidget* pages_;
    QList<QAction*> pageActions_;  // printing and saving: off while a rendering runs
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    std::unique_ptr<QPrinter> recordingMetrics_;  // the printer the recorded pages are laid out for
    std::unique_ptr<RecordedPages> recorded_;
    RecordedPagesView* recordedView_ = nullptr;  // shows recorded_, for a long report
    std::unique_ptr<QPrinter> printing_;         // the printer a long report prints on meanwhile
    std::unique_ptr<BackgroundRendering> rendering_;
};

}  // namespace brevant::reports
