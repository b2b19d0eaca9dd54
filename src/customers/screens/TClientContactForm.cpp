#include "customers/screens/TClientContactForm.h"

#include "core/Clock.h"
#include "customers/model/CustomerCode.h"
#include "customers/model/CustomerLookup.h"
#include "customers/screens/ContactEntryPanel.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/WindowPlacement.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

const QString kCaptionPrefix = QStringLiteral("Contacts maintenance for : ");

}  // namespace

TClientContactForm::TClientContactForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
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
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("ContactForm"));
    ui::bindFunctionKeys(this, {{Qt::Key_F2, panel->saveButton}, {Qt::Key_F5, panel->cancelButton}});
    // The entry in progress stays as typed when the screen comes back from a message.
    setSteps({.open = [this] { openAndStart(); }});
    resize(640, 560);
}

TClientContactForm::~TClientContactForm() = default;

ContactCheckSet TClientContactForm::checkSet() const { return {customerKey(sCliCode, iCoyCode)}; }

void TClientContactForm::openAndStart()
{
    // The table is read here and written by each save on its own.
    auto contacts = engine::Table::open(folder(), data::contacts::kTable);
    panel->limitTo(*contacts);
    setWindowTitle(kCaptionPrefix + findCustomerName(connection(), iCoyCode, sCliCode).value_or(QString()));
    bSaved = false;
    if (bEditing) {
        // Another program may have deleted the contact, or the record may hold another row now.
        const std::optional<ContactEntry> shown = contact ? findListedContact(*contacts, *contact) : std::nullopt;
        if (!shown)
            throw engine::EngineError(engine::EngineError::Kind::NotFound, contacts->path(), "The contact is no longer there.");
        panel->startEditing(*shown);
        return;
    }
    // The check set: the customer's own contacts.
    panel->startAdding(core::now().date(), [this](const QString& code) {
        return hasConnection() && contactCodeUsed(connection(), checkSet(), code);
    });
}

void TClientContactForm::SaveClick()
{
    const ContactSaving saving{.owner = {sCliCode, iCoyCode},
                               .checkSet = checkSet(),
                               .edited = bEditing ? contact : std::nullopt};
    if (!panel->showSaved(saveContact(folder(), panel->entry(), saving)))
        return;
    bSaved = true;
    accept();
}

}  // namespace brevant::customers
