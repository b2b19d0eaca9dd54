#include "customers/screens/TContactListForm.h"

#include "core/TextValue.h"
#include "customers/model/ClientListStatements.h"
#include "customers/screens/ContactListColumns.h"
#include "customers/screens/TNewContactForm.h"
#include "data/ControlTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/WindowPlacement.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::customers {

TContactListForm::TContactListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    model_ = new ui::QueryListModel(contactListColumns(), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Contacts"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("contact-list.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("ContactListForm"));
    // Activation comes again each time the new-contact screen closes, and lists afresh.
    ui::guardButtons({{newContactButton, core::GuardedAction::EnterContacts}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndList(); },
                                                .close = [this] { closeTables(); },
                                                .refresh = [this] { listFromTheStart(); }});
}

TContactListForm::~TContactListForm() = default;

void TContactListForm::buildScreen()
{
    auto box = [this](const QString& caption, QGridLayout* layout, int column) {
        auto* edit = new QLineEdit(this);
        layout->addWidget(ui::newCaption(caption, edit, this), 0, column);
        layout->addWidget(edit, 1, column);
        ui::colourWhileFocused(edit);
        edit->installEventFilter(this);
        return edit;
    };
    auto* searchLayout = new QGridLayout;
    lastNameBox = box(QStringLiteral("Search by last, or company, name"), searchLayout, 0);
    postalAddressBox = box(QStringLiteral("Search by postal address "), searchLayout, 1);
    connect(lastNameBox, &QLineEdit::textChanged, this, [this] { search(kContactsByLastName, lastNameBox); });
    connect(postalAddressBox, &QLineEdit::textChanged, this,
            [this] { search(kContactsByPostalAddress, postalAddressBox); });

    grid = ui::newRecordGrid(model_, this);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(contactList::FirstName, 120);
    grid->setColumnWidth(contactList::LastName, 150);
    grid->setColumnWidth(contactList::Role, 130);
    grid->setColumnWidth(contactList::Email, 180);
    grid->setColumnWidth(contactList::DirectDial, 110);
    ui::paintGridRows(grid);
    navigator = new ui::GridNavigator(grid, this);

    selectButton = new QPushButton(QStringLiteral("&Select"), this);
    newContactButton = new QPushButton(QStringLiteral("New contact"), this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* button : {selectButton, newContactButton, closeButton}) {
        // Return in a search box must not pick or close.
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
    }
    connect(selectButton, &QPushButton::clicked, this, &TContactListForm::SelectClick);
    connect(newContactButton, &QPushButton::clicked, this, &TContactListForm::NewContactClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addStretch();
    bottom->addWidget(newContactButton);
    bottom->addWidget(selectButton);
    bottom->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchLayout);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(820, 480);
}

void TContactListForm::FormActivate() { lifeCycle_->activate(); }

void TContactListForm::openAndList()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    CntrlTable = engine::Table::open(folder, data::qmcntrl::kTable);
    listFromTheStart();
}

void TContactListForm::listFromTheStart()
{
    CodeHolder.clear();
    bSelected = false;
    RunContactQu();
}

void TContactListForm::closeTables()
{
    model_->clear();
    CntrlTable.reset();
    connection_.reset();
}

engine::SqlParameters TContactListForm::customerParameters() const
{
    engine::SqlParameters parameters;
    parameters.set("sClientCoy", core::textValue(sClientCoy));
    return parameters;
}

void TContactListForm::RunContactQu() { showResult(contactListStatement(), customerParameters()); }

void TContactListForm::search(const ContactSearch& by, const QLineEdit* box)
{
    // An empty box matches every contact of the customer.
    engine::SqlParameters parameters = customerParameters();
    parameters.set(by.parameter, engine::Value(containsPattern(box->text().trimmed())));
    showResult(contactSearchStatement(by), parameters);
}

void TContactListForm::showResult(const std::string& statement, const engine::SqlParameters& parameters)
{
    if (!connection_)
        return;
    try {
        model_->setResult(connection_->query(statement, parameters));
    } catch (const engine::EngineError& e) {
        model_->clear();
        ui::showError(this, e);
        return;
    }
    // A fresh list stands on its first contact.
    if (model_->rowCount() > 0)
        grid->setCurrentIndex(model_->index(0, 0));
}

bool TContactListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Coming back to the window (or from a menu) puts the focus back, but enters no box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Only one box searches: entering one empties the other.
            if (watched == lastNameBox)
                postalAddressBox->clear();
            else if (watched == postalAddressBox)
                lastNameBox->clear();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TContactListForm::SelectClick()
{
    bSelected = true;
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    CodeHolder = contactCode(*model_, row);
    accept();
}

void TContactListForm::NewContactClick()
{
    auto* form = new TNewContactForm(dataFolder_, settingsFile_, this);
    form->sCliCode = sCliCode;
    form->iCoyCode = iCoyCode;
    newContactForm_ = form;
    connect(form, &QDialog::finished, this, [this, form] {
        form->deleteLater();
        RunContactQu();
    });
    form->open();
}

void TContactListForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::customers
