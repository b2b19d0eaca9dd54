#pragma once

// The contact picker: the contacts of one customer, searched by part of the last name or of the
// first postal line, and one picked; "New contact" adds one on the new-contact screen. The
// opener sets the customer (`sCliCode`, `sClientCoy`, `iCoyCode`), the window title and whether
// "&Select" is on, shows it window-modal with open() and reads `bSelected` and `CodeHolder` when
// it finishes.

#include "customers/model/ContactListStatements.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
class ScreenLifeCycle;
}

namespace brevant::customers {

class TNewContactForm;

class TContactListForm : public QDialog {
public:
    TContactListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TContactListForm() override;

    // Set by the opener.
    QString sCliCode;
    QString sClientCoy;  // the customer key
    int iCoyCode = 0;

    bool bSelected = false;  // "&Select" was pressed
    QString CodeHolder;      // the CONTCODE current when "&Select" was pressed

    // Runs on every activation: connects and lists the customer's contacts.
    void FormActivate();
    // The customer's contacts by last name.
    void RunContactQu();
    void SelectClick();
    void NewContactClick();

    // The new-contact screen while it is open.
    TNewContactForm* newContactForm() const { return newContactForm_; }

    QLineEdit* lastNameBox = nullptr;
    QLineEdit* postalAddressBox = nullptr;
    QTableView* grid = nullptr;
    ui::GridNavigator* navigator = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* newContactButton = nullptr;
    QPushButton* closeButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildScreen();
    void openAndList();
    // What every activation does: nothing chosen, the customer's contacts listed.
    void listFromTheStart();
    void closeTables();
    void search(const ContactSearch& by, const QLineEdit* box);
    void showResult(const std::string& statement, const engine::SqlParameters& parameters);
    engine::SqlParameters customerParameters() const;

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable;
    ui::QueryListModel* model_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    QPointer<TNewContactForm> newContactForm_;
};

}  // namespace brevant::customers
