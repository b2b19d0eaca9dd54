#pragma once

// The contact picker: the contacts of one customer, searched by part of the last name or of the
// first postal line, and one picked; "New contact" adds one on the new-contact screen. It is the
// one picker (ui::PickList) with two search boxes of its own. The opener sets the customer
// (`sCliCode`, `sClientCoy`, `iCoyCode`), the window title and whether "&Select" is on, and reads
// `bSelected` and `CodeHolder` (picked()) when it finishes.

#include "customers/model/ContactListStatements.h"
#include "ui/common/PickList.h"

class QLineEdit;
class QPushButton;

namespace brevant::customers {

class TNewContactForm;

class TContactListForm : public ui::PickList {
public:
    TContactListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TContactListForm() override;

    // Set by the opener.
    QString sCliCode;
    QString sClientCoy;  // the customer key

    // What every activation does: nothing chosen, the customer's contacts listed.
    void listRows() override;
    // The customer's contacts by last name.
    void RunContactQu();
    void NewContactClick();

    // The new-contact screen while it is open.
    TNewContactForm* newContactForm() const;

    QLineEdit* lastNameBox = nullptr;
    QLineEdit* postalAddressBox = nullptr;
    QPushButton* newContactButton = nullptr;
    QPushButton*& closeButton = exitButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSearchBoxes();
    void search(const ContactSearch& by, const QLineEdit* box);
};

}  // namespace brevant::customers
