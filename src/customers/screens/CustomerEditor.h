#pragma once

// The customer editor that both customer screens use: the customer screen's own editor
// (TViewClients: adds, edits and shows the company's customers) and the new-customer screen of
// booking entry and the job screen (TNewClientForm: adds on its own, or edits a customer given
// by code). The fields, the code check, the automatic numbering and "Save" are the same; where
// the two differ is told by their Twin.

#include "customers/model/CustomerSave.h"
#include "engine/Table.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brevant::ui {
class LimitedTextBox;
}  // namespace brevant::ui

namespace brevant::customers {

class CustomerEditor : public ui::RecordScreen {
public:
    // What differs between the two editors.
    struct Twin {
        DuplicateScope duplicates;
        NumberingRow numbering;    // the control row that numbers the customers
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

    void SaveClient();

protected:
    CustomerEditor(QString dataFolder, Twin twin, QWidget* parent);

    // Reads what the control row (`control` on it) says for the twin: the automatic numbering.
    virtual void readControlRow(const engine::Table& control) { (void)control; }
    // When editing or viewing: puts `clients` on the customer; throws the engine's error when it
    // is not there.
    virtual void goToCustomer(engine::Table& clients) = 0;
    // Called after the save, with the code that was written.
    virtual void saved(const QString& code) { (void)code; }

private:
    void buildScreen();
    void openAndShow();
    void InitialiseFields();
    void ChangeEdits();
    void showCustomer(const engine::Table& clients, engine::Table& cliwip);
    QWidget* fieldOf(CustomerField field) const;
    void CodeChanged(const QString& text);
    void CodeLeft();
    void FirstNameLeft();
    CustomerEntry entryOfFields() const;
    void setCodeShown(bool shown);

    Twin twin_;
};

}  // namespace brevant::customers
