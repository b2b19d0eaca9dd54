#include "customers/screens/ContactEntryPanel.h"

#include "customers/model/CustomerCode.h"
#include "data/CustomerTables.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/FocusColouring.h"
#include "engine/EngineError.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/Prompts.h"
#include "ui/common/ShowResult.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

// Entry limits of the boxes; a column narrower than its box's limit limits it further.
constexpr int kCodeLength = 11;
constexpr int kFirstNameLength = 16;
constexpr int kLastNameLength = 26;
constexpr int kAddressLength = 26;
constexpr int kPhoneLength = 19;
constexpr int kEmailLength = 41;
constexpr int kRoleLength = 101;
constexpr int kUnlimited = 32767;

QLineEdit* newBox(int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    return box;
}

}  // namespace

ContactEntryPanel::ContactEntryPanel(QWidget* parent) : QWidget(parent)
{
    buildPanel();
    ui::colourEntryFieldsWhileFocused(this);
    connect(codeBox, &QLineEdit::textChanged, this, &ContactEntryPanel::codeTyped);
    connect(codeBox, &QLineEdit::editingFinished, this, &ContactEntryPanel::codeLeft);
}

void ContactEntryPanel::buildPanel()
{
    codeBox = newBox(kCodeLength, this);
    codeStatus = new QLabel(this);
    firstNameBox = newBox(kFirstNameLength, this);
    lastNameBox = newBox(kLastNameLength, this);
    roleBox = newBox(kRoleLength, this);
    postCodeBox = newBox(kUnlimited, this);
    phoneBox = newBox(kPhoneLength, this);
    mobileBox = newBox(kPhoneLength, this);
    emailBox = newBox(kEmailLength, this);
    reminderDate = new QDateEdit(this);
    reminderDate->setCalendarPopup(true);
    notesBox = new ui::LimitedTextBox(kUnlimited, this);
    notesBox->setFixedHeight(notesBox->fontMetrics().lineSpacing() * 4 + 12);

    // An address group: three lines under the group's caption, the first named by it.
    auto addressGroup = [this](const QString& caption, std::array<QLineEdit*, 3>& lines) {
        auto* group = new QGroupBox(this);
        for (QLineEdit*& lineBox : lines)
            lineBox = newBox(kAddressLength, group);
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(ui::newCaption(caption, lines[0], group));
        for (QLineEdit* lineBox : lines)
            layout->addWidget(lineBox);
        const QString name = ui::nameOfCaption(caption);
        lines[1]->setAccessibleName(name + QStringLiteral(", second line"));
        lines[2]->setAccessibleName(name + QStringLiteral(", third line"));
        return group;
    };
    QGroupBox* physical = addressGroup(QStringLiteral("Physical Address"), homeAddressBoxes);
    QGroupBox* postal = addressGroup(QStringLiteral("P&ostal Address"), postalAddressBoxes);
    auto* postCodeLine = new QHBoxLayout;
    postCodeLine->addWidget(ui::newCaption(QStringLiteral("Post Code"), postCodeBox, postal));
    postCodeLine->addWidget(postCodeBox);
    static_cast<QVBoxLayout*>(postal->layout())->addLayout(postCodeLine);

    auto* fields = new QGridLayout;
    int row = 0;
    auto line = [&](const QString& caption, QWidget* field, QWidget* beside = nullptr) {
        fields->addWidget(ui::newCaption(caption, field, this), row, 0);
        fields->addWidget(field, row, 1);
        if (beside)
            fields->addWidget(beside, row, 2);
        ++row;
    };
    line(QStringLiteral("Code [*]"), codeBox, codeStatus);
    line(QStringLiteral("First Name and initials"), firstNameBox);
    line(QStringLiteral("Last [*]"), lastNameBox);
    line(QStringLiteral("Role :"), roleBox);
    fields->setColumnStretch(1, 1);
    fields->setColumnMinimumWidth(2, 160);

    auto* addresses = new QHBoxLayout;
    addresses->addWidget(physical);
    addresses->addWidget(postal);

    auto* reach = new QGridLayout;
    reach->addWidget(ui::newCaption(QStringLiteral("Pho&ne "), phoneBox, this), 0, 0);
    reach->addWidget(phoneBox, 0, 1);
    reach->addWidget(ui::newCaption(QStringLiteral("Mobile :"), mobileBox, this), 0, 2);
    reach->addWidget(mobileBox, 0, 3);
    reach->addWidget(ui::newCaption(QStringLiteral("E-Ma&il"), emailBox, this), 1, 0);
    reach->addWidget(emailBox, 1, 1, 1, 3);
    reach->addWidget(ui::newCaption(QStringLiteral("Reminder date:"), reminderDate, this), 2, 0);
    reach->addWidget(reminderDate, 2, 1);

    saveButton = new QPushButton(QStringLiteral("Save F2"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel F5"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {saveButton, cancelButton}) {
        // Return in a box must not save or close.
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addLayout(addresses);
    layout->addLayout(reach);
    layout->addWidget(ui::newCaption(QStringLiteral("No&tes"), notesBox, this));
    layout->addWidget(notesBox);
    layout->addLayout(buttons);
}

std::vector<QLineEdit*> ContactEntryPanel::lineBoxes() const
{
    std::vector<QLineEdit*> boxes = {codeBox, firstNameBox, lastNameBox, roleBox, postCodeBox, phoneBox, mobileBox, emailBox};
    boxes.insert(boxes.end(), homeAddressBoxes.begin(), homeAddressBoxes.end());
    boxes.insert(boxes.end(), postalAddressBoxes.begin(), postalAddressBoxes.end());
    return boxes;
}

void ContactEntryPanel::limitTo(const engine::Table& contacts)
{
    using namespace data::contacts;
    ui::limitToColumn(codeBox, contacts, CONTCODE);
    ui::limitToColumn(firstNameBox, contacts, FIRSTNAME);
    ui::limitToColumn(lastNameBox, contacts, LASTNAME);
    ui::limitToColumn(roleBox, contacts, POSITION);
    const char* const home[] = {HOMEADDR1, HOMEADDR2, HOMEADDR3};
    const char* const postal[] = {POSTADDR1, POSTADDR2, POSTADDR3};
    for (size_t i = 0; i < 3; ++i) {
        ui::limitToColumn(homeAddressBoxes[i], contacts, home[i]);
        ui::limitToColumn(postalAddressBoxes[i], contacts, postal[i]);
    }
    ui::limitToColumn(postCodeBox, contacts, POSTZONE);
    ui::limitToColumn(phoneBox, contacts, DDI);
    ui::limitToColumn(mobileBox, contacts, MOBILE);
    ui::limitToColumn(emailBox, contacts, EMAIL);
    ui::limitToColumn(notesBox, contacts, NOTES);
}

void ContactEntryPanel::startAdding(const QDate& reminder, std::function<bool(const QString&)> codeUsed)
{
    adding_ = true;
    codeUsed_ = std::move(codeUsed);
    for (QLineEdit* box : lineBoxes()) {
        box->clear();
        box->setEnabled(true);
    }
    notesBox->clear();
    codeStatus->clear();
    reminderDate->setDate(reminder);
    // The entry is not valid until a code has been given.
    saveButton->setEnabled(false);
    cancelButton->setEnabled(true);
    codeBox->setFocus();
}

void ContactEntryPanel::startEditing(const ContactEntry& contact)
{
    adding_ = false;
    codeBox->setText(contact.code);
    firstNameBox->setText(contact.firstName);
    lastNameBox->setText(contact.lastName);
    roleBox->setText(contact.role);
    for (size_t i = 0; i < 3; ++i) {
        homeAddressBoxes[i]->setText(contact.homeAddress[i]);
        postalAddressBoxes[i]->setText(contact.postalAddress[i]);
    }
    postCodeBox->setText(contact.postCode);
    phoneBox->setText(contact.phone);
    mobileBox->setText(contact.mobile);
    emailBox->setText(contact.email);
    reminderDate->setDate(contact.reminderDate);
    notesBox->setPlainText(contact.notes);
    codeStatus->clear();
    for (QLineEdit* box : lineBoxes())
        box->setEnabled(box != codeBox);
    saveButton->setEnabled(true);
    cancelButton->setEnabled(true);
    firstNameBox->setFocus();
}

ContactEntry ContactEntryPanel::entry() const
{
    return {.code = codeBox->text(),
            .firstName = firstNameBox->text(),
            .lastName = lastNameBox->text(),
            .role = roleBox->text(),
            .homeAddress = {homeAddressBoxes[0]->text(), homeAddressBoxes[1]->text(), homeAddressBoxes[2]->text()},
            .postalAddress = {postalAddressBoxes[0]->text(), postalAddressBoxes[1]->text(),
                              postalAddressBoxes[2]->text()},
            .postCode = postCodeBox->text(),
            .phone = phoneBox->text(),
            .mobile = mobileBox->text(),
            .email = emailBox->text(),
            .reminderDate = reminderDate->date(),
            .notes = notesBox->toPlainText()};
}

void ContactEntryPanel::codeTyped(const QString& text)
{
    // Only a new code is checked; the status never changes "Save F2".
    if (!adding_ || !codeUsed_)
        return;
    try {
        if (const auto status = codeStatusText(text, !text.isEmpty() && codeUsed_(text)))
            codeStatus->setText(*status);
    } catch (const engine::EngineError& e) {
        ui::showError(window(), e);
    }
}

void ContactEntryPanel::codeLeft()
{
    if (codeBox->text().trimmed().isEmpty())
        return;
    codeBox->setText(storedContactCode(codeBox->text()));
    lastNameBox->setEnabled(true);
    saveButton->setEnabled(true);
}

bool ContactEntryPanel::showSaved(const ContactWrite& saved)
{
    if (saved.isFailed())
        return false;  // silent by design, see above
    const bool beeps = saved.message() == kDuplicateContactCode || saved.focus() == ContactField::Email;
    return ui::showResult<ContactField>(window(), saved, [this](ContactField field) { return fieldOf(field); },
                                        beeps ? 1 : 0);
}

QWidget* ContactEntryPanel::fieldOf(ContactField field) const
{
    switch (field) {
    case ContactField::Code: return codeBox;
    case ContactField::LastName: return lastNameBox;
    case ContactField::Email: return emailBox;
    }
    return nullptr;
}

}  // namespace brevant::customers
