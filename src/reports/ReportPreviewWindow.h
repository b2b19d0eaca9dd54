#pragma once

// The report preview: a window of its own (not modal, so the program's other windows stay
// usable) showing the pages, with zoom, page moves, printing and saving as PDF. Escape closes it.
// The window owns its report and is deleted when it closes. It is no child of the screen that
// opened it, only kept above it, so that it prints and saves whatever has become of that screen.

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <memory>

class QPrintPreviewWidget;

namespace brevant::reports {

class Report;

class ReportPreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    ReportPreviewWindow(std::unique_ptr<Report> report, QWidget* opener = nullptr);
    ~ReportPreviewWindow() override;

    const Report& report() const { return *report_; }

    QPrintPreviewWidget* pages() const { return pages_; }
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
    bool saveAsPdf(const QString& path);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildToolBar();

    std::unique_ptr<Report> report_;
    QPointer<QWidget> opener_;
    QPrinter printer_;
    QPrintPreviewWidget* pages_;
};

}  // namespace brevant::reports
