#pragma once

// The job sheet screen: a blank sheet, or the sheet of one of a customer's jobs, previewed or
// printed. The job screen opens it window-modal with open() for its company and the customer it
// shows (none: a blank sheet on the company's first customer); it hands nothing back.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "jobs/reports/JobSheetReport.h"
#include "ui/common/ChildScreen.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace brevant::ui {
class QueryListModel;
class ScreenLifeCycle;
class TableNavigator;
}  // namespace brevant::ui

namespace brevant::jobs {

class TJobSheetForm : public QDialog {
public:
    TJobSheetForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TJobSheetForm() override;

    // Set by the opener.
    int iCoyCode = 0;
    QString sCliCode;  // the customer to start on; empty starts on a blank sheet

    bool bHasProj = false;  // the customer shown has jobs

    // Runs on activation: the first one opens the tables and shows the starting customer.
    void FormActivate();
    // Shows the customer named in the code field and lists its jobs.
    void GetClient();
    // Lists the current customer's jobs, or hides the grid when there is no customer.
    void SetJobsLink();
    void PrintClick();
    void PreviewClick();

    // What "Print" and "Preview" hand the report now.
    JobSheetInput reportInput() const;
    const ui::QueryListModel& jobs() const { return *jobsModel_; }
    // The screen this one opened and that is still open, if any.
    QDialog* openedScreen() const { return childScreens_.opened(); }

    QRadioButton* blankType = nullptr;
    QRadioButton* customerType = nullptr;
    QGroupBox* customerGroup = nullptr;  // "  Select/Create customer  ", shown for "Customer"
    QLineEdit* customerCode = nullptr;
    QToolButton* customerPicker = nullptr;
    QLabel* customerName = nullptr;
    ui::TableNavigator* customerNavigator = nullptr;
    QTableView* jobGrid = nullptr;
    QCheckBox* includeNotes = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;

protected:
    void done(int result) override;

private:
    void buildScreen();
    QGroupBox* buildTypeGroup();
    QGroupBox* buildCustomerGroup();
    void OpenTables();
    void closeTables();
    void customerCodeChanged(const QString& text);
    // The current customer's key; empty when the company has none.
    QString currentClientCoy() const;
    void showNoJobs();
    void pickCustomer();
    void runReport(bool preview);

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable;
    std::unique_ptr<engine::Table> ClientCursor;  // the company's customers, in their tag's order
    std::unique_ptr<engine::Table> ClientLink;    // CLIENTS by customer key
    ui::QueryListModel* jobsModel_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    ui::ChildScreens childScreens_{&iCoyCode};
};

}  // namespace brevant::jobs
