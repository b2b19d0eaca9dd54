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
#include "ui/common/ScreenLifeCycle.h"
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

const QString kRefused = QStringLiteral("Duplicate loyalty card number. Or not in the specified range!");

QDate today() { return core::now().date(); }

}  // namespace

TClientLoyaltyForm::TClientLoyaltyForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("loyalty.md"));
    ui::colourEntryFieldsWhileFocused(this);
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("ClientLoyaltyForm"));
    // The entry in progress stays as it is when the screen comes back from a message.
    ui::guardButtons({{editButton, core::GuardedAction::EnterCustomers},
                      {saveButton, core::GuardedAction::EnterCustomers},
                      {deleteButton, core::GuardedAction::DeleteLoyalty},
                      {discountsButton, core::GuardedAction::OpenGroupDiscounts}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openTables(); }, .close = [this] { closeTables(); }});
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

void TClientLoyaltyForm::FormActivate() { lifeCycle_->openOnce(); }

void TClientLoyaltyForm::openTables()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    LoyaltyTable = engine::Table::open(folder, data::qmloyalty::kTable);
    ui::limitToColumn(typeBox, *LoyaltyTable, data::qmloyalty::HOLDNAME);
    ui::limitToColumn(cardNumberBox, *LoyaltyTable, data::qmloyalty::CARDNUM);
    ui::limitToColumn(discountBox, *LoyaltyTable, data::qmloyalty::DISCOUNT);
    discountsButton->setVisible(data::folderSides(folder).discounts);
    cardTypes_ = companyCardTypes(*connection_, iCoyCode);
    typeList->clear();
    for (const CardType& type : cardTypes_)
        typeList->addItem(type.name);
    DisplayFields();
}

void TClientLoyaltyForm::closeTables()
{
    LoyaltyTable.reset();
    connection_.reset();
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
    const std::optional<StoredArrangement> stored = findArrangement(*connection_, owner());
    storedRecord_.reset();
    if (stored) {
        storedRecord_ = stored->recno;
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
            double dollarValue = 0;
            for (const CardType& type : cardTypes_)
                if (type.name == shown.cardType) {
                    dollarValue = type.dollarValue;
                    break;
                }
            dollarValueLabel->setText(dollarValueText(stored->points, dollarValue));
        }
        mode.set(ui::EditMode::Mode::Browse);
    } else {
        discountBox->setText(QStringLiteral("10.00"));
        LayOutCardFields();
        mode.set(ui::EditMode::Mode::Add);
    }
    if (cardNumberBox->text() == QLatin1String("0")) {
        startPicker->setDate(today());
        stopPicker->setDate(today().addDays(365));
    }
    ChangeControls();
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
    startPicker->setDate(today());
    stopPicker->setDate(today().addDays(365));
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
    if (!mode.entering() || name.isEmpty() || !connection_)
        return;
    try {
        if (const std::optional<CardType> type = findCardType(*connection_, iCoyCode, name)) {
            redemptionLabel->setText(redemptionText(type->minimumPoints));
        } else {
            redemptionLabel->clear();
            ui::refuse(this, QStringLiteral("Could not find that loyalty card type. If you deleted it change client's card."));
        }
        cardNumberBox->setText(QString::number(GetLoyaltyCardNo(*connection_, iCoyCode, name)));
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

void TClientLoyaltyForm::SaveClick()
{
    const LoyaltyEntry typed = entry();
    const bool adding = mode.adding();
    std::function<bool()> stillAccepted;
    switch (cardCheckOnSave(typed, adding)) {
    case CardCheck::Refuse:
        ui::refuse(this, kRefused);
        return;
    case CardCheck::CheckNumber: {
        const std::optional<int64_t> number = wholeNumber(typed.cardNumber);
        if (!number) {
            ui::prompts().message(this, ui::Prompts::Kind::Error, invalidNumberMessage(typed.cardNumber));
            return;
        }
        try {
            const std::optional<CardType> type = findCardType(*connection_, iCoyCode, typed.cardType);
            // Asked under the table's lock, so that no other workstation gives the number meanwhile.
            stillAccepted = [this, number = *number, type] { return CheckCardNo(*connection_, owner(), number, type); };
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
            return;
        }
        break;
    }
    case CardCheck::None: break;
    }

    LoyaltyWrite written = LoyaltyWrite::Failed;
    try {
        // Changing needs the customer's row, which another program may have deleted meanwhile.
        if (adding || (storedRecord_ && LoyaltyTable->go(*storedRecord_) && !LoyaltyTable->isDeleted()))
            written = SaveLoyalty(*LoyaltyTable, typed, owner(), adding, stillAccepted);
    } catch (const engine::EngineError&) {
        written = LoyaltyWrite::Failed;
    }
    switch (written) {
    case LoyaltyWrite::Written: accept(); return;
    case LoyaltyWrite::Refused: ui::refuse(this, kRefused); return;
    case LoyaltyWrite::Failed: ui::refuse(this, QStringLiteral("Save failed. Try again.")); return;
    }
}

void TClientLoyaltyForm::EditClick()
{
    mode.set(ui::EditMode::Mode::Edit);
    ChangeControls();
}

void TClientLoyaltyForm::DeleteClick()
{
    if (!storedRecord_)
        return;
    if (!ui::prompts().question(this, QStringLiteral("Deletion removes all customer's points. Proceed?")))
        return;
    try {
        deleteArrangement(*LoyaltyTable, *storedRecord_, owner());
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    accept();
}

void TClientLoyaltyForm::ListCardsClick()
{
    auto* list = new TLoyaltyListForm(dataFolder_, settingsFile_, this);
    childScreens_.open<TLoyaltyListForm>(list, {});
}

void TClientLoyaltyForm::DiscountsClick()
{
    auto* screen = new TVRDiscountsForm(dataFolder_, settingsFile_, this);
    screen->sCliCode = sCliCode;
    childScreens_.open<TVRDiscountsForm>(screen, {});
}

void TClientLoyaltyForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::customers
