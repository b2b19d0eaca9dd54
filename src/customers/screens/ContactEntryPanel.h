#pragma once

// The boxes of a contact person and the two buttons, as the contact editor and the new-contact
// screen both show them: the code with its status beside it, the names and role, the physical
// and postal addresses, phones, e-mail, the reminder date and notes. The panel fills itself from
// a ContactEntry and gives one back, checks a code while it is typed and names the box of each
// field a refusal puts the focus on. The screens keep the mode, the tables and the write.

#include "customers/model/ContactEntry.h"

#include <QWidget>
#include <array>
#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brevant::ui {
class LimitedTextBox;
}

namespace brevant::customers {

class ContactEntryPanel : public QWidget {
public:
    explicit ContactEntryPanel(QWidget* parent);

    // Gives the boxes the widths and code page of the CONTACTS columns they fill.
    void limitTo(const engine::Table& contacts);

    // Adding: every box empty, the reminder date `reminder`, the code box open and focused, and
    // "Save F2" off until a code has been left. `codeUsed` tells whether a code is taken.
    void startAdding(const QDate& reminder, std::function<bool(const QString&)> codeUsed);
    // Editing: the boxes show `contact`; the code stays as it is.
    void startEditing(const ContactEntry& contact);

    ContactEntry entry() const;

    // The box a refusal of that field puts the focus on.
    QWidget* fieldOf(ContactField field) const;

    // What both screens show of a save: a refusal with its message (a duplicate code with a
    // beep), the focus on its box. A write the table refuses is shown by neither, as the other
    // programs of the series do: the screen stays open with the entry as typed. True when
    // written.
    bool showSaved(const ContactWrite& saved);

    QLineEdit* codeBox = nullptr;
    QLabel* codeStatus = nullptr;
    QLineEdit* firstNameBox = nullptr;
    QLineEdit* lastNameBox = nullptr;
    QLineEdit* roleBox = nullptr;
    std::array<QLineEdit*, 3> homeAddressBoxes{};
    std::array<QLineEdit*, 3> postalAddressBoxes{};
    QLineEdit* postCodeBox = nullptr;
    QLineEdit* phoneBox = nullptr;
    QLineEdit* mobileBox = nullptr;
    QLineEdit* emailBox = nullptr;
    QDateEdit* reminderDate = nullptr;
    ui::LimitedTextBox* notesBox = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void buildPanel();
    void codeTyped(const QString& text);
    void codeLeft();
    std::vector<QLineEdit*> lineBoxes() const;

    bool adding_ = false;
    std::function<bool(const QString&)> codeUsed_;
};

}  // namespace brevant::customers
