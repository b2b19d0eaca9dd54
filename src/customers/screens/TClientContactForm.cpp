#include "customers/screens/TClientContactForm.h"

#include "core/Clock.h"
#include "core/TextValue.h"
#include "customers/screens/ContactEntryPanel.h"
#include "customers/model/CustomerCode.h"
#include "customers/model/CustomerLookup.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/WindowPlacement.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

const QString kCaptionPrefix = QStringLiteral("Contacts maintenance for : ");

}  // namespace

TClientContactForm::TClientContactForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    mode.set(ui::EditMode::Mode::Add);
    setWindowTitle(kCaptionPrefix);
    panel = new ContactEntryPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    connect(panel->saveButton, &QPushButton::clicked, this, &TClientContactForm::SaveClick);
    connect(panel->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("contact-editor.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("ContactForm"));
    ui::bindFunctionKeys(this, {{Qt::Key_F2, panel->saveButton}, {Qt::Key_F5, panel->cancelButton}});
    // The entry in progress stays as typed when the screen comes back from a message.
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndStart(); }, .close = [this] { closeTables(); }});
    resize(640, 560);
}

TClientContactForm::~TClientContactForm() = default;

void TClientContactForm::FormActivate() { lifeCycle_->openOnce(); }

QString TClientContactForm::customerKeyText() const { return customerKey(sCliCode, iCoyCode); }

void TClientContactForm::openAndStart()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    ContactTable = engine::Table::open(folder, data::contacts::kTable);
    panel->limitTo(*ContactTable);
    setWindowTitle(kCaptionPrefix + findCustomerName(*connection_, iCoyCode, sCliCode).value_or(QString()));
    bSaved = false;
    if (bEditing) {
        goToEditedContact();
        panel->startEditing(contactEntryOf(*ContactTable));
        return;
    }
    // The check set: the customer's own contacts.
    const ContactCheckSet checkSet{customerKeyText()};
    panel->startAdding(core::now().date(), [this, checkSet](const QString& code) {
        return connection_ && contactCodeUsed(*connection_, checkSet, code);
    });
}

void TClientContactForm::goToEditedContact()
{
    // Another program may have deleted the contact, or the record may hold another row now.
    if (!ContactTable->go(contactRecord) || ContactTable->isDeleted() ||
        core::trimmedText(*ContactTable, data::contacts::CLIENTCOY) != customerKeyText())
        throw engine::EngineError(engine::EngineError::Kind::NotFound, ContactTable->path(),
                                  "The contact is no longer there.");
}

void TClientContactForm::SaveClick()
{
    if (!panel->acceptsEntry(bAppending))
        return;
    try {
        if (bEditing)
            goToEditedContact();
    } catch (const engine::EngineError&) {
        return;
    }
    // A table that refuses leaves the screen open, without a word.
    if (!saveContact(*ContactTable, panel->entry(), {sCliCode, iCoyCode}, bAppending))
        return;
    bSaved = true;
    accept();
}

void TClientContactForm::closeTables()
{
    ContactTable.reset();
    connection_.reset();
}

void TClientContactForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::customers
