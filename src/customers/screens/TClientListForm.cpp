#include "customers/screens/TClientListForm.h"

#include "customers/screens/ClientListColumns.h"
#include "customers/screens/TCustomerForm.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColourLegend.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/GridColumnFitting.h"
#include "ui/common/Prompts.h"
#include "ui/common/SearchBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

const QString kStartingSortOrder = QStringLiteral("DESC");

}  // namespace

TClientListForm::TClientListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = QStringLiteral("ClientListForm"),
                    .listName = QStringLiteral("Customers"),
                    .helpPage = QStringLiteral("customer-search.md"),
                    .exitCaption = QStringLiteral("Cancel"),
                    .columns = clientListColumns(),
                    .codeOf = ui::trimmedCode(data::clients::CLICODE),
                    // Activation comes again each time a window opened from here closes, and
                    // lists afresh (listRows).
                    .selectOnEmptyPicksNothing = true},
                   parent)
{
    setWindowTitle(QStringLiteral("Customer list"));
    buildSearchBoxes();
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
    grid->setColumnWidth(clientList::Code, 90);
    grid->setColumnWidth(clientList::FullName, 250);
    grid->setColumnWidth(clientList::LastName, 150);
    grid->setColumnWidth(clientList::PostalAddress, 150);
    grid->setColumnWidth(clientList::Phone, 120);
    // The spare width goes to the names and the address, not to the last column.
    grid->horizontalHeader()->setStretchLastSection(false);
    ui::fitColumnsOnResize(grid, {0, 250, 150, 150, 0});

    // Beside the navigator the legend; before "Select" the help note and "Maintain clients".
    closedLegend = ui::newColourLegend(QStringLiteral("Customer is closed"), Qt::yellow, this);
    buttonRow()->insertWidget(navigator ? 1 : 0, closedLegend);
    maintainClientsButton = new QPushButton(QStringLiteral("Maintain clients"), this);
    maintainClientsButton->setAutoDefault(false);
    maintainClientsButton->setMinimumHeight(32);
    connect(maintainClientsButton, &QPushButton::clicked, this, &TClientListForm::MaintainClientsClick);
    const int select = buttonRow()->indexOf(selectButton);
    buttonRow()->insertWidget(select, maintainClientsButton);
    buttonRow()->insertWidget(select, new QLabel(QStringLiteral("F1 - help"), this));
    // Return in a search box must not pick.
    selectButton->setDefault(false);
    ui::nameFieldsByTheirCaptions(this);
    resize(820, 560);
}

TClientListForm::~TClientListForm() = default;

void TClientListForm::buildSearchBoxes()
{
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
    // The boxes come before the list, as they are shown; the screen opens in the first.
    QWidget::setTabOrder(lastNameBox, firstNameBox);
    QWidget::setTabOrder(firstNameBox, postalAddressBox);
    QWidget::setTabOrder(postalAddressBox, phoneBox);
    QWidget::setTabOrder(phoneBox, grid);
    lastNameBox->setFocus();
    connect(lastNameBox, &QLineEdit::textChanged, this, [this] { search(kSearchByLastName, lastNameBox); });
    connect(firstNameBox, &QLineEdit::textChanged, this, [this] { search(kSearchByFirstName, firstNameBox); });
    connect(postalAddressBox, &QLineEdit::textChanged, this,
            [this] { search(kSearchByPostalAddress, postalAddressBox); });
    connect(phoneBox, &QLineEdit::textChanged, this, [this] { search(kSearchByPhone, phoneBox); });
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, searchGroup);
}

QString TClientListForm::sSortOrder() const { return titleSorting_->sortOrder(); }

void TClientListForm::listRows()
{
    bSelected = false;
    CodeHolder.clear();
    titleSorting_->setSortOrder(kStartingSortOrder);
    // An error here is the life cycle's: it says why and closes the list.
    showRows(clientListStatement(orderBy::kLastName, sSortOrder()), clientListParameters(iCoyCode));
    setWindowTitle(QStringLiteral("Customer list for : ") + QString::fromStdString(data::companyName(connection(), iCoyCode)));
}

void TClientListForm::RunClientQu() { runList(orderBy::kLastName); }
void TClientListForm::ClientByCode() { runList(orderBy::kCode); }
void TClientListForm::ClientByFullName() { runList(orderBy::kFullName); }
void TClientListForm::ClientByLastName() { runList(orderBy::kLastName); }
void TClientListForm::ClientByAddress() { runList(orderBy::kPostalAddress); }
void TClientListForm::ClientByPhoneNo() { runList(orderBy::kPhone); }

void TClientListForm::runList(const char* orderColumn)
{
    showSearchedRows(clientListStatement(orderColumn, sSortOrder()), clientListParameters(iCoyCode));
}

void TClientListForm::search(const ClientSearch& by, const QLineEdit* box)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        RunClientQu();
        return;
    }
    showSearchedRows(clientSearchStatement(by, sSortOrder()), clientSearchParameters(iCoyCode, by, text));
}

bool TClientListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched != grid) {
        // Coming back to the window (or from a menu) puts the focus back, but enters no box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            boxEntered(static_cast<QLineEdit*>(watched));
    }
    return ui::PickList::eventFilter(watched, event);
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

void TClientListForm::MaintainClientsClick()
{
    auto* screen = new TCustomerForm(dataFolder(), settingsFile(), this);
    screen->bFromClList = true;
    // The list is made afresh: it shows what was added or changed meanwhile.
    childScreens().open<TCustomerForm>(screen, [this](TCustomerForm&) {
        if (!isOpen())
            return;
        try {
            listRows();
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
    });
}

}  // namespace brevant::customers
