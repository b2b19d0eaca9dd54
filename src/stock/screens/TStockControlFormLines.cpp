// The stock line maintenance screen's tables and its lines: opening, showing the current line
// with its groups, and adding, editing, saving and deleting lines.

#include "stock/screens/TStockControlForm.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "stock/model/StockDeletions.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/TableNavigator.h"

#include <QLineEdit>

namespace brevant::stock {

void TStockControlForm::OpenTables()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    CntrlTable = engine::Table::open(folder, data::qmcntrl::kTable);
    CntrlTable->setOrder(data::qmcntrl::COYCODE);
    LineCursor = engine::Table::open(folder, data::stkline::kTable);
    data::linkToCompany(*LineCursor, iCoyCode);
    GroupTable = engine::Table::open(folder, data::stckgrp::kTable);
    ui::limitToColumn(LineEdit, *LineCursor, data::stkline::CNTRLCODE);
    ui::limitToColumn(DescEdit, *LineCursor, data::stkline::STKDESC);
    ui::limitToColumn(GroupEdit, *GroupTable, data::stckgrp::STKGRP);
    ui::limitToColumn(GroupDescEdit, *GroupTable, data::stckgrp::GRPDESC);
    ui::limitToColumn(PercentEdit, *GroupTable, data::stckgrp::GRPPERCENT);
    bTablesOpen = true;
    GetCompany();
    setMode(ui::EditMode::Mode::Browse, false, false);
    // The sale fields start from a new group's values: a group not on sale shown first keeps
    // them, and saving it needs a percentage that is a number.
    InitDetails();
    DisplayControl();
}

void TStockControlForm::closeTables()
{
    bTablesOpen = false;
    groups_->clear();
    for (auto* table : {&GroupTable, &LineCursor, &CntrlTable})
        table->reset();
    connection_.reset();
}

void TStockControlForm::GetCompany()
{
    setWindowTitle(QStringLiteral("Stock line maintenance for :  ") +
                   QString::fromStdString(data::companyName(*CntrlTable, iCoyCode)));
}

bool TStockControlForm::hasLine() const { return LineCursor && !LineCursor->isEmpty() && !LineCursor->eof(); }

QString TStockControlForm::shownLineCode() const
{
    if (!hasLine())
        return {};
    return core::storedText(*LineCursor, data::stkline::CNTRLCODE);
}

void TStockControlForm::DisplayControl()
{
    if (!hasLine()) {
        InitHdr();
    } else {
        LineEdit->setText(shownLineCode());
        DescEdit->setText(core::storedText(*LineCursor, data::stkline::STKDESC));
    }
    lineNavigator->updateButtons();
    LinkStockTables();
}

void TStockControlForm::LinkStockTables()
{
    try {
        runGroupList(0);
    } catch (const engine::EngineError& e) {
        groups_->clear();
        ui::showError(this, e);
    }
    DisplayDetails();
}

void TStockControlForm::InitHdr()
{
    LineEdit->clear();
    DescEdit->clear();
}

void TStockControlForm::NewClick()
{
    setMode(ui::EditMode::Mode::Add, true, false);
    InitHdr();
    LineEdit->setFocus();
}

void TStockControlForm::EditClick()
{
    // With no line there is nothing to edit.
    if (!hasLine())
        return;
    setMode(ui::EditMode::Mode::Edit, true, false);
}

void TStockControlForm::CancelClick()
{
    setMode(ui::EditMode::Mode::Browse, false, false);
    DisplayControl();
}

void TStockControlForm::SaveClick()
{
    const StockLineEntry entry{LineEdit->text(), DescEdit->text()};
    std::optional<LineRefusal> refusal;
    try {
        refusal = checkStockLineEntry(*connection_, iCoyCode, entry, bAdding);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    if (refusal && !refusal->backToBrowsing) {
        ui::prompts().message(this, ui::Prompts::Kind::Information, refusal->message);
        return;
    }
    if (refusal) {
        // A duplicate: nothing is saved, and the screen shows the line it stood on again.
        ui::refuse(this, refusal->message);
    } else if (!Saveheader(entry)) {
        return;
    }
    setMode(ui::EditMode::Mode::Browse, false, false);
    DisplayControl();
}

bool TStockControlForm::Saveheader(const StockLineEntry& entry)
{
    if (!writeStockLine(*LineCursor, entry, iCoyCode, bAdding)) {
        ui::prompts().message(this, ui::Prompts::Kind::Information, kLineNotSaved);
        return false;
    }
    // The cursor stands on the line written, a new one too.
    return true;
}

void TStockControlForm::DeleteClick()
{
    if (!hasLine())
        return;
    try {
        if (lineHasGroups(*connection_, iCoyCode, shownLineCode())) {
            ui::prompts().message(this, ui::Prompts::Kind::Information, kLineHasGroups);
            return;
        }
        LineCursor->remove();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayControl();
}

}  // namespace brevant::stock
