#pragma once

// The job sheet screen: a blank sheet, or the sheet of one of a customer's jobs, previewed or
// printed. The job screen opens it window-modal with open() for its company and the customer it
// shows (none: a blank sheet on the company's first customer); it hands nothing back.

#include "engine/Table.h"
#include "jobs/reports/JobSheetReport.h"
#include "ui/common/RecordScreen.h"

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
class TableNavigator;
}  // namespace brevant::ui

namespace brevant::jobs {

class TJobSheetForm : public ui::RecordScreen {
public:
    TJobSheetForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TJobSheetForm() override;

    // Set by the opener, with iCoyCode.
    QString sCliCode;  // the customer to start on; empty starts on a blank sheet

    bool bHasProj = false;  // the customer shown has jobs

    // Shows the customer named in the code field and lists its jobs.
    void GetClient();
    // Lists the current customer's jobs, or hides the grid when there is no customer.
    void SetJobsLink();
    void PrintClick();
    void PreviewClick();

    // What "Print" and "Preview" hand the report now.
    JobSheetInput reportInput() const;
    const ui::QueryListModel& jobs() const { return *jobsModel_; }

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

private:
    void buildScreen();
    QGroupBox* buildTypeGroup();
    QGroupBox* buildCustomerGroup();
    // The first activation opens the tables and shows the starting customer.
    void OpenTables();
    void closeTables();
    void customerCodeChanged(const QString& text);
    // The current customer's key; empty when the company has none.
    QString currentClientCoy() const;
    void showNoJobs();
    void pickCustomer();
    void runReport(bool preview);

    // Two handles on CLIENTS; the control table is table(name).
    std::unique_ptr<engine::Table> ClientCursor;  // the company's customers, in their tag's order
    std::unique_ptr<engine::Table> ClientLink;    // CLIENTS by customer key
    ui::QueryListModel* jobsModel_ = nullptr;
};

}  // namespace brevant::jobs
