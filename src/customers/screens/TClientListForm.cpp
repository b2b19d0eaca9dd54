#include "customers/screens/TClientListForm.h"

#include "customers/screens/ClientListColumns.h"
#include "customers/screens/TCustomerForm.h"
#include "ui/common/ChildScreen.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/GridNavigator.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "engine/EngineError.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ColourLegend.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridColumnFitting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/SearchBox.h"
#include "ui/common/Prompts.h"
#include "core/TextValue.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

const QString kStartingSortOrder = QStringLiteral("DESC");

}  // namespace

TClientListForm::TClientListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Customer list"));
    model_ = new ui::QueryListModel(clientListColumns(), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Customers"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("customer-search.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("ClientListForm"));
    // Activation comes again each time a window opened from here closes, and lists afresh; the
    // connection and the control table stay open until the list closes.
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndListFromTheStart(); },
                                                .close = [this] { closeTables(); },
                                                .refresh = [this] { listFromTheStart(); }});
}

TClientListForm::~TClientListForm() = default;

void TClientListForm::buildScreen()
{
    // The search boxes, each under its caption.
    auto* searchGroup = new QGroupBox(QStringLiteral("  Search by  "), this);
    auto* searchLayout = new QGridLayout(searchGroup);
    auto box = [&](const QString& caption, int column) {
        QLineEdit* edit = ui::addSearchBox(searchLayout, caption, column, searchGroup);
        edit->installEventFilter(this);
        return edit;
    };
    lastNameBox = box(QStringLiteral("Last, or company, name"), 0);
    firstNameBox = box(QStringLiteral("First name"), 1);
    postalAddressBox = box(QStringLiteral("Postal address "), 2);
    phoneBox = box(QStringLiteral("Phone number"), 3);
    connect(lastNameBox, &QLineEdit::textChanged, this, [this] { search(kSearchByLastName, lastNameBox); });
    connect(firstNameBox, &QLineEdit::textChanged, this, [this] { search(kSearchByFirstName, firstNameBox); });
    connect(postalAddressBox, &QLineEdit::textChanged, this,
            [this] { search(kSearchByPostalAddress, postalAddressBox); });
    connect(phoneBox, &QLineEdit::textChanged, this, [this] { search(kSearchByPhone, phoneBox); });

    // The list.
    grid = ui::newRecordGrid(model_, this);
    titleSorting_ = new ui::ColumnTitleSorting(grid, kStartingSortOrder, [this](int column, const QString&) {
        switch (column) {
        case clientList::Code: ClientByCode(); break;
        case clientList::FullName: ClientByFullName(); break;
        case clientList::LastName: ClientByLastName(); break;
        case clientList::PostalAddress: ClientByAddress(); break;
        case clientList::Phone: ClientByPhoneNo(); break;
        default: break;
        }
    });
    ui::paintListRows(grid, model_);
    grid->setColumnWidth(clientList::Code, 90);
    grid->setColumnWidth(clientList::FullName, 250);
    grid->setColumnWidth(clientList::LastName, 150);
    grid->setColumnWidth(clientList::PostalAddress, 150);
    grid->setColumnWidth(clientList::Phone, 120);
    ui::fitColumnsOnResize(grid, {0, 250, 150, 150, 0});

    // The navigator, the legend and the buttons.
    navigator = new ui::GridNavigator(grid, this);
    closedLegend = ui::newColourLegend(QStringLiteral("Customer is closed"), Qt::yellow, this);
    selectButton = new QPushButton(QStringLiteral("Select"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    maintainClientsButton = new QPushButton(QStringLiteral("Maintain clients"), this);
    for (auto* button : {selectButton, cancelButton, maintainClientsButton}) {
        // Return in a search box must not pick or close.
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
    }
    connect(selectButton, &QPushButton::clicked, this, &TClientListForm::SelectButtonClick);
    connect(cancelButton, &QPushButton::clicked, this, &TClientListForm::CancelButtonClick);
    connect(maintainClientsButton, &QPushButton::clicked, this, &TClientListForm::MaintainClientsClick);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addWidget(closedLegend);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("F1 - help"), this));
    bottom->addWidget(maintainClientsButton);
    bottom->addWidget(selectButton);
    bottom->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchGroup);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(820, 560);
}

QString TClientListForm::sSortOrder() const { return titleSorting_->sortOrder(); }

void TClientListForm::FormActivate() { lifeCycle_->activate(); }

void TClientListForm::openAndListFromTheStart()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    CntrlTable = engine::Table::open(folder, data::qmcntrl::kTable);  // deleted rows hidden
    listFromTheStart();
}

void TClientListForm::listFromTheStart()
{
    CodeHolder.clear();
    titleSorting_->setSortOrder(kStartingSortOrder);
    bSelected = false;
    const QString busName = QString::fromStdString(data::companyName(*CntrlTable, iCoyCode)).trimmed();
    showFirstOf(clientListStatement(orderBy::kLastName, sSortOrder()), companyParameters());
    setWindowTitle(QStringLiteral("Customer list for : ") + busName);
}

void TClientListForm::closeTables()
{
    model_->clear();
    CntrlTable.reset();
    connection_.reset();
}

void TClientListForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

void TClientListForm::RunClientQu() { runList(orderBy::kLastName); }
void TClientListForm::ClientByCode() { runList(orderBy::kCode); }
void TClientListForm::ClientByFullName() { runList(orderBy::kFullName); }
void TClientListForm::ClientByLastName() { runList(orderBy::kLastName); }
void TClientListForm::ClientByAddress() { runList(orderBy::kPostalAddress); }
void TClientListForm::ClientByPhoneNo() { runList(orderBy::kPhone); }

engine::SqlParameters TClientListForm::companyParameters() const
{
    engine::SqlParameters parameters;
    // CLIENTS holds the company as decimal text.
    parameters.set("iCoyCode", engine::Value(std::to_string(iCoyCode)));
    return parameters;
}

bool TClientListForm::runList(const char* orderColumn)
{
    return showResult(clientListStatement(orderColumn, sSortOrder()), companyParameters());
}

void TClientListForm::search(const ClientSearch& by, const QLineEdit* box)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        RunClientQu();
        return;
    }
    engine::SqlParameters parameters = companyParameters();
    parameters.set(by.parameter, engine::Value(containsPattern(text)));
    showResult(clientSearchStatement(by, sSortOrder()), parameters);
}

bool TClientListForm::showResult(const std::string& statement, const engine::SqlParameters& parameters)
{
    if (!connection_)
        return false;
    try {
        showFirstOf(statement, parameters);
    } catch (const engine::EngineError& e) {
        model_->clear();
        ui::showError(this, e);
        return false;
    }
    return true;
}

void TClientListForm::showFirstOf(const std::string& statement, const engine::SqlParameters& parameters)
{
    model_->setQuery(*connection_, statement, parameters);
    // A fresh list stands on its first customer.
    if (model_->rowCount() > 0)
        grid->setCurrentIndex(model_->index(0, 0));
}

bool TClientListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Coming back to the window (or from a menu) puts the focus back, but enters no box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            boxEntered(static_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void TClientListForm::boxEntered(QLineEdit* box)
{
    // Entering a box empties the box whose search would not go with it; the phone box empties
    // itself. Each emptying runs the default list through the box's own change.
    if (box == lastNameBox)
        postalAddressBox->clear();
    else if (box == postalAddressBox)
        lastNameBox->clear();
    else if (box == phoneBox)
        phoneBox->clear();
}

void TClientListForm::SelectButtonClick()
{
    bSelected = true;
    CodeHolder = clientCode(*model_, grid->currentIndex().isValid() ? grid->currentIndex().row() : 0);
    accept();
}

void TClientListForm::MaintainClientsClick()
{
    auto* screen = new TCustomerForm(dataFolder_, settingsFile_, this);
    screen->iCoyCode = iCoyCode;
    screen->bFromClList = true;
    customerScreen_ = screen;
    // The list is made afresh: it shows what was added or changed meanwhile.
    ui::openChildScreen<TCustomerForm>(screen, [this](TCustomerForm&) {
        if (connection_)
            listFromTheStart();
    });
}

void TClientListForm::CancelButtonClick()
{
    bSelected = false;
    CodeHolder.clear();
    reject();
}

}  // namespace brevant::customers
