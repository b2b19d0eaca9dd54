#pragma once

// The report preview: a window of its own (not modal, so the program's other windows stay
// usable) showing the pages, with zoom, page moves, printing and saving as PDF. Escape closes it.

#include <QMainWindow>
#include <QPrinter>

class QPrintPreviewWidget;

namespace brevant::reports {

class Report;

class ReportPreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    ReportPreviewWindow(Report& report, QWidget* parent = nullptr);

    QPrintPreviewWidget* pages() const { return pages_; }
    // The printer the pages are laid out for, the report's own.
    QString printerName() const { return printer_.printerName(); }

    // Shows the window maximised over the screen's available area, at page width.
    void showOverScreen();

    // Prints the report to its printer after the print dialog was accepted.
    void printWithDialog();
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

    Report& report_;
    QPrinter printer_;
    QPrintPreviewWidget* pages_;
};

}  // namespace brevant::reports
