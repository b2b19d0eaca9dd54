// The stock line maintenance screen's groups: showing the current group, and adding, editing,
// saving and deleting the groups of the shown line.

#include "stock/screens/TStockControlForm.h"

#include "core/Clock.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "stock/model/StockDeletions.h"
#include "stock/model/StockLineLists.h"
#include "stock/screens/StockListColumns.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/ListedRecordOfRow.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ShowResult.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

namespace brevant::stock {

namespace {
const QString kNoLineYet = QStringLiteral("You must create a stock line first");
}

GroupLine TStockControlForm::shownLine() const { return {shownLineCode(), iCoyCode}; }

void TStockControlForm::runGroupList(int row)
{
    if (!hasLine()) {
        groups_->clear();
        return;
    }
    const GroupLine line = shownLine();
    groups_->setResult(connection().query(groupsOfLineStatement(), groupsOfLineParameters(line.iCoyCode, line.code)));
    ui::goToRow(grid, row);
}

int TStockControlForm::currentGroupRow() const { return ui::currentRow(grid).value_or(-1); }

std::optional<data::ListedRecord> TStockControlForm::listedGroup(int row) const
{
    // The company, the line and the code make the record the listed group.
    using namespace data::stckgrp;
    return row < 0 ? std::nullopt : ui::listedRecord(*groups_, row, {COYCODE, CNTRLCODE, STKGRP});
}

QWidget* TStockControlForm::fieldOf(GroupField field) const
{
    switch (field) {
    case GroupField::Code: return GroupEdit;
    case GroupField::Description: return GroupDescEdit;
    case GroupField::Percent: return PercentEdit;
    case GroupField::SaleStart: return saleStart;
    case GroupField::SaleEnd: return saleEnd;
    }
    return nullptr;
}

void TStockControlForm::DisplayDetails()
{
    const int row = currentGroupRow();
    if (row < 0)
        InitDetails();
    else
        showGroup(shownStockGroup(stockGroupRowOf(*groups_, row), groupOfPanel()));
}

void TStockControlForm::InitDetails() { showGroup(newStockGroupEntry(core::today())); }

void TStockControlForm::showGroup(const StockGroupEntry& entry)
{
    GroupEdit->setText(entry.code);
    GroupDescEdit->setText(entry.description);
    saleBox->setChecked(entry.onSale);
    PercentEdit->setText(entry.percent);
    saleStart->setDate(entry.saleStart);
    saleEnd->setDate(entry.saleEnd);
    salesTaxBox->setChecked(entry.salesTax);
    SetSaleFields();
}

StockGroupEntry TStockControlForm::groupOfPanel() const
{
    return {.code = GroupEdit->text(),
            .description = GroupDescEdit->text(),
            .onSale = saleBox->isChecked(),
            .percent = PercentEdit->text(),
            .saleStart = saleStart->date(),
            .saleEnd = saleEnd->date(),
            .salesTax = salesTaxBox->isChecked()};
}

void TStockControlForm::NewGroupClick()
{
    if (!hasLine()) {
        ui::prompts().message(this, ui::Prompts::Kind::Information, kNoLineYet);
        return;
    }
    setMode(ui::EditMode::Mode::Add, false, true);
    InitDetails();
    GroupEdit->setFocus();
}

void TStockControlForm::EditGroupClick()
{
    if (currentGroupRow() < 0)
        return;
    setMode(ui::EditMode::Mode::Edit, false, true);
}

void TStockControlForm::CancelGroupClick()
{
    setMode(ui::EditMode::Mode::Browse, false, false);
    DisplayDetails();
}

void TStockControlForm::SaveGroup()
{
    bTablesOpen = false;
    const StockGroupEntry entry = groupOfPanel();
    const GroupWrite saved = bAdding ? addStockGroup(folder(), shownLine(), entry)
                                     : changeStockGroup(folder(), shownLine(), entry, listedGroup(currentGroupRow()));
    if (!ui::showResult<GroupField>(this, saved, [this](GroupField f) { return fieldOf(f); }, 0)) {
        // A duplicate code gives up the add: the screen browses again, showing the group it
        // stood on. Any other refusal or failure leaves the entry as it is.
        if (saved.isRefused() && saved.message() == kDuplicateGroup) {
            setMode(ui::EditMode::Mode::Browse, false, false);
            DisplayDetails();
        }
        bTablesOpen = true;
        return;
    }
    setMode(ui::EditMode::Mode::Browse, false, false);
    try {
        runGroupList(0);
        ui::goToRow(grid, groups_->rowOfRecordNumber(*saved.record()));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayDetails();
    bTablesOpen = true;
}

void TStockControlForm::DeleteGroupClick()
{
    const int row = currentGroupRow();
    if (!ui::showResult(this, deleteStockGroup(folder(), iCoyCode, listedGroup(row)), {}, 0))
        return;
    try {
        // The group that followed the deleted one becomes current, or the new last one.
        runGroupList(row);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayDetails();
}

}  // namespace brevant::stock
