#pragma once

// The customer search list: the company's customers with their contact details, searched by
// part of a name, the postal address or the phone number, sorted by any column, and one picked.
// Openers show it window-modal with open() and read `bSelected` and `CodeHolder` when it
// finishes.

#include "customers/model/ClientListStatements.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class ColumnTitleSorting;
class GridNavigator;
class QueryListModel;
class ScreenLifeCycle;
}

namespace brevant::customers {

class TClientListForm : public QDialog {
public:
    TClientListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClientListForm() override;

    int iCoyCode = 0;        // set by the opener
    bool bSelected = false;  // "Select" was pressed
    QString CodeHolder;      // the CLICODE current when "Select" was pressed

    // The list's sort direction, "DESC" or "ASC"; back to "DESC" at every activation.
    QString sSortOrder() const;

    // Runs on every activation: connects and runs the default list.
    void FormActivate();

    // The default list, by last name in the current direction.
    void RunClientQu();
    // The default list ordered by one column in the current direction.
    void ClientByCode();
    void ClientByFullName();
    void ClientByLastName();
    void ClientByAddress();
    void ClientByPhoneNo();
    void SelectButtonClick();
    void MaintainClientsClick();
    // The customer screen "Maintain clients" opened, while it is open.
    QDialog* customerScreen() const { return customerScreen_; }

    QTableView* grid = nullptr;
    QPushButton* selectButton = nullptr;  // openers that pick a customer show it
    QPushButton* cancelButton = nullptr;
    QPushButton* maintainClientsButton = nullptr;

    // The "  Search by  " boxes.
    QLineEdit* lastNameBox = nullptr;
    QLineEdit* firstNameBox = nullptr;
    QLineEdit* postalAddressBox = nullptr;
    QLineEdit* phoneBox = nullptr;

    ui::GridNavigator* navigator = nullptr;
    QLabel* closedLegend = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildScreen();
    void openAndListFromTheStart();
    // What every activation does: the default list, sorted as at the start, nothing chosen.
    void listFromTheStart();
    void closeTables();

    engine::SqlParameters companyParameters() const;
    bool runList(const char* orderColumn);
    void search(const ClientSearch& by, const QLineEdit* box);
    bool showResult(const std::string& statement, const engine::SqlParameters& parameters);
    // Lists the statement's rows (the first read now, the rest as the grid scrolls) and stands
    // on the first.
    void showFirstOf(const std::string& statement, const engine::SqlParameters& parameters);
    void boxEntered(QLineEdit* box);
    void CancelButtonClick();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable;
    ui::QueryListModel* model_ = nullptr;
    ui::ColumnTitleSorting* titleSorting_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    QPointer<QDialog> customerScreen_;
};

}  // namespace brevant::customers
