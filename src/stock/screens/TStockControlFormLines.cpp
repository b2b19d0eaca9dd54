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
#include "ui/common/ShowResult.h"
#include "ui/common/TableNavigator.h"

#include <QLineEdit>

namespace brevant::stock {

void TStockControlForm::OpenTables()
{
    engine::Table& control = table(data::qmcntrl::kTable);
    control.setOrder(data::qmcntrl::COYCODE);
    LineCursor = &table(data::stkline::kTable);
    data::linkToCompany(*LineCursor, iCoyCode);
    const engine::Table& groupsTable = table(data::stckgrp::kTable);
    ui::limitToColumn(LineEdit, *LineCursor, data::stkline::CNTRLCODE);
    ui::limitToColumn(DescEdit, *LineCursor, data::stkline::STKDESC);
    ui::limitToColumn(GroupEdit, groupsTable, data::stckgrp::STKGRP);
    ui::limitToColumn(GroupDescEdit, groupsTable, data::stckgrp::GRPDESC);
    ui::limitToColumn(PercentEdit, groupsTable, data::stckgrp::GRPPERCENT);
    bTablesOpen = true;
    GetCompany();
    setMode(ui::EditMode::Mode::Browse, false, false);
    // The sale fields start from a new group's values: a group not on sale shown first keeps
    // them, and saving it needs a percentage that is a number.
    InitDetails();
    DisplayControl();
}

void TStockControlForm::GetCompany()
{
    setWindowTitle(QStringLiteral("Stock line maintenance for :  ") +
                   QString::fromStdString(data::companyName(table(data::qmcntrl::kTable), iCoyCode)));
}

bool TStockControlForm::hasLine() const { return LineCursor && shownStockLine(*LineCursor).has_value(); }

QString TStockControlForm::shownLineCode() const
{
    if (!hasLine())
        return {};
    return core::storedText(*LineCursor, data::stkline::CNTRLCODE);
}

QWidget* TStockControlForm::fieldOf(LineField field) const
{
    return field == LineField::Code ? static_cast<QWidget*>(LineEdit) : DescEdit;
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

LineWrite TStockControlForm::Saveheader(const StockLineEntry& entry) const
{
    return bAdding ? addStockLine(folder(), iCoyCode, entry)
                   : changeStockLine(folder(), entry, shownStockLine(*LineCursor));
}

void TStockControlForm::SaveClick()
{
    const LineWrite saved = Saveheader({LineEdit->text(), DescEdit->text()});
    // A duplicate code gives up the add: a beep, and the screen shows the line it stood on
    // again. Any other refusal or failure leaves the entry as it is, to be put right or cancelled.
    const bool duplicate = saved.isRefused() && saved.message() == kDuplicateLine;
    if (!ui::showResult<LineField>(this, saved, [this](LineField f) { return fieldOf(f); }, duplicate ? 1 : 0) &&
        !duplicate)
        return;
    try {
        // The cursor stands on the line written, a new one too, as the file holds it now.
        if (saved.record())
            LineCursor->go(*saved.record());
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    setMode(ui::EditMode::Mode::Browse, false, false);
    DisplayControl();
}

void TStockControlForm::DeleteClick()
{
    if (!hasLine())
        return;
    if (!ui::showResult(this, deleteStockLine(folder(), iCoyCode, shownStockLine(*LineCursor)), {}, 0))
        return;
    try {
        // The line that followed the deleted one becomes current, or the new last one.
        if (!LineCursor->next())
            LineCursor->last();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayControl();
}

}  // namespace brevant::stock
