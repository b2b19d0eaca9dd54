#pragma once

// The customer screen: the company's customers, found by part of the code or of the name and
// sorted by code or name, with the selected customer's picture and contact persons; the door to
// adding, viewing and editing a customer, its picture and its contacts. Openers show it
// window-modal with open().

#include "customers/screens/CustomerScreenList.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include "ui/common/ChildScreen.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class ColumnTitleSorting;
class QueryListModel;
class ScreenLifeCycle;
}  // namespace brevant::ui

namespace brevant::customers {

class TCustomerForm : public QDialog {
    Q_OBJECT

public:
    TCustomerForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TCustomerForm() override;

    // Set by the opener.
    int iCoyCode = 0;
    bool bFromClList = false;  // opened from the customer search list

    // The screen's state as its handlers read it.
    bool bTablesOpen = false;
    bool bHasJobs = false;
    bool bHasCash = false;
    bool bAutoNo = false;
    bool bThere_are_other_systems = false;  // the customer has ledger entries: "Delete F6" hidden
    QString sSortOrder() const;

    // Opens the tables at the first activation, and at one that finds them closed.
    void FormActivate();
    void ByClientCode();
    void ByClientName();
    // Brings the picture, the contacts and the deletion button into step with the list's row.
    void SynchronizeTables();

    void AddClick();
    // Deletes the selected customer with its jobs, ledger entries and contacts, when nothing
    // unbilled or banked keeps it, and the user confirms.
    void DeleteClient();
    void ViewDetailsClick();
    void GridDoubleClick();
    void PhotoClick();
    void JobsClick();
    // Opens the loyalty screen on the selected customer.
    void SalesLoyaltyClick();
    void CustomerListClick();
    void AddContactClick();
    void ContactGridDoubleClick();
    // `fromKey`: F12 beeps before its message.
    void DeleteContactClick(bool fromKey);

    // The selected customer's row of the list, -1 when the list is empty.
    int currentRow() const;
    // The screen this one opened and that is still open, if any.
    QDialog* openedScreen() const { return childScreens_.opened(); }

    QTableView* grid = nullptr;
    QTableView* contactGrid = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* viewDetailsButton = nullptr;
    QPushButton* salesLoyaltyButton = nullptr;
    QPushButton* photoButton = nullptr;
    QPushButton* jobsButton = nullptr;
    QLineEdit* codeSearch = nullptr;
    QLineEdit* nameSearch = nullptr;
    QPushButton* customerListButton = nullptr;
    QLabel* picture = nullptr;
    QLabel* closedLegend = nullptr;
    QPushButton* addContactButton = nullptr;
    QPushButton* deleteContactButton = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildScreen();
    QWidget* buildCustomerSide();
    QWidget* buildContactSide();
    void bindKeys();
    void openTables();
    void closeTables();
    // Opening again after the tables were closed ("Add F2"); says why and closes on failure.
    void reopen();

    void runList(CustomerOrder order);
    // The list again in its last order, back on the customer of record `recordNumber` (the
    // first row when that customer is gone).
    void runListAgainOn(std::optional<uint32_t> recordNumber);
    void goToRow(int row);
    void quickSearch(QuickSearch by, const QString& text);
    void showContacts();
    void showPicture();
    void showLedgerState();

    QString currentCode() const;
    QString currentClientCoy() const;
    std::optional<uint32_t> currentRecordNumber() const;
    std::optional<uint32_t> currentContactRecord() const;

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable;
    std::unique_ptr<engine::Table> ContactTable;
    ui::QueryListModel* model_ = nullptr;
    ui::QueryListModel* contactModel_ = nullptr;
    ui::ColumnTitleSorting* titleSorting_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    CustomerOrder lastOrder_ = CustomerOrder::ByClientCode;
    ui::ChildScreens childScreens_{&iCoyCode};
};

}  // namespace brevant::customers
