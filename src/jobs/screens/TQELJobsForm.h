#pragma once

// The job screen: the job cards of the company's customers, one customer at a time. It shows a
// customer, steps through the customer's jobs, takes in a new job with its code and bar code,
// edits jobs, links a contact person to a job, and opens the job list. Openers show it
// window-modal with open() (ui::openChildScreen); it hands nothing back.
//
// The screen maps its fields to and from the jobs model (jobs/model/JobEntry.h, JobRecord.h,
// JobDeletion.h, JobContactLink.h), which checks, writes and deletes; its customer and job
// cursors are tables the navigators walk.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "jobs/model/JobEntry.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace brevant::ui {
class LimitedTextBox;
class TableNavigator;
}  // namespace brevant::ui

namespace brevant::jobs {

class TQELJobsForm : public ui::RecordScreen {
public:
    TQELJobsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TQELJobsForm() override;

    // Set by the opener, with iCoyCode.
    QString sCliCode;          // the customer shown first; empty for the company's first
    bool bFromClient = false;  // opened from the customer screen
    bool bCustClosed = false;  // the shown customer is closed

    // The mode and the state as the screen's handlers read them.
    ui::EditMode mode;
    const bool& bBrowsing = mode.browsing();
    const bool& bAdding = mode.adding();
    const bool& bEditing = mode.editing();
    bool bHasBudgets = false;  // the company uses fixed prices
    QString iJobNo;            // the sequence of the job being added
    QString sNewContact;       // the contact code chosen in this add or edit
    bool bTablesOpen = false;

    void NewClick();
    void EditClick();
    void CancelClick();
    void SaveClick();
    void GenerateBarCodeClick();
    // Deletes the shown job with its ledger rows, when none of them is unbilled, and packs the
    // ledgers; no question is asked.
    void DeleteJob();

    // The shown customer's code and key; empty when the company has none.
    QString shownCliCode() const { return shownCliCode_; }
    QString shownClientCoy() const { return shownCustomer().clientCoy(); }

    // The "  Customer " group.
    QGroupBox* customerGroup = nullptr;
    QLineEdit* customerCode = nullptr;
    QToolButton* customerPicker = nullptr;
    QPushButton* newCustomerButton = nullptr;
    QLabel* customerName = nullptr;
    ui::TableNavigator* customerNavigator = nullptr;

    // The "  Job card  " group.
    QGroupBox* jobGroup = nullptr;
    QLineEdit* jobCode = nullptr;
    QLineEdit* barCode = nullptr;
    QPushButton* generateBarCodeButton = nullptr;
    QLineEdit* description = nullptr;
    QRadioButton* priority[3] = {};  // "Low", "Medium", "High"
    QLineEdit* registration = nullptr;
    QSpinBox* workBay = nullptr;
    QLineEdit* service = nullptr;
    QToolButton* servicePicker = nullptr;
    QLabel* serviceDescription = nullptr;
    QLineEdit* staff = nullptr;
    QToolButton* staffPicker = nullptr;
    QLabel* staffName = nullptr;
    QLineEdit* checkedBy = nullptr;
    QToolButton* checkerPicker = nullptr;
    QLabel* checkerName = nullptr;
    QLineEdit* testedBy = nullptr;
    QToolButton* testerPicker = nullptr;
    QLabel* testerName = nullptr;
    QLineEdit* contact = nullptr;
    QToolButton* contactPicker = nullptr;
    QLineEdit* jobType = nullptr;
    QToolButton* jobTypePicker = nullptr;
    QLabel* jobTypeDescription = nullptr;
    QLineEdit* delivery[3] = {};
    QDateEdit* plannedStart = nullptr;
    QDateEdit* plannedFinish = nullptr;
    QLabel* fixedPriceCaption = nullptr;
    QLineEdit* fixedPrice = nullptr;
    ui::LimitedTextBox* notes = nullptr;
    QCheckBox* jobClosed = nullptr;
    ui::TableNavigator* jobNavigator = nullptr;

    QPushButton* newButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* searchJobsButton = nullptr;
    QPushButton* jobLabelButton = nullptr;
    QPushButton* jobSheetButton = nullptr;
    QPushButton* exitButton = nullptr;

private:
    // Building (TQELJobsForm.cpp).
    void buildScreen();
    QGroupBox* buildCustomerGroup();
    QGroupBox* buildJobGroup();
    void connectFields();
    void SetControls();

    // Tables, customers and jobs (TQELJobsFormData.cpp).
    void OpenTables();
    void limitFieldsToColumns();
    void closeTables();
    void GetCompany();
    void customerCodeChanged(const QString& text);
    void DisplayClient();
    void DisplayJob();
    void InitFlds();
    // Shows a card with nothing chosen on it: no contact, no descriptions beside its codes.
    void showCard(const JobEntry& entry);
    void showEntry(const JobEntry& entry);
    JobEntry entryOfFields() const;
    JobCustomer shownCustomer() const { return {shownCliCode_, iCoyCode, bCustClosed}; }
    QWidget* fieldOf(JobField field) const;
    void showDescription(QLabel* label, const QString& code, QString (*lookUp)(engine::SqlDatabase&, int, const QString&));
    void contactChosen(const QString& contactCode);
    void contactEdited(const QString& text);
    void writeContactLink(const QString& forJobCode);
    void goToJob(const QString& code);

    // The screens it opens (TQELJobsFormScreens.cpp).
    void pickCustomer();
    void newCustomer();
    void pickService();
    void pickEmployee(QLineEdit* field);
    void pickJobType();
    void pickContact();
    void searchJobs();
    void openJobSheet();
    void printJobLabel();

    // The cursors the navigators walk and a second handle on CLIENTS; the other tables are
    // table(name), and the writes open their own.
    std::unique_ptr<engine::Table> ClientCursor;  // the company's customers, in their tag's order
    std::unique_ptr<engine::Table> ClientsByKey;  // CLIENTS by customer key
    std::unique_ptr<engine::Table> JobCursor;     // the shown customer's jobs
    QString shownCliCode_;
    bool showingCustomer_ = false;  // the code field is being filled from the shown customer
};

}  // namespace brevant::jobs
