#include "customers/screens/CustomerEditor.h"

#include "core/Clock.h"
#include "core/TextValue.h"
#include "customers/model/CustomerCode.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/CompanyContext.h"
#include "engine/EngineError.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CentredWindow.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/Prompts.h"
#include "ui/common/ShowResult.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

// The entry limits of the boxes; a box is also kept to its column's width once the tables are
// open. Zero: no limit of its own.
constexpr int kCodeLimit = 11;
constexpr int kFirstNameLimit = 16;
constexpr int kMiddleLimit = 6;
constexpr int kLastNameLimit = 26;
constexpr int kAddressLimit = 26;
constexpr int kPhoneLimit = 19;
constexpr int kMobileLimit = 101;
constexpr int kEmailLimit = 41;
constexpr int kNotesLimit = 250;  // the NOTES column

}  // namespace

CustomerEditor::CustomerEditor(QString dataFolder, Twin twin, QWidget* parent)
    : ui::RecordScreen(std::move(dataFolder), QString(), parent), twin_(std::move(twin))
{
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::keepCentredOnParent(this);
    // The entry in progress stays as typed when the screen comes back from a message.
    setSteps({.open = [this] { openAndShow(); }});
}

CustomerEditor::~CustomerEditor() = default;

void CustomerEditor::buildScreen()
{
    auto* grid = new QGridLayout;
    int row = 0;
    auto box = [this](int limit) {
        auto* b = new QLineEdit(this);
        if (limit > 0)
            b->setMaxLength(limit);
        ui::colourWhileFocused(b);
        return b;
    };
    auto addRow = [&](const QString& caption, QWidget* field, QLabel** captionOut = nullptr) {
        QLabel* label = ui::newCaption(caption, field, this);
        if (captionOut)
            *captionOut = label;
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };

    codeBox = box(kCodeLimit);
    addRow(QStringLiteral("Code [*]"), codeBox, &codeCaption);
    codeStatus = new QLabel(this);
    grid->addWidget(codeStatus, row++, 1);
    firstNameBox = box(kFirstNameLimit);
    addRow(QStringLiteral("First name"), firstNameBox);
    middleBox = box(kMiddleLimit);
    addRow(twin_.middleCaption, middleBox);
    lastNameBox = box(kLastNameLimit);
    addRow(QStringLiteral("Last, or company, name [*]"), lastNameBox);
    for (int line = 0; line < 3; ++line) {
        address[line] = box(kAddressLimit);
        if (line == 0) {
            addRow(QStringLiteral("Physical address"), address[line]);
        } else {
            // The lines under the first have no caption of their own.
            address[line]->setAccessibleName(line == 1 ? QStringLiteral("Physical address, second line")
                                                       : QStringLiteral("Physical address, third line"));
            grid->addWidget(address[line], row++, 1);
        }
    }
    for (int line = 0; line < 3; ++line) {
        postal[line] = box(kAddressLimit);
        if (line == 0) {
            addRow(QStringLiteral("Postal Address"), postal[line]);
        } else {
            postal[line]->setAccessibleName(line == 1 ? QStringLiteral("Postal Address, second line")
                                                      : QStringLiteral("Postal Address, third line"));
            grid->addWidget(postal[line], row++, 1);
        }
    }
    postCodeBox = box(0);
    addRow(QStringLiteral("Post Code"), postCodeBox);
    phoneBox = box(kPhoneLimit);
    addRow(QStringLiteral("Phone "), phoneBox);
    altPhoneBox = box(kPhoneLimit);
    addRow(twin_.altPhoneCaption, altPhoneBox);
    mobileBox = box(kMobileLimit);
    addRow(twin_.mobileCaption, mobileBox);
    emailBox = box(kEmailLimit);
    addRow(QStringLiteral("E-Ma&il"), emailBox);
    lastJobBox = box(0);
    addRow(QStringLiteral("Last job card :"), lastJobBox);
    notesBox = new ui::LimitedTextBox(kNotesLimit, this);
    ui::colourWhileFocused(notesBox);
    addRow(QStringLiteral("Notes"), notesBox);
    stateBox = new QCheckBox(twin_.checkBoxCaption, this);
    grid->addWidget(stateBox, row++, 1);

    connect(codeBox, &QLineEdit::textChanged, this, &CustomerEditor::CodeChanged);
    connect(codeBox, &QLineEdit::editingFinished, this, &CustomerEditor::CodeLeft);
    connect(firstNameBox, &QLineEdit::editingFinished, this, &CustomerEditor::FirstNameLeft);

    auto button = [this](const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        b->setMinimumHeight(32);
        return b;
    };
    saveButton = button(QStringLiteral("Save"));
    cancelButton = button(QStringLiteral("Cancel"));
    closeButton = button(QStringLiteral("Close"));
    connect(saveButton, &QPushButton::clicked, this, &CustomerEditor::SaveClient);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    legend = new QLabel(QStringLiteral("[*] is compulsory"), this);
    legend->setVisible(twin_.showsLegend);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(legend);
    buttons->addStretch();
    for (QPushButton* b : {saveButton, cancelButton, closeButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void CustomerEditor::openAndShow()
{
    // The tables are read here; each save opens them for its own writes.
    using namespace data;
    auto control = engine::Table::open(folder(), qmcntrl::kTable);
    if (twin_.numbering == NumberingRow::OfTheCompany)
        data::requireCompany(*control, iCoyCode);  // no screen would find a row written for no company
    else if (!goToNumberingRow(*control, twin_.numbering, iCoyCode))
        throw engine::EngineError(engine::EngineError::Kind::NotFound, control->path(), "the control table has no record");
    readControlRow(*control);
    auto customerRows = engine::Table::open(folder(), clients::kTable);
    auto contactRows = engine::Table::open(folder(), cliwip::kTable);
    const engine::Table& names = *customerRows;
    const engine::Table& wip = *contactRows;
    connection();  // for the code check while typing
    // Each box holds no more than its column can store.
    ui::limitToColumn(codeBox, names, clients::CLICODE);
    ui::limitToColumn(firstNameBox, names, clients::FNAME);
    ui::limitToColumn(middleBox, names, clients::INITIALS);
    ui::limitToColumn(lastNameBox, names, clients::LNAME);
    ui::limitToColumn(lastJobBox, names, clients::LASTJOBNO);
    const char* const addressColumns[] = {cliwip::ADDRESS1, cliwip::ADDRESS2, cliwip::ADDRESS3};
    const char* const postalColumns[] = {cliwip::POSTADDR1, cliwip::POSTADDR2, cliwip::POSTADDR3};
    for (int line = 0; line < 3; ++line) {
        ui::limitToColumn(address[line], wip, addressColumns[line]);
        ui::limitToColumn(postal[line], wip, postalColumns[line]);
    }
    ui::limitToColumn(postCodeBox, wip, cliwip::POSTZONE);
    ui::limitToColumn(phoneBox, wip, cliwip::PHONENUM);
    ui::limitToColumn(altPhoneBox, wip, cliwip::FAXNUM);
    ui::limitToColumn(mobileBox, wip, cliwip::DESCR);
    ui::limitToColumn(emailBox, wip, cliwip::EMAILID);
    ui::limitToColumn(notesBox, wip, cliwip::NOTES);

    if (!bAdding)
        goToCustomer(*customerRows);
    if (bAdding) {
        setWindowTitle(QStringLiteral("Adding new customer."));
        saveButton->setEnabled(false);
        InitialiseFields();
        ChangeEdits();
    } else if (bEditing) {
        setWindowTitle(QStringLiteral("Maintaining customer"));
        ChangeEdits();
        showCustomer(names, *contactRows);
    } else {
        setWindowTitle(QStringLiteral("Viewing customer record."));
        codeStatus->hide();
        showCustomer(names, *contactRows);
        ChangeEdits();
        saveButton->hide();
        cancelButton->hide();
    }
    bSaved = false;
    closeButton->setVisible(bBrowsing);
}

void CustomerEditor::InitialiseFields()
{
    codeBox->clear();
    if (bAutoNo) {
        // Taken at once, and spent even if the entry is cancelled.
        int number = 0;
        if (ui::showResult(this, UpdateClientCode(folder(), twin_.numbering, iCoyCode, number)))
            codeBox->setText(QString::number(number));
        codeBox->setEnabled(false);
    } else {
        codeBox->setEnabled(true);
        codeBox->setFocus();
    }
    for (QLineEdit* b : {firstNameBox, middleBox, lastNameBox, postCodeBox, phoneBox, altPhoneBox, mobileBox, emailBox})
        b->clear();
    for (int line = 0; line < 3; ++line) {
        address[line]->clear();
        postal[line]->clear();
    }
    lastJobBox->setText(QStringLiteral("0"));
    notesBox->clear();
    stateBox->setChecked(!twin_.checkBoxMeansClosed);
}

void CustomerEditor::setCodeShown(bool shown)
{
    codeBox->setVisible(shown);
    codeCaption->setVisible(shown);
    codeStatus->setVisible(shown);
}

void CustomerEditor::ChangeEdits()
{
    if (bAdding && bAutoNo) {
        // The number is issued, not typed.
        setCodeShown(false);
        firstNameBox->setFocus();
    } else if (bAdding) {
        codeBox->setEnabled(true);
        codeBox->setFocus();
    } else if (bEditing) {
        firstNameBox->setFocus();
        codeBox->setEnabled(false);
        if (twin_.codeHiddenWhenEditing || bAutoNo)
            setCodeShown(false);
    } else {
        for (QWidget* field : findChildren<QLineEdit*>())
            field->setEnabled(false);
        notesBox->setReadOnly(true);
        stateBox->setEnabled(false);
    }
}

void CustomerEditor::showCustomer(const engine::Table& clients, engine::Table& cliwip)
{
    using namespace data;
    const auto text = [](const engine::Table& table, const char* column) { return core::storedText(table, column); };
    codeBox->setText(text(clients, clients::CLICODE));
    firstNameBox->setText(text(clients, clients::FNAME));
    middleBox->setText(text(clients, clients::INITIALS));
    lastNameBox->setText(text(clients, clients::LNAME));
    lastJobBox->setText(text(clients, clients::LASTJOBNO));
    const bool open = clients.value(clients::CANBILL).asInt() != 0;
    stateBox->setChecked(twin_.checkBoxMeansClosed ? !open : open);
    // A customer whose creation stopped before its contact row shows empty details.
    if (!findCustomer(cliwip, core::trimmedText(clients, clients::CLIENTCOY)))
        return;
    const char* const addressColumns[] = {cliwip::ADDRESS1, cliwip::ADDRESS2, cliwip::ADDRESS3};
    const char* const postalColumns[] = {cliwip::POSTADDR1, cliwip::POSTADDR2, cliwip::POSTADDR3};
    for (int line = 0; line < 3; ++line) {
        address[line]->setText(text(cliwip, addressColumns[line]));
        postal[line]->setText(text(cliwip, postalColumns[line]));
    }
    postCodeBox->setText(text(cliwip, cliwip::POSTZONE));
    phoneBox->setText(text(cliwip, cliwip::PHONENUM));
    altPhoneBox->setText(text(cliwip, cliwip::FAXNUM));
    mobileBox->setText(text(cliwip, cliwip::DESCR));
    emailBox->setText(text(cliwip, cliwip::EMAILID));
    notesBox->setPlainText(text(cliwip, cliwip::NOTES));
}

void CustomerEditor::CodeChanged(const QString& text)
{
    // An issued number is not typed: "Save" waits for the first name instead.
    if (!bAdding || bAutoNo || text.isEmpty() || !hasConnection())
        return;
    try {
        const CodeStatus status = codeStatusWhileTyping(connection(), text, iCoyCode, twin_.duplicates);
        codeStatus->setText(status.text);
        if (status.saveEnabled)
            saveButton->setEnabled(*status.saveEnabled);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void CustomerEditor::CodeLeft()
{
    if (bBrowsing || codeBox->text().trimmed().isEmpty())
        return;
    const QString code = customerCodeAsTyped(codeBox->text());
    if (code != codeBox->text())
        codeBox->setText(code);  // checked again as it changes
    lastNameBox->setEnabled(true);
    saveButton->setEnabled(true);
}

void CustomerEditor::FirstNameLeft()
{
    if (bAdding && bAutoNo)
        saveButton->setEnabled(true);
}

CustomerEntry CustomerEditor::entryOfFields() const
{
    CustomerEntry entry;
    entry.code = codeBox->text();
    entry.firstName = firstNameBox->text();
    entry.initials = middleBox->text();
    entry.lastName = lastNameBox->text();
    entry.lastJobNo = lastJobBox->text();
    entry.open = twin_.checkBoxMeansClosed ? !stateBox->isChecked() : stateBox->isChecked();
    entry.address1 = address[0]->text();
    entry.address2 = address[1]->text();
    entry.address3 = address[2]->text();
    entry.postal1 = postal[0]->text();
    entry.postal2 = postal[1]->text();
    entry.postal3 = postal[2]->text();
    entry.postCode = postCodeBox->text();
    entry.phone = phoneBox->text();
    entry.altPhone = altPhoneBox->text();
    entry.mobile = mobileBox->text();
    entry.email = emailBox->text();
    entry.notes = notesBox->toPlainText();
    return entry;
}

QWidget* CustomerEditor::fieldOf(CustomerField field) const
{
    switch (field) {
    case CustomerField::Code: return codeBox;
    case CustomerField::LastName: return lastNameBox;
    case CustomerField::Email: return emailBox;
    }
    return nullptr;
}

void CustomerEditor::SaveClient()
{
    if (!isOpen() || bBrowsing)
        return;
    // The customer's own rows: CLIENTS first, the rest only after it. A refused write keeps the
    // screen open with what the user typed, and says why.
    const CustomerEntry entry = entryOfFields();
    const CustomerWrite written =
        saveCustomer(folder(), entry, {.iCoyCode = iCoyCode, .adding = bAdding, .duplicates = twin_.duplicates,
                                       .today = core::today()});
    // A missing code is only a warning; the other refusals beep.
    const int beeps = written.message() == kClientCodeRequired ? 0 : 1;
    if (!ui::showResult<CustomerField>(this, written, [this](CustomerField field) { return fieldOf(field); }, beeps))
        return;
    bSaved = true;
    saved(entry.code);
    accept();
}

}  // namespace brevant::customers
