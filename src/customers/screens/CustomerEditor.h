#pragma once

// The customer editor that both customer screens use: the customer screen's own editor
// (TViewClients: adds, edits and shows the company's customers) and the new-customer screen of
// booking entry and the job screen (TNewClientForm: adds on its own, or edits a customer given
// by code). The fields, the code check, the automatic numbering and "Save" are the same; where
// the two differ is told by their Twin.

#include "customers/model/CustomerSave.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/EditMode.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brevant::ui {
class LimitedTextBox;
class ScreenLifeCycle;
}  // namespace brevant::ui

namespace brevant::customers {

class CustomerEditor : public QDialog {
public:
    // What differs between the two editors.
    struct Twin {
        DuplicateScope duplicates;
        QString checkBoxCaption;   // "Open" (ticked: open) or "Closed" (ticked: closed)
        bool checkBoxMeansClosed;
        QString middleCaption;     // "Middle" or "Initials"
        QString altPhoneCaption;
        QString mobileCaption;
        bool codeHiddenWhenEditing;  // else shown, disabled
        bool showsLegend;            // "[*] is compulsory"
    };

    ~CustomerEditor() override;

    // Set by the opener before showing: one of adding, editing, viewing (browsing).
    ui::EditMode mode;
    const bool& bBrowsing = mode.browsing();
    const bool& bAdding = mode.adding();
    const bool& bEditing = mode.editing();
    int iCoyCode = 0;
    bool bSaved = false;  // the customer was written
    bool bAutoNo = false;  // codes are numbered automatically

    QLabel* codeCaption = nullptr;
    QLineEdit* codeBox = nullptr;
    QLabel* codeStatus = nullptr;
    QLineEdit* firstNameBox = nullptr;
    QLineEdit* middleBox = nullptr;
    QLineEdit* lastNameBox = nullptr;
    QLineEdit* address[3] = {};
    QLineEdit* postal[3] = {};
    QLineEdit* postCodeBox = nullptr;
    QLineEdit* phoneBox = nullptr;
    QLineEdit* altPhoneBox = nullptr;
    QLineEdit* mobileBox = nullptr;
    QLineEdit* emailBox = nullptr;
    QLineEdit* lastJobBox = nullptr;
    ui::LimitedTextBox* notesBox = nullptr;
    QCheckBox* stateBox = nullptr;
    QLabel* legend = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* closeButton = nullptr;

    // Runs on activation: opens the tables and sets the screen up for its mode (once).
    void FormActivate();
    void SaveClient();
    void done(int result) override;

protected:
    CustomerEditor(QString dataFolder, Twin twin, QWidget* parent);

    // The table rows the editor works on, opened by the twin that owns them.
    struct Tables {
        std::unique_ptr<engine::SqlDatabase> connection;
        std::unique_ptr<engine::Table> control, clients, cliwip, cliledg;
    };
    // Opens the tables, puts the control table on the row that numbers the company's customers
    // and, when editing or viewing, `clients` on the customer; throws the engine's error.
    virtual Tables openTables() = 0;
    // Called after the save, with the code that was written.
    virtual void saved(const QString& code) { (void)code; }

    const QString& dataFolder() const { return dataFolder_; }
    Tables& tables() { return tables_; }

private:
    void buildScreen();
    void openAndShow();
    void InitialiseFields();
    void ChangeEdits();
    void showCustomer();
    void CodeChanged(const QString& text);
    void CodeLeft();
    void FirstNameLeft();
    CustomerEntry entryOfFields() const;
    void setCodeShown(bool shown);

    QString dataFolder_;
    Twin twin_;
    Tables tables_;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::customers
