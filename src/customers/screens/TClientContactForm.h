#pragma once

// The contact editor: adds a contact person to a customer or changes one of the customer's
// contacts. The customer screen opens it window-modal with open() after setting the customer
// (`sCliCode`, `iCoyCode`), the mode (adding, or editing with `contactRecord`, the CONTACTS
// record of the contact chosen in its contacts grid), and reads `bSaved` when it finishes.
//
// A new code must not be used by another contact of the same customer.

#include "customers/model/ContactEntry.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/EditMode.h"

#include <QDialog>
#include <memory>

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::customers {

class ContactEntryPanel;

class TClientContactForm : public QDialog {
public:
    TClientContactForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClientContactForm() override;

    // Set by the opener.
    QString sCliCode;
    int iCoyCode = 0;
    // Adding unless the opener sets Edit; the flags as the screen's handlers read them.
    ui::EditMode mode;
    const bool& bAppending = mode.adding();
    const bool& bEditing = mode.editing();
    uint32_t contactRecord = 0;  // when editing

    bool bSaved = false;  // the contact was written

    // Runs on activation: the first one opens the tables and starts the entry.
    void FormActivate();
    void SaveClick();

    ContactEntryPanel* panel = nullptr;

protected:
    void done(int result) override;

private:
    void openAndStart();
    void closeTables();
    QString customerKeyText() const;
    // CONTACTS on the contact being edited, still the customer's.
    void goToEditedContact();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> ContactTable;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::customers
