#include "customers/screens/TVRDiscountsForm.h"

#include "core/TextValue.h"
#include "customers/model/GroupDiscount.h"
#include "stock/model/StockPicks.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/Doors.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenButton.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/WindowPlacement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::customers {

TVRDiscountsForm::TVRDiscountsForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Client group discount maintenance"));
    using namespace data::qmcustdisc;
    model_ = new ui::QueryListModel(
        {{.title = QStringLiteral("Stock group"), .resultColumn = STKGRP,
          .format = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped)},
         {.title = QStringLiteral("Description"),
          .computed = [this](const ui::QueryListModel& list, int row) -> QVariant {
              const QString group = list.text(row, STKGRP).trimmed();
              return groupDescriptionText(group, descriptionOf(group));
          }},
         {.title = QStringLiteral("Discount (%)"), .resultColumn = DISCOUNT,
          .alignment = Qt::AlignRight | Qt::AlignVCenter, .format = core::CellFormat::number(QStringLiteral("0.00"))}},
        this);
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("group-discounts.md"));
    ui::colourEntryFieldsWhileFocused(this);
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("VRDiscountsForm"));
    ui::guardButtons({{newButton, core::GuardedAction::OpenGroupDiscounts},
                      {editButton, core::GuardedAction::OpenGroupDiscounts},
                      {saveButton, core::GuardedAction::OpenGroupDiscounts},
                      {deleteButton, core::GuardedAction::OpenGroupDiscounts}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openTables(); }, .close = [this] { closeTables(); }});
}

TVRDiscountsForm::~TVRDiscountsForm() = default;

void TVRDiscountsForm::buildScreen()
{
    grid = ui::newRecordGrid(model_, this);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 120);
    grid->setColumnWidth(1, 260);
    ui::paintGridRows(grid);
    ui::nameGrid(grid, QStringLiteral("Group discounts"));

    entryBox = new QGroupBox(QStringLiteral("  Group(s) discounts apply to  "), this);
    auto* entry = new QGridLayout(entryBox);
    groupEdit = new QLineEdit(entryBox);
    groupEdit->setMaxLength(30);
    pickGroupButton = new QPushButton(QStringLiteral("..."), entryBox);
    pickGroupButton->setAccessibleName(QStringLiteral("Pick a stock group"));
    pickGroupButton->setFixedWidth(32);
    groupDescription = new QLabel(entryBox);
    discountEdit = new QLineEdit(entryBox);
    discountEdit->setMaxLength(12);
    entry->addWidget(ui::newCaption(QStringLiteral("Group :"), groupEdit, entryBox), 0, 0);
    entry->addWidget(groupEdit, 0, 1);
    entry->addWidget(pickGroupButton, 0, 2);
    entry->addWidget(groupDescription, 1, 1, 1, 2);
    entry->addWidget(ui::newCaption(QStringLiteral("Discount (%) :"), discountEdit, entryBox), 2, 0);
    entry->addWidget(discountEdit, 2, 1);

    exitButton = ui::newScreenButton(QStringLiteral("Exit"), this);
    newButton = ui::newScreenButton(QStringLiteral("New"), this);
    editButton = ui::newScreenButton(QStringLiteral("Edit"), this);
    cancelButton = ui::newScreenButton(QStringLiteral("Cancel"), this);
    deleteButton = ui::newScreenButton(QStringLiteral("Delete"), this);
    saveButton = ui::newScreenButton(QStringLiteral("Save"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {exitButton, newButton, editButton, cancelButton, deleteButton, saveButton})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(entryBox);
    layout->addLayout(buttons);
    resize(600, 460);

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newButton, &QPushButton::clicked, this, &TVRDiscountsForm::NewClick);
    connect(editButton, &QPushButton::clicked, this, &TVRDiscountsForm::EditClick);
    connect(cancelButton, &QPushButton::clicked, this, &TVRDiscountsForm::CancelClick);
    connect(deleteButton, &QPushButton::clicked, this, &TVRDiscountsForm::DeleteClick);
    connect(saveButton, &QPushButton::clicked, this, &TVRDiscountsForm::SaveClick);
    connect(groupEdit, &QLineEdit::textChanged, this, &TVRDiscountsForm::GroupBoxChange);
    connect(pickGroupButton, &QPushButton::clicked, this, &TVRDiscountsForm::PickGroupClick);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (mode.browsing())
            showCurrentRow();
    });
}

void TVRDiscountsForm::FormActivate() { lifeCycle_->openOnce(); }

void TVRDiscountsForm::openTables()
{
    connection_ = std::make_unique<engine::SqlDatabase>(dataFolder_.toStdString());
    discounts_ = customerDiscounts(*connection_, iCoyCode, sCliCode);
    ui::limitToColumn(groupEdit, discounts_->table(), data::qmcustdisc::STKGRP);
    ui::limitToColumn(discountEdit, discounts_->table(), data::qmcustdisc::DISCOUNT);
    mode.set(ui::EditMode::Mode::Browse);
    showRows(0);
    ChangeControls();
}

void TVRDiscountsForm::closeTables()
{
    model_->clear();
    discounts_.reset();
    connection_.reset();
}

std::optional<QString> TVRDiscountsForm::descriptionOf(const QString& group)
{
    if (group.isEmpty() || !connection_)
        return std::nullopt;
    auto found = descriptions_.find(group);
    if (found == descriptions_.end())
        found = descriptions_.emplace(group, stockGroupDescription(*connection_, iCoyCode, group)).first;
    return found->second;
}

int TVRDiscountsForm::currentRow() const
{
    if (model_->size() == 0)
        return -1;
    const QModelIndex current = grid->currentIndex();
    return current.isValid() ? current.row() : 0;
}

void TVRDiscountsForm::showRows(int row)
{
    descriptions_.clear();
    model_->setResult(discounts_->result());
    if (model_->size() > 0)
        grid->setCurrentIndex(model_->index(std::clamp(row, 0, model_->size() - 1), 0));
    showCurrentRow();
}

void TVRDiscountsForm::showCurrentRow()
{
    const int row = currentRow();
    if (row < 0) {
        groupEdit->clear();
        discountEdit->clear();
        return;
    }
    groupEdit->setText(model_->text(row, data::qmcustdisc::STKGRP).trimmed());
    discountEdit->setText(QString::number(model_->value(row, data::qmcustdisc::DISCOUNT).asDouble(), 'f', 2));
}

void TVRDiscountsForm::ChangeControls()
{
    const bool entering = mode.entering();
    entryBox->setEnabled(entering);
    pickGroupButton->setEnabled(entering && ui::hasDoor<stock::StockGroupPick>());
    grid->setEnabled(!entering);
    for (QPushButton* button : {exitButton, newButton, editButton, deleteButton})
        button->setEnabled(!entering);
    saveButton->setEnabled(entering);
    cancelButton->setEnabled(entering);
    if (entering)
        groupEdit->setFocus();
}

void TVRDiscountsForm::GroupBoxChange()
{
    const QString group = groupEdit->text().trimmed();
    if (group.isEmpty()) {
        groupDescription->clear();
        return;
    }
    std::optional<QString> description;
    try {
        description = descriptionOf(group);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    groupDescription->setText(groupDescriptionText(group, description));
    if (!description)
        bGroupValid = false;
    else if (mode.entering())
        bGroupValid = true;
}

void TVRDiscountsForm::PickGroupClick()
{
    ui::openThroughDoor(stock::StockGroupPick{.dataFolder = dataFolder_, .settingsFile = settingsFile_, .iCoyCode = iCoyCode},
                        this, [this](const std::optional<QString>& group) {
                            if (group)
                                groupEdit->setText(*group);
                        });
}

void TVRDiscountsForm::NewClick()
{
    mode.set(ui::EditMode::Mode::Add);
    bGroupValid = false;
    groupEdit->clear();
    discountEdit->setText(QStringLiteral("0.00"));
    groupDescription->clear();
    ChangeControls();
}

void TVRDiscountsForm::EditClick()
{
    if (currentRow() < 0) {
        ui::refuse(this, QStringLiteral("No discounts to edit. Click 'New' instead."));
        return;
    }
    mode.set(ui::EditMode::Mode::Edit);
    bGroupValid = false;
    ChangeControls();
}

void TVRDiscountsForm::DeleteClick()
{
    const int row = currentRow();
    if (row < 0) {
        ui::refuse(this, QStringLiteral("No discounts to delete."));
        return;
    }
    try {
        discounts_->remove(size_t(row));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    showRows(row);
}

void TVRDiscountsForm::SaveClick()
{
    const DiscountCheck check = checkGroupDiscount(bGroupValid, discountEdit->text());
    if (check == DiscountCheck::NothingToDo)
        return;
    if (check != DiscountCheck::Write) {
        ui::refuse(this, refusalMessage(check));
        return;
    }
    const int row = currentRow();
    const std::optional<size_t> changed = mode.editing() && row >= 0 ? std::optional<size_t>(size_t(row)) : std::nullopt;
    // A table that refuses leaves the entry as it is, without a word.
    if (!saveGroupDiscount(*discounts_, changed, iCoyCode, sCliCode, groupEdit->text(), *discountValue(discountEdit->text())))
        return;
    mode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    // A new row is the last in stored order.
    showRows(changed ? row : int(discounts_->size()) - 1);
}

void TVRDiscountsForm::CancelClick()
{
    mode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    showCurrentRow();
}

void TVRDiscountsForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::customers
