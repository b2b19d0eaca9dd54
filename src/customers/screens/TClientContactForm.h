#pragma once

// The contact editor: adds a contact person to a customer or changes one of the customer's
// contacts. The customer screen opens it over itself after setting the customer (`sCliCode`),
// the mode (adding, or editing `contact`, the contact as its contacts grid listed it), and reads
// `bSaved` when it finishes.
//
// A new code must not be used by another contact of the same customer.

#include "customers/model/ContactEntry.h"
#include "data/ListedRecord.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

#include <optional>

namespace brevant::customers {

class ContactEntryPanel;

class TClientContactForm : public ui::RecordScreen {
public:
    TClientContactForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClientContactForm() override;

    // Set by the opener.
    QString sCliCode;
    // Adding unless the opener sets Edit; the flags as the screen's handlers read them.
    ui::EditMode mode;
    const bool& bAppending = mode.adding();
    const bool& bEditing = mode.editing();
    std::optional<data::ListedRecord> contact;  // when editing

    bool bSaved = false;  // the contact was written

    void SaveClick();

    ContactEntryPanel* panel = nullptr;

private:
    void openAndStart();
    ContactCheckSet checkSet() const;
};

}  // namespace brevant::customers
