#pragma once

// The customer screen: the company's customers, found by part of the code or of the name and
// sorted by code or name, with the selected customer's picture and contact persons; the door to
// adding, viewing and editing a customer, its picture and its contacts. Openers open it over
// themselves.

#include "customers/screens/CustomerScreenList.h"
#include "data/ListedRecord.h"
#include "ui/common/RecordScreen.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class ColumnTitleSorting;
class QueryListModel;
}  // namespace brevant::ui

namespace brevant::customers {

class TCustomerForm : public ui::RecordScreen {
    Q_OBJECT

public:
    TCustomerForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TCustomerForm() override;

    // Set by the opener.
    bool bFromClList = false;  // opened from the customer search list

    // The screen's state as its handlers read it.
    bool bTablesOpen = false;
    bool bHasJobs = false;
    bool bHasCash = false;
    bool bAutoNo = false;
    bool bThere_are_other_systems = false;  // the customer has ledger entries: "Delete F6" hidden
    QString sSortOrder() const;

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

    // The selected customer's row of the list (ui::currentRow), -1 when the list is empty.
    int currentRow() const;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildScreen();
    QWidget* buildCustomerSide();
    QWidget* buildContactSide();
    void bindKeys();
    void openTables();
    // Opening again after "Add F2" closed the list; says why and closes on failure.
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
    // The contact of the contacts grid's current row, as listed.
    std::optional<data::ListedRecord> currentContact() const;

    ui::QueryListModel* model_ = nullptr;
    ui::QueryListModel* contactModel_ = nullptr;
    ui::ColumnTitleSorting* titleSorting_ = nullptr;
    CustomerOrder lastOrder_ = CustomerOrder::ByClientCode;
};

}  // namespace brevant::customers
