// The stock line maintenance screen's groups: showing the current group, and adding, editing,
// saving and deleting the groups of the shown line.

#include "stock/screens/TStockControlForm.h"

#include "core/Clock.h"
#include "core/TextValue.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "stock/model/StockDeletions.h"
#include "stock/screens/StockLists.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"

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
    groups_->setResult(connection_->query(groupsOfLineStatement(), groupsOfLineParameters(line.iCoyCode, line.code)));
    selectGroupRow(std::min(row, groups_->size() - 1));
}

void TStockControlForm::selectGroupRow(int row)
{
    if (row < 0)
        return;
    grid->setCurrentIndex(groups_->index(row, 0));
    grid->selectRow(row);
}

int TStockControlForm::currentGroupRow() const
{
    if (groups_->size() == 0)
        return -1;
    const int row = grid->currentIndex().row();
    return row >= 0 && row < groups_->size() ? row : 0;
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

bool TStockControlForm::goToGroup(int row)
{
    const auto recno = groups_->recordNumber(row);
    if (!recno || !GroupTable->go(*recno) || GroupTable->isDeleted())
        return false;
    // Another program may have changed the record since the list was run.
    return core::storedText(*GroupTable, data::stckgrp::STKGRP) == groups_->text(row, data::stckgrp::STKGRP) &&
           core::storedText(*GroupTable, data::stckgrp::CNTRLCODE) == shownLineCode();
}

void TStockControlForm::SaveGroup()
{
    bTablesOpen = false;
    const StockGroupEntry entry = groupOfPanel();
    const bool adding = bAdding;
    bool written = false;
    try {
        if (const auto refusal = checkStockGroupEntry(*connection_, shownLine(), entry, adding)) {
            ui::prompts().message(this, ui::Prompts::Kind::Information, *refusal);
            setMode(ui::EditMode::Mode::Browse, false, false);
            DisplayDetails();
            bTablesOpen = true;
            return;
        }
        written = (adding || goToGroup(currentGroupRow())) && writeStockGroup(*GroupTable, entry, shownLine(), adding);
    } catch (const engine::EngineError&) {
        written = false;
    }
    if (!written) {
        ui::prompts().message(this, ui::Prompts::Kind::Information, kGroupNotSaved);
        bTablesOpen = true;
        return;
    }
    const uint32_t saved = GroupTable->recno();
    setMode(ui::EditMode::Mode::Browse, false, false);
    try {
        runGroupList(0);
        selectGroupRow(groups_->rowOfRecordNumber(saved));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayDetails();
    bTablesOpen = true;
}

void TStockControlForm::DeleteGroupClick()
{
    const int row = currentGroupRow();
    if (row < 0) {
        ui::prompts().message(this, ui::Prompts::Kind::Information, kNoGroupToDelete);
        return;
    }
    try {
        if (CheckGrpUse(*connection_, iCoyCode, groups_->text(row, data::stckgrp::STKGRP))) {
            ui::prompts().message(this, ui::Prompts::Kind::Information, kGroupInUse);
            return;
        }
        if (goToGroup(row))
            GroupTable->remove();
        // The group that followed the deleted one becomes current, or the new last one.
        runGroupList(row);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayDetails();
}

}  // namespace brevant::stock
