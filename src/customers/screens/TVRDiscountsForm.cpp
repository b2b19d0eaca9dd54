#include "customers/screens/TVRDiscountsForm.h"

#include "core/TextValue.h"
#include "customers/model/GroupDiscount.h"
#include "stock/model/StockPicks.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/Doors.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/ListedRecordOfRow.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenButton.h"
#include "ui/common/ShowResult.h"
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

#include <limits>

namespace brevant::customers {

TVRDiscountsForm::TVRDiscountsForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(QStringLiteral("Client group discount maintenance"));
    using namespace data::qmcustdisc;
    model_ = new ui::QueryListModel(
        {{.title = QStringLiteral("Stock group"), .resultColumn = STKGRP,
          .format = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped)},
         {.title = QStringLiteral("Description"),
          .computed = [this](const ui::QueryListModel& list, int row) -> QVariant {
              // Looked up once per list, when the rows are read.
              const QString group = list.text(row, STKGRP).trimmed();
              const auto found = descriptions_.find(group);
              return groupDescriptionText(group, found == descriptions_.end() ? std::nullopt : found->second);
          }},
         {.title = QStringLiteral("Discount (%)"), .resultColumn = DISCOUNT,
          .alignment = Qt::AlignRight | Qt::AlignVCenter, .format = core::CellFormat::number(QStringLiteral("0.00"))}},
        this);
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("group-discounts.md"));
    ui::colourEntryFieldsWhileFocused(this);
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("VRDiscountsForm"));
    ui::guardButtons({{newButton, core::GuardedAction::OpenGroupDiscounts},
                      {editButton, core::GuardedAction::OpenGroupDiscounts},
                      {saveButton, core::GuardedAction::OpenGroupDiscounts},
                      {deleteButton, core::GuardedAction::OpenGroupDiscounts}});
    setSteps({.open = [this] { openTables(); }, .close = [this] { model_->clear(); }});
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

void TVRDiscountsForm::openTables()
{
    // The table is read here; each save or deletion opens it for its own write.
    const auto discounts = engine::Table::open(folder(), data::qmcustdisc::kTable);
    ui::limitToColumn(groupEdit, *discounts, data::qmcustdisc::STKGRP);
    ui::limitToColumn(discountEdit, *discounts, data::qmcustdisc::DISCOUNT);
    mode.set(ui::EditMode::Mode::Browse);
    showRows(0);
    ChangeControls();
}

std::optional<QString> TVRDiscountsForm::descriptionOf(const QString& group)
{
    if (group.isEmpty() || !hasConnection())
        return std::nullopt;
    auto found = descriptions_.find(group);
    if (found == descriptions_.end())
        found = descriptions_.emplace(group, stockGroupDescription(connection(), iCoyCode, group)).first;
    return found->second;
}

std::optional<data::ListedRecord> TVRDiscountsForm::listedRow() const
{
    const std::optional<int> row = ui::currentRow(grid);
    return row ? ui::listedRecord(*model_, *row, kDiscountIdentity) : std::nullopt;
}

void TVRDiscountsForm::showRows(int row)
{
    descriptions_.clear();
    engine::SqlResult rows = connection().query(customerDiscountsStatement(), customerDiscountsParameters(iCoyCode, sCliCode));
    for (size_t r = 0; r < rows.size(); ++r)
        descriptionOf(core::cellText(rows, r, data::qmcustdisc::STKGRP).trimmed());
    model_->setResult(std::move(rows));
    ui::goToRow(grid, row);
    showCurrentRow();
}

void TVRDiscountsForm::showRowsAfterWrite(int row)
{
    try {
        showRows(row);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TVRDiscountsForm::showCurrentRow()
{
    const std::optional<int> row = ui::currentRow(grid);
    if (!row) {
        groupEdit->clear();
        discountEdit->clear();
        return;
    }
    groupEdit->setText(model_->text(*row, data::qmcustdisc::STKGRP).trimmed());
    discountEdit->setText(QString::number(model_->value(*row, data::qmcustdisc::DISCOUNT).asDouble(), 'f', 2));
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
    ui::openThroughDoor(stock::StockGroupPick{.dataFolder = dataFolder(), .settingsFile = settingsFile(), .iCoyCode = iCoyCode},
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
    if (!ui::currentRow(grid)) {
        ui::refuse(this, QStringLiteral("No discounts to edit. Click 'New' instead."));
        return;
    }
    mode.set(ui::EditMode::Mode::Edit);
    bGroupValid = false;
    ChangeControls();
}

void TVRDiscountsForm::DeleteClick()
{
    const std::optional<int> row = ui::currentRow(grid);
    if (!ui::showResult(this, deleteGroupDiscount(folder(), listedRow())))
        return;
    showRowsAfterWrite(row.value_or(0));
}

QWidget* TVRDiscountsForm::fieldOf(DiscountField field) const
{
    return field == DiscountField::Group ? static_cast<QWidget*>(groupEdit) : discountEdit;
}

void TVRDiscountsForm::SaveClick()
{
    const std::optional<int> row = ui::currentRow(grid);
    const std::optional<data::ListedRecord> changed = mode.editing() ? listedRow() : std::nullopt;
    const DiscountWrite saved = saveGroupDiscount(folder(), iCoyCode, sCliCode,
                                                  {.group = groupEdit->text(), .groupValid = bGroupValid,
                                                   .discount = discountEdit->text()},
                                                  changed);
    // A write the table refuses leaves the entry as it is, without a word, as the other
    // programs of the series do.
    if (saved.isFailed())
        return;
    if (!ui::showResult<DiscountField>(this, saved, [this](DiscountField field) { return fieldOf(field); }))
        return;
    mode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    // A new row is the last in stored order.
    showRowsAfterWrite(changed ? row.value_or(0) : std::numeric_limits<int>::max());
}

void TVRDiscountsForm::CancelClick()
{
    mode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    showCurrentRow();
}

}  // namespace brevant::customers
