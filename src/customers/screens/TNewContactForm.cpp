#include "customers/screens/TNewContactForm.h"

#include "core/Clock.h"
#include "customers/model/CustomerCode.h"
#include "customers/screens/ContactEntryPanel.h"
#include "data/CustomerTables.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/WindowPlacement.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace brevant::customers {

TNewContactForm::TNewContactForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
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
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("NewContactForm"));
    ui::bindFunctionKeys(this, {{Qt::Key_F2, panel->saveButton}, {Qt::Key_F5, panel->cancelButton}});
    // The entry in progress stays as typed when the screen comes back from a message.
    setSteps({.open = [this] { openAndStart(); }});
    resize(640, 590);
}

TNewContactForm::~TNewContactForm() = default;

ContactCheckSet TNewContactForm::checkSet() const
{
    // Opened from the picker alone, a code of any customer's contact is taken.
    ContactCheckSet checkSet;
    if (bCustomerScreenOpen)
        checkSet.clientCoy = customerKey(sCliCode, iCoyCode);
    return checkSet;
}

void TNewContactForm::openAndStart()
{
    // The table is read here and written by each save on its own.
    panel->limitTo(*engine::Table::open(folder(), data::contacts::kTable));
    connection();  // for the code check while typing
    bSaved = false;
    const QDate today = core::today();
    todayPanel->setText(QLocale().toString(today, QStringLiteral("d MMMM yyyy")));
    panel->startAdding(today, [this](const QString& code) {
        return hasConnection() && contactCodeUsed(connection(), checkSet(), code);
    });
}

void TNewContactForm::SaveClick()
{
    if (!panel->showSaved(saveContact(folder(), panel->entry(), {.owner = {sCliCode, iCoyCode}, .checkSet = checkSet()})))
        return;
    bSaved = true;
    accept();
}

}  // namespace brevant::customers
