#pragma once

// Printing a report straight to its printer (no preview). A long report
// (Report::rendersInTheBackground) prints on a thread of its own, with a small window over the
// opener showing the progress and a Cancel button, so that the program answers meanwhile; a
// cancelled print sends nothing to the printer. The window owns the report until the print ends
// and then closes itself.

#include "reports/Report.h"

#include <QDialog>
#include <QPrinter>
#include <memory>

class QProgressBar;
class QPushButton;
class QTimer;

namespace brevant::reports {

class BackgroundRendering;

class PrintProgressWindow : public QDialog {
    Q_OBJECT
public:
    // Prints on `printer`, set up for the report on the windows' thread.
    PrintProgressWindow(std::unique_ptr<Report> report, std::unique_ptr<QPrinter> printer, QWidget* opener);
    ~PrintProgressWindow() override;

    QProgressBar* progressBar() const { return progress_; }
    QPushButton* cancelButton() const { return cancel_; }

signals:
    // The print ended; `completed` is false when it was cancelled or failed.
    void printed(bool completed);

protected:
    void reject() override;  // Escape and the close button cancel

private:
    std::unique_ptr<Report> report_;
    std::unique_ptr<QPrinter> printer_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QTimer* timer_;
    std::unique_ptr<BackgroundRendering> rendering_;
};

// Prints `report`: at once (nullptr), or in the background with the window above (returned).
PrintProgressWindow* printStraight(std::unique_ptr<Report> report, QWidget* opener);

}  // namespace brevant::reports
