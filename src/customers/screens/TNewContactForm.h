#pragma once

// The new-contact screen: adds a contact person to a customer, from the contact picker. The
// opener sets the customer (`sCliCode`, `iCoyCode`), opens it window-modal with open() and may
// read `bSaved` when it finishes.
//
// A new code must not be used by any contact of the folder, or only by none of the customer's
// own contacts while the customer screen is open behind (`bCustomerScreenOpen`).

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/EditMode.h"

#include <QDialog>
#include <memory>

class QLabel;

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::customers {

class ContactEntryPanel;

class TNewContactForm : public QDialog {
public:
    TNewContactForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TNewContactForm() override;

    // Set by the opener.
    QString sCliCode;
    int iCoyCode = 0;
    bool bCustomerScreenOpen = false;
    // Always adding.
    ui::EditMode mode;
    const bool& bAppending = mode.adding();

    bool bSaved = false;  // the contact was written

    // Runs on activation: the first one opens the tables and starts the entry.
    void FormActivate();
    void SaveClick();

    ContactEntryPanel* panel = nullptr;
    QLabel* modePanel = nullptr;   // "Adding contact"
    QLabel* todayPanel = nullptr;  // today's date

protected:
    void done(int result) override;

private:
    void openAndStart();
    void closeTables();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> ContactTable;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::customers
