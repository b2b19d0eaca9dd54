#include "customers/screens/TContactListForm.h"

#include "customers/screens/ContactListColumns.h"
#include "customers/screens/TNewContactForm.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/Prompts.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::customers {

TContactListForm::TContactListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = QStringLiteral("ContactListForm"),
                    .listName = QStringLiteral("Contacts"),
                    .helpPage = QStringLiteral("contact-list.md"),
                    .selectCaption = QStringLiteral("&Select"),
                    .exitCaption = QStringLiteral("Close"),
                    .columns = contactListColumns(),
                    .codeOf = ui::trimmedCode(data::contacts::CONTCODE),
                    // Activation comes again each time the new-contact screen closes, and lists
                    // afresh (listRows).
                    .selectOnEmptyPicksNothing = true},
                   parent)
{
    buildSearchBoxes();
    grid->setColumnWidth(contactList::FirstName, 120);
    grid->setColumnWidth(contactList::LastName, 150);
    grid->setColumnWidth(contactList::Role, 130);
    grid->setColumnWidth(contactList::Email, 180);
    grid->setColumnWidth(contactList::DirectDial, 110);
    newContactButton = new QPushButton(QStringLiteral("New contact"), this);
    newContactButton->setAutoDefault(false);
    newContactButton->setMinimumHeight(32);
    connect(newContactButton, &QPushButton::clicked, this, &TContactListForm::NewContactClick);
    buttonRow()->insertWidget(buttonRow()->indexOf(selectButton), newContactButton);
    // Return in a search box must not pick.
    selectButton->setDefault(false);
    ui::nameFieldsByTheirCaptions(this);
    ui::guardButtons({{newContactButton, core::GuardedAction::EnterContacts}});
    resize(820, 480);
}

TContactListForm::~TContactListForm() = default;

void TContactListForm::buildSearchBoxes()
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
    // The boxes come before the list, as they are shown; the screen opens in the first.
    QWidget::setTabOrder(lastNameBox, postalAddressBox);
    QWidget::setTabOrder(postalAddressBox, grid);
    lastNameBox->setFocus();
    connect(lastNameBox, &QLineEdit::textChanged, this, [this] { search(kContactsByLastName, lastNameBox); });
    connect(postalAddressBox, &QLineEdit::textChanged, this,
            [this] { search(kContactsByPostalAddress, postalAddressBox); });
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, searchLayout);
}

TNewContactForm* TContactListForm::newContactForm() const { return dynamic_cast<TNewContactForm*>(openedScreen()); }

void TContactListForm::listRows()
{
    bSelected = false;
    CodeHolder.clear();
    // An error here is the life cycle's: it says why and closes the list.
    showRows(contactListStatement(), contactListParameters(sClientCoy));
}

void TContactListForm::RunContactQu() { showSearchedRows(contactListStatement(), contactListParameters(sClientCoy)); }

void TContactListForm::search(const ContactSearch& by, const QLineEdit* box)
{
    // An empty box matches every contact of the customer.
    showSearchedRows(contactSearchStatement(by), contactSearchParameters(sClientCoy, by, box->text()));
}

bool TContactListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == lastNameBox || watched == postalAddressBox)) {
        // Coming back to the window (or from a menu) puts the focus back, but enters no box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Only one box searches: entering one empties the other.
            if (watched == lastNameBox)
                postalAddressBox->clear();
            else
                lastNameBox->clear();
        }
    }
    return ui::PickList::eventFilter(watched, event);
}

void TContactListForm::NewContactClick()
{
    auto* form = new TNewContactForm(dataFolder(), settingsFile(), this);
    form->sCliCode = sCliCode;
    childScreens().open<TNewContactForm>(form, [this](TNewContactForm&) { RunContactQu(); });
}

}  // namespace brevant::customers
