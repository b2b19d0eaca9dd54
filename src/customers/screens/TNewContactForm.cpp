#include "customers/screens/TNewContactForm.h"

#include "core/Clock.h"
#include "customers/model/ContactEntry.h"
#include "customers/screens/ContactEntryPanel.h"
#include "customers/model/CustomerCode.h"
#include "data/CustomerTables.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/WindowPlacement.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace brevant::customers {

TNewContactForm::TNewContactForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    mode.set(ui::EditMode::Mode::Add);
    setWindowTitle(QStringLiteral("New contact."));
    panel = new ContactEntryPanel(this);
    auto* statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    modePanel = new QLabel(QStringLiteral("Adding contact"), statusBar);
    todayPanel = new QLabel(statusBar);
    statusBar->addWidget(modePanel, 1);
    statusBar->addWidget(todayPanel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(statusBar);
    connect(panel->saveButton, &QPushButton::clicked, this, &TNewContactForm::SaveClick);
    connect(panel->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("new-contact.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("NewContactForm"));
    ui::bindFunctionKeys(this, {{Qt::Key_F2, panel->saveButton}, {Qt::Key_F5, panel->cancelButton}});
    // The entry in progress stays as typed when the screen comes back from a message.
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndStart(); }, .close = [this] { closeTables(); }});
    resize(640, 590);
}

TNewContactForm::~TNewContactForm() = default;

void TNewContactForm::FormActivate() { lifeCycle_->openOnce(); }

void TNewContactForm::openAndStart()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    ContactTable = engine::Table::open(folder, data::contacts::kTable);
    panel->limitTo(*ContactTable);
    bSaved = false;
    const QDate today = core::today();
    todayPanel->setText(QLocale().toString(today, QStringLiteral("d MMMM yyyy")));
    // Opened from the picker alone, a code of any customer's contact is taken.
    ContactCheckSet checkSet;
    if (bCustomerScreenOpen)
        checkSet.clientCoy = customerKey(sCliCode, iCoyCode);
    panel->startAdding(today, [this, checkSet](const QString& code) {
        return connection_ && contactCodeUsed(*connection_, checkSet, code);
    });
}

void TNewContactForm::SaveClick()
{
    if (!panel->acceptsEntry(bAppending))
        return;
    // A table that refuses leaves the screen open, without a word.
    if (!saveContact(*ContactTable, panel->entry(), {sCliCode, iCoyCode}, bAppending))
        return;
    bSaved = true;
    accept();
}

void TNewContactForm::closeTables()
{
    ContactTable.reset();
    connection_.reset();
}

void TNewContactForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::customers
