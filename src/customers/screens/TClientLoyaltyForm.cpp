#include "customers/screens/TClientLoyaltyForm.h"

#include "data/FolderSides.h"
#include "core/Clock.h"
#include "customers/screens/TLoyaltyListForm.h"
#include "customers/screens/TVRDiscountsForm.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenButton.h"
#include "ui/common/ShowResult.h"
#include "ui/common/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brevant::customers {

namespace {

QDate today() { return core::now().date(); }

}  // namespace

TClientLoyaltyForm::TClientLoyaltyForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("loyalty.md"));
    ui::colourEntryFieldsWhileFocused(this);
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("ClientLoyaltyForm"));
    // The entry in progress stays as it is when the screen comes back from a message.
    ui::guardButtons({{editButton, core::GuardedAction::EnterCustomers},
                      {saveButton, core::GuardedAction::EnterCustomers},
                      {deleteButton, core::GuardedAction::DeleteLoyalty},
                      {discountsButton, core::GuardedAction::OpenGroupDiscounts}});
    setSteps({.open = [this] { openTables(); }});
}

TClientLoyaltyForm::~TClientLoyaltyForm() = default;

void TClientLoyaltyForm::buildScreen()
{
    panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);

    typeList = new QListWidget(panel);
    typeList->setMaximumWidth(180);
    auto* typesCaption = ui::newCaption(QStringLiteral("Available Card Types"), typeList, panel);
    grid->addWidget(typesCaption, 0, 0);
    grid->addWidget(typeList, 1, 0, 8, 1);

    cardActiveBox = new QCheckBox(QStringLiteral("Loyalty card active"), panel);
    grid->addWidget(cardActiveBox, 0, 1, 1, 2);

    typeBox = new QLineEdit(panel);
    typeBox->setMaxLength(40);
    typeLabel = ui::newCaption(QStringLiteral("Short Description  :"), typeBox, panel);
    grid->addWidget(typeLabel, 1, 1);
    grid->addWidget(typeBox, 1, 2);

    cardNumberBox = new QLineEdit(panel);
    cardNumberBox->setMaxLength(13);
    cardNumberLabel = ui::newCaption(QStringLiteral("Card Number :"), cardNumberBox, panel);
    listCardsButton = new QPushButton(QStringLiteral("..."), panel);
    listCardsButton->setToolTip(QStringLiteral("List existing client loyalty cards"));
    listCardsButton->setAccessibleName(QStringLiteral("List existing client loyalty cards"));
    listCardsButton->setFixedWidth(32);
    auto* cardRow = new QHBoxLayout;
    cardRow->addWidget(cardNumberBox);
    cardRow->addWidget(listCardsButton);
    grid->addWidget(cardNumberLabel, 2, 1);
    grid->addLayout(cardRow, 2, 2);

    auto datePicker = [this] {
        auto* picker = new QDateEdit(panel);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
        return picker;
    };
    startPicker = datePicker();
    stopPicker = datePicker();
    startLabel = ui::newCaption(QStringLiteral("Card active from :"), startPicker, panel);
    stopLabel = ui::newCaption(QStringLiteral("To :"), stopPicker, panel);
    grid->addWidget(startLabel, 3, 1);
    grid->addWidget(startPicker, 3, 2);
    grid->addWidget(stopLabel, 4, 1);
    grid->addWidget(stopPicker, 4, 2);

    pointsLabel = new QLabel(QStringLiteral("Accumulated points"), panel);
    dollarValueLabel = new QLabel(QStringLiteral("Dollar value "), panel);
    redemptionLabel = new QLabel(QStringLiteral("Value for redemption"), panel);
    grid->addWidget(pointsLabel, 5, 1, 1, 2);
    grid->addWidget(dollarValueLabel, 6, 1, 1, 2);
    grid->addWidget(redemptionLabel, 7, 1, 1, 2);

    discountBox = new QLineEdit(panel);
    discountBox->setMaxLength(12);
    grid->addWidget(ui::newCaption(QStringLiteral("Discount :"), discountBox, panel), 9, 0);
    grid->addWidget(discountBox, 10, 0);

    auto* customerType = new QGroupBox(QStringLiteral("  Customer type  "), panel);
    cashButton = new QRadioButton(QStringLiteral("Cash"), customerType);
    invoiceButton = new QRadioButton(QStringLiteral("Invoice"), customerType);
    auto* typeLayout = new QHBoxLayout(customerType);
    typeLayout->addWidget(cashButton);
    typeLayout->addWidget(invoiceButton);
    grid->addWidget(customerType, 9, 1, 2, 2);

    saveButton = ui::newScreenButton(QStringLiteral("Save"), this);
    cancelButton = ui::newScreenButton(QStringLiteral("Cancel"), this);
    deleteButton = ui::newScreenButton(QStringLiteral("Delete"), this);
    editButton = ui::newScreenButton(QStringLiteral("Edit"), this);
    discountsButton = ui::newScreenButton(QStringLiteral("Discounts"), this);
    discountsButton->setToolTip(QStringLiteral("Maintain inventory group level discounts."));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {saveButton, cancelButton, deleteButton, editButton, discountsButton})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    resize(640, 440);

    connect(cardActiveBox, &QCheckBox::clicked, this, &TClientLoyaltyForm::LayOutCardFields);
    connect(typeList, &QListWidget::itemClicked, this, &TClientLoyaltyForm::TypeListClick);
    connect(typeBox, &QLineEdit::textChanged, this, &TClientLoyaltyForm::TypeBoxChange);
    connect(listCardsButton, &QPushButton::clicked, this, &TClientLoyaltyForm::ListCardsClick);
    connect(saveButton, &QPushButton::clicked, this, &TClientLoyaltyForm::SaveClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(deleteButton, &QPushButton::clicked, this, &TClientLoyaltyForm::DeleteClick);
    connect(editButton, &QPushButton::clicked, this, &TClientLoyaltyForm::EditClick);
    connect(discountsButton, &QPushButton::clicked, this, &TClientLoyaltyForm::DiscountsClick);
}

void TClientLoyaltyForm::openTables()
{
    // The table is read here; each save or deletion opens it for its own write.
    const auto loyalty = engine::Table::open(folder(), data::qmloyalty::kTable);
    ui::limitToColumn(typeBox, *loyalty, data::qmloyalty::HOLDNAME);
    ui::limitToColumn(cardNumberBox, *loyalty, data::qmloyalty::CARDNUM);
    ui::limitToColumn(discountBox, *loyalty, data::qmloyalty::DISCOUNT);
    discountsButton->setVisible(data::folderSides(folder()).discounts);
    cardTypes_ = companyCardTypes(connection(), iCoyCode);
    typeList->clear();
    for (const CardType& type : cardTypes_)
        typeList->addItem(type.name);
    DisplayFields();
}

void TClientLoyaltyForm::setCustomerType(std::optional<CustomerType> type)
{
    // Neither chosen is a state of its own, which an exclusive group cannot return to.
    cashButton->setAutoExclusive(false);
    invoiceButton->setAutoExclusive(false);
    cashButton->setChecked(type == CustomerType::Cash);
    invoiceButton->setChecked(type == CustomerType::Invoice);
    cashButton->setAutoExclusive(true);
    invoiceButton->setAutoExclusive(true);
}

void TClientLoyaltyForm::InitFields()
{
    const QSignalBlocker blockType(typeBox);
    typeBox->clear();
    cardNumberBox->clear();
    cardActiveBox->setChecked(false);
    setCustomerType(std::nullopt);
    pointsLabel->setText(QStringLiteral("Accumulated points"));
    dollarValueLabel->setText(QStringLiteral("Dollar value "));
    redemptionLabel->setText(QStringLiteral("Value for redemption"));
}

void TClientLoyaltyForm::DisplayFields()
{
    InitFields();
    const std::optional<StoredArrangement> stored = findArrangement(connection(), owner());
    stored_.reset();
    if (stored) {
        stored_ = stored->listed;
        const LoyaltyEntry& shown = stored->entry;
        discountBox->setText(shown.discount);
        setCustomerType(shown.customerType);
        cardActiveBox->setChecked(shown.cardActive);
        LayOutCardFields();
        if (shown.cardActive) {
            if (!shown.cardType.isEmpty())
                typeBox->setText(shown.cardType);
            startPicker->setDate(shown.start);
            stopPicker->setDate(shown.stop);
            cardNumberBox->setText(shown.cardNumber);
            pointsLabel->setText(pointsText(stored->points));
            dollarValueLabel->setText(dollarValueText(stored->points, dollarValueOf(cardTypes_, shown.cardType)));
        }
        mode.set(ui::EditMode::Mode::Browse);
    } else {
        discountBox->setText(newArrangement().discount);
        LayOutCardFields();
        mode.set(ui::EditMode::Mode::Add);
    }
    if (cardNumberBox->text() == QLatin1String("0"))
        setCardPeriod(proposedCardPeriod(today()));
    ChangeControls();
}

void TClientLoyaltyForm::setCardPeriod(const CardPeriod& period)
{
    startPicker->setDate(period.start);
    stopPicker->setDate(period.stop);
}

void TClientLoyaltyForm::ChangeControls()
{
    panel->setEnabled(mode.entering());
    editButton->setEnabled(mode.browsing());
}

void TClientLoyaltyForm::setCardFieldsVisible(bool visible)
{
    for (QWidget* field : std::initializer_list<QWidget*>{typeLabel, typeBox, startLabel, startPicker, stopLabel,
                                                         stopPicker, pointsLabel, dollarValueLabel, redemptionLabel,
                                                         cardNumberLabel, cardNumberBox, listCardsButton})
        field->setVisible(visible);
}

void TClientLoyaltyForm::LayOutCardFields()
{
    if (!cardActiveBox->isChecked()) {
        setCardFieldsVisible(false);
        return;
    }
    if (cardTypes_.empty()) {
        // Without card types no card can be given: the box does not stay ticked.
        ui::refuse(this, QStringLiteral("Please create a loyalty card first."));
        cardActiveBox->setChecked(false);
        return;
    }
    setCardFieldsVisible(true);
    setCardPeriod(proposedCardPeriod(today()));
}

void TClientLoyaltyForm::TypeListClick()
{
    if (!mode.entering() || !typeList->currentItem())
        return;
    typeBox->setText(typeList->currentItem()->text());
}

void TClientLoyaltyForm::TypeBoxChange()
{
    const QString name = typeBox->text();
    if (!mode.entering() || name.isEmpty() || !isOpen())
        return;
    try {
        if (const std::optional<CardType> type = findCardType(connection(), iCoyCode, name)) {
            redemptionLabel->setText(redemptionText(type->minimumPoints));
        } else {
            redemptionLabel->clear();
            ui::refuse(this, QStringLiteral("Could not find that loyalty card type. If you deleted it change client's card."));
        }
        cardNumberBox->setText(QString::number(GetLoyaltyCardNo(connection(), iCoyCode, name)));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

LoyaltyEntry TClientLoyaltyForm::entry() const
{
    std::optional<CustomerType> type;
    if (cashButton->isChecked())
        type = CustomerType::Cash;
    else if (invoiceButton->isChecked())
        type = CustomerType::Invoice;
    return {.discount = discountBox->text(),
            .customerType = type,
            .cardActive = cardActiveBox->isChecked(),
            .cardType = typeBox->text(),
            .cardNumber = cardNumberBox->text(),
            .start = startPicker->date(),
            .stop = stopPicker->date()};
}

QWidget* TClientLoyaltyForm::fieldOf(LoyaltyField field) const
{
    switch (field) {
    case LoyaltyField::Discount: return discountBox;
    case LoyaltyField::CardNumber: return cardNumberBox;
    case LoyaltyField::Start: return startPicker;
    case LoyaltyField::Stop: return stopPicker;
    }
    return nullptr;
}

void TClientLoyaltyForm::SaveClick()
{
    // A new arrangement is added; after "Edit" the customer's row, as it was shown, is changed.
    const LoyaltyWrite saved = SaveLoyalty(folder(), entry(), owner(), mode.adding() ? std::nullopt : stored_);
    if (!ui::showResult<LoyaltyField>(this, saved, [this](LoyaltyField field) { return fieldOf(field); }))
        return;
    accept();
}

void TClientLoyaltyForm::EditClick()
{
    mode.set(ui::EditMode::Mode::Edit);
    ChangeControls();
}

void TClientLoyaltyForm::DeleteClick()
{
    if (!stored_)
        return;
    if (!ui::prompts().question(this, QStringLiteral("Deletion removes all customer's points. Proceed?")))
        return;
    if (!ui::showResult(this, deleteArrangement(folder(), *stored_)))
        return;
    accept();
}

void TClientLoyaltyForm::ListCardsClick()
{
    childScreens().open<TLoyaltyListForm>(new TLoyaltyListForm(dataFolder(), settingsFile(), this));
}

void TClientLoyaltyForm::DiscountsClick()
{
    auto* screen = new TVRDiscountsForm(dataFolder(), settingsFile(), this);
    screen->sCliCode = sCliCode;
    childScreens().open<TVRDiscountsForm>(screen);
}

}  // namespace brevant::customers
