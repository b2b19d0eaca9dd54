// The customer screen: building it, opening its tables, its list with the title-click sorting and
// the quick searches, and keeping the picture, the contacts and the deletion button in step
// with the selected customer. The screens it opens are in TCustomerFormScreens.cpp.

#include "customers/screens/TCustomerForm.h"

#include "customers/model/ContactListStatements.h"
#include "customers/model/CustomerFolderSides.h"
#include "customers/model/CustomerRecord.h"
#include "customers/screens/ContactListColumns.h"
#include "jobs/model/JobScreenRequest.h"
#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColourLegend.h"
#include "ui/common/Doors.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/GridColumnFitting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/PictureCache.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenButton.h"
#include "core/StoredPicturePath.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

const QString kStartingSortOrder = QStringLiteral("DESC");
constexpr int kPictureSide = 190;

}  // namespace

TCustomerForm::TCustomerForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(QStringLiteral("Customer maintenance."));
    model_ = new ui::QueryListModel(customerScreenColumns(), this);
    contactModel_ = new ui::QueryListModel(customerContactColumns(), this);
    buildScreen();
    bindKeys();
    ui::nameGrid(grid, QStringLiteral("Customers"));
    ui::nameGrid(contactGrid, QStringLiteral("Contacts of the customer"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("customers-screen.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("CustomerForm"));
    // Activations after the first change nothing unless "Add F2" closed the tables.
    ui::guardButtons({{addButton, core::GuardedAction::EnterCustomers},
                      {deleteButton, core::GuardedAction::DeleteCustomer},
                      {photoButton, core::GuardedAction::EnterCustomers},
                      {addContactButton, core::GuardedAction::EnterContacts},
                      {deleteContactButton, core::GuardedAction::EnterContacts}});
    setSteps({.open = [this] { openTables(); },
              .close = [this] {
                  bTablesOpen = false;
                  model_->clear();
                  contactModel_->clear();
              },
              .refresh = [this] {
                  if (!bTablesOpen)
                      openTables();
              }});
}

TCustomerForm::~TCustomerForm() = default;

void TCustomerForm::buildScreen()
{
    auto* top = new QHBoxLayout;
    top->addWidget(buildCustomerSide(), 1);

    // The right side: the buttons, the searches, the picture and the legends.
    auto* right = new QVBoxLayout;
    exitButton = ui::newScreenButton(QStringLiteral("Exit"), this);
    addButton = ui::newScreenButton(QStringLiteral("Add F2"), this);
    deleteButton = ui::newScreenButton(QStringLiteral("Delete F6"), this);
    viewDetailsButton = ui::newScreenButton(QStringLiteral("View details"), this);
    salesLoyaltyButton = ui::newScreenButton(QStringLiteral("Sales/Loyalty"), this);
    salesLoyaltyButton->setToolTip(QStringLiteral("Set up sales arrangements for client"));
    photoButton = ui::newScreenButton(QStringLiteral("Photo"), this);
    jobsButton = ui::newScreenButton(QStringLiteral("Jobs F7"), this);
    auto* buttons = new QGridLayout;
    buttons->addWidget(addButton, 0, 0);
    buttons->addWidget(deleteButton, 0, 1);
    buttons->addWidget(viewDetailsButton, 1, 0);
    buttons->addWidget(photoButton, 1, 1);
    buttons->addWidget(salesLoyaltyButton, 2, 0);
    buttons->addWidget(jobsButton, 2, 1);
    buttons->addWidget(exitButton, 3, 0, 1, 2);
    right->addLayout(buttons);

    auto* search = new QGroupBox(QStringLiteral("  Search  customers "), this);
    auto* searchLayout = new QGridLayout(search);
    codeSearch = new QLineEdit(search);
    codeSearch->setMaxLength(11);
    nameSearch = new QLineEdit(search);
    customerListButton = ui::newScreenButton(QStringLiteral("Customer List"), search);
    customerListButton->setToolTip(QStringLiteral("Display client list"));
    searchLayout->addWidget(ui::newCaption(QStringLiteral("Code"), codeSearch, search), 0, 0);
    searchLayout->addWidget(codeSearch, 0, 1);
    searchLayout->addWidget(ui::newCaption(QStringLiteral("Last/company Name"), nameSearch, search), 1, 0);
    searchLayout->addWidget(nameSearch, 1, 1);
    searchLayout->addWidget(customerListButton, 2, 1);
    for (QLineEdit* box : {codeSearch, nameSearch})
        ui::colourWhileFocused(box);
    right->addWidget(search);

    picture = new QLabel(this);
    picture->setFixedSize(kPictureSide, kPictureSide);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(QStringLiteral("Customer's picture"));
    picture->hide();
    right->addWidget(picture, 0, Qt::AlignHCenter);
    right->addStretch();
    closedLegend = ui::newColourLegend(QStringLiteral("Customer is closed"), Qt::yellow, this);
    right->addWidget(closedLegend);
    auto* help = new QLabel(QStringLiteral("F1 - help"), this);
    // A dark red: plain red is too faint to read on the window colour.
    help->setStyleSheet(QStringLiteral("color: #b00000;"));
    right->addWidget(help);
    top->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(buildContactSide(), 2);
    resize(1000, 680);

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton, &QPushButton::clicked, this, &TCustomerForm::AddClick);
    connect(deleteButton, &QPushButton::clicked, this, &TCustomerForm::DeleteClient);
    connect(viewDetailsButton, &QPushButton::clicked, this, &TCustomerForm::ViewDetailsClick);
    connect(photoButton, &QPushButton::clicked, this, &TCustomerForm::PhotoClick);
    connect(jobsButton, &QPushButton::clicked, this, &TCustomerForm::JobsClick);
    connect(salesLoyaltyButton, &QPushButton::clicked, this, &TCustomerForm::SalesLoyaltyClick);
    connect(customerListButton, &QPushButton::clicked, this, &TCustomerForm::CustomerListClick);
    connect(codeSearch, &QLineEdit::textChanged, this, [this](const QString& text) { quickSearch(QuickSearch::ByCode, text); });
    connect(nameSearch, &QLineEdit::textChanged, this, [this](const QString& text) { quickSearch(QuickSearch::ByName, text); });
}

QWidget* TCustomerForm::buildCustomerSide()
{
    auto* side = new QWidget(this);
    grid = ui::newRecordGrid(model_, side);
    titleSorting_ = new ui::ColumnTitleSorting(
        grid, kStartingSortOrder,
        [this](int column, const QString&) {
            if (column == customerScreen::Code)
                ByClientCode();
            else
                ByClientName();
        },
        {customerScreen::Code, customerScreen::Name});
    ui::paintListRows(grid, model_);
    grid->setColumnWidth(customerScreen::Code, 80);
    grid->setColumnWidth(customerScreen::Name, 250);
    grid->setColumnWidth(customerScreen::Phone, 120);
    grid->setColumnWidth(customerScreen::Email, 200);
    ui::fitColumnsOnResize(grid, {0, 250, 120, 0});
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { SynchronizeTables(); });
    connect(grid, &QTableView::clicked, this, [this] { SynchronizeTables(); });
    // A double-click answers also on an empty list, where the grid itself reports none.
    grid->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Double-click the selected customer to edit  their record."), side));
    layout->addWidget(grid, 1);
    return side;
}

QWidget* TCustomerForm::buildContactSide()
{
    auto* group = new QGroupBox(QStringLiteral("  Contacts  "), this);
    contactGrid = ui::newRecordGrid(contactModel_, group);
    ui::paintListRows(contactGrid, contactModel_);
    const std::vector<int> widths = {90, 100, 95, 170, 100, 120, 90, 90};
    for (size_t column = 0; column < widths.size(); ++column)
        contactGrid->setColumnWidth(int(column), widths[column]);
    ui::fitColumnsOnResize(contactGrid, {64, 64});
    contactGrid->viewport()->installEventFilter(this);

    addContactButton = ui::newScreenButton(QStringLiteral("Add F10"), group);
    deleteContactButton = ui::newScreenButton(QStringLiteral("Delete F12"), group);
    connect(addContactButton, &QPushButton::clicked, this, &TCustomerForm::AddContactClick);
    connect(deleteContactButton, &QPushButton::clicked, this, [this] { DeleteContactClick(false); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(addContactButton);
    buttons->addWidget(deleteContactButton);
    buttons->addStretch();
    auto* gridSide = new QVBoxLayout;
    gridSide->addWidget(new QLabel(QStringLiteral("Double-click to edit selected contact"), group));
    gridSide->addWidget(contactGrid, 1);
    auto* layout = new QHBoxLayout(group);
    layout->addLayout(gridSide, 1);
    layout->addLayout(buttons);
    return group;
}

void TCustomerForm::bindKeys()
{
    // F6 deletes also while its button is out of sight; F2 adds as its button does, so that the
    // new customer is listed and selected either way; F7 opens the jobs as their button does.
    ui::bindFunctionKeyActions(this, {{Qt::Key_F2, [this] { AddClick(); }},
                                      {Qt::Key_F6, [this] { DeleteClient(); }},
                                      {Qt::Key_F7,
                                       [this] {
                                           if (jobsButton->isVisible() && jobsButton->isEnabled())
                                               jobsButton->click();
                                       }},
                                      {Qt::Key_F10, [this] { AddContactClick(); }},
                                      {Qt::Key_F12, [this] { DeleteContactClick(true); }}});
}

bool TCustomerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == grid->viewport()) {
            GridDoubleClick();
            return true;
        }
        if (watched == contactGrid->viewport()) {
            ContactGridDoubleClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TCustomerForm::sSortOrder() const { return titleSorting_->sortOrder(); }

void TCustomerForm::openTables()
{
    titleSorting_->setSortOrder(kStartingSortOrder);
    bAutoNo = false;
    engine::Table& control = table(data::qmcntrl::kTable);  // deleted rows hidden
    const CustomerFolderSides sides = customerFolderSides(connection(), iCoyCode);
    bHasJobs = sides.bHasJobs;
    bHasCash = sides.bHasCash;
    jobsButton->setVisible(bHasJobs);
    jobsButton->setEnabled(ui::hasDoor<jobs::JobScreenRequest>());
    salesLoyaltyButton->setVisible(sides.bHasLoyalty);
    customerListButton->setEnabled(!bFromClList);
    ByClientCode();
    bTablesOpen = true;

    if (data::seekCompany(control, iCoyCode))
        bAutoNo = numbersCustomersAutomatically(control);
    setWindowTitle(QStringLiteral("Customer maintenance."));
    SynchronizeTables();
}

void TCustomerForm::reopen()
{
    bTablesOpen = false;
    model_->clear();
    contactModel_->clear();
    FormActivate();
}

void TCustomerForm::ByClientCode() { runList(CustomerOrder::ByClientCode); }
void TCustomerForm::ByClientName() { runList(CustomerOrder::ByClientName); }

void TCustomerForm::runList(CustomerOrder order)
{
    if (!hasConnection())
        return;
    lastOrder_ = order;
    try {
        readCustomerScreenList(connection(), *model_, iCoyCode, order, sSortOrder());
    } catch (const engine::EngineError& e) {
        model_->clear();
        ui::showError(this, e);
    }
    // A list run afresh stands on its first customer.
    goToRow(model_->size() > 0 ? 0 : -1);
}

void TCustomerForm::runListAgainOn(std::optional<uint32_t> recordNumber)
{
    runList(lastOrder_);
    if (recordNumber)
        if (const int row = model_->rowOfRecordNumber(*recordNumber); row >= 0)
            goToRow(row);
}

void TCustomerForm::goToRow(int row)
{
    if (row < 0) {
        grid->setCurrentIndex({});
        SynchronizeTables();
        return;
    }
    if (grid->currentIndex().row() == row)
        SynchronizeTables();  // the same row of a new list: no change of row to bring it along
    ui::goToRow(grid, row);
    grid->scrollTo(model_->index(row, 0));
}

int TCustomerForm::currentRow() const { return ui::currentRow(grid).value_or(-1); }

QString TCustomerForm::currentCode() const { return model_->text(currentRow(), data::clients::CLICODE).trimmed(); }

QString TCustomerForm::currentClientCoy() const
{
    return model_->text(currentRow(), data::clients::CLIENTCOY).trimmed();
}

std::optional<uint32_t> TCustomerForm::currentRecordNumber() const { return model_->recordNumber(currentRow()); }

void TCustomerForm::quickSearch(QuickSearch by, const QString& text)
{
    if (text.isEmpty() || !hasConnection())
        return;
    try {
        const std::optional<QString> code = customers::quickSearch(connection(), iCoyCode, by, text);
        if (!code)
            return;  // the list stays where it is
        if (const int row = rowOfCustomerCode(*model_, *code); row >= 0) {
            grid->setUpdatesEnabled(false);
            goToRow(row);
            grid->setUpdatesEnabled(true);
        }
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TCustomerForm::SynchronizeTables()
{
    if (!bTablesOpen)
        return;
    showContacts();
    showPicture();
    showLedgerState();
}

void TCustomerForm::showContacts()
{
    if (currentRow() < 0) {
        contactModel_->clear();
        return;
    }
    try {
        contactModel_->setResult(connection().query(customerContactsStatement(), contactListParameters(currentClientCoy())));
    } catch (const engine::EngineError& e) {
        contactModel_->clear();
        ui::showError(this, e);
    }
    ui::goToRow(contactGrid, 0);
}

void TCustomerForm::showPicture()
{
    // A path naming no file, or a file that is not a picture, shows nothing and says nothing:
    // the picture screen tells why when the user opens it.
    const QString stored = model_->text(currentRow(), data::clients::PHOTOLOC).trimmed();
    const QString file = stored.isEmpty() ? QString() : core::findStoredPicture(stored, core::imagesFolderOf(dataFolder()));
    // Decoded once per file and box, and kept: moving back onto the customer shows it at once.
    const ui::PictureRead read = file.isEmpty() ? ui::PictureRead() : ui::keptPicture(file, picture->size());
    if (read.tooLarge) {
        picture->setText(ui::pictureTooLargeMessage(QFileInfo(file).fileName()));
        picture->setWordWrap(true);
        picture->show();
        return;
    }
    if (read.image.isNull()) {
        picture->clear();
        picture->hide();
        return;
    }
    picture->setPixmap(QPixmap::fromImage(
        read.image.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->show();
}

void TCustomerForm::showLedgerState()
{
    bThere_are_other_systems = false;
    if (bHasJobs && currentRow() >= 0) {
        try {
            bThere_are_other_systems = CheckSystems(folder(), currentCode(), currentClientCoy());
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
    }
    deleteButton->setVisible(!bThere_are_other_systems);
    deleteButton->setEnabled(!bThere_are_other_systems);
}

}  // namespace brevant::customers
