#pragma once

// The new-contact screen: adds a contact person to a customer, from the contact picker. The
// opener sets the customer (`sCliCode`), opens it over itself and may read `bSaved` when it
// finishes.
//
// A new code must not be used by any contact of the folder, or only by none of the customer's
// own contacts while the customer screen is open behind (`bCustomerScreenOpen`).

#include "customers/model/ContactEntry.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

class QLabel;

namespace brevant::customers {

class ContactEntryPanel;

class TNewContactForm : public ui::RecordScreen {
public:
    TNewContactForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TNewContactForm() override;

    // Set by the opener.
    QString sCliCode;
    bool bCustomerScreenOpen = false;
    // Always adding.
    ui::EditMode mode;
    const bool& bAppending = mode.adding();

    bool bSaved = false;  // the contact was written

    void SaveClick();

    ContactEntryPanel* panel = nullptr;
    QLabel* modePanel = nullptr;   // "Adding contact"
    QLabel* todayPanel = nullptr;  // today's date

private:
    void openAndStart();
    ContactCheckSet checkSet() const;
};

}  // namespace brevant::customers
