#include "stock/model/StockGroupEntry.h"

#include "core/DateValue.h"
#include "core/DecimalText.h"
#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "data/UniqueInsert.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/StockLineEntry.h"

namespace brevant::stock {

namespace {

const QString kNoTax = QStringLiteral("NO");

// The columns every save writes, new group or changed.
void setGroupColumns(engine::Table& groups, const StockGroupEntry& entry, double percent)
{
    using namespace data::stckgrp;
    groups.setValue(STKGRP, core::textValue(groupCodeOf(entry)));
    groups.setValue(GRPDESC, core::textValue(entry.description));
    groups.setValue(GRPSALE, engine::Value(entry.onSale ? 1 : 0));
    groups.setValue(GRPPERCENT, engine::Value(percent));
    groups.setValue(SALESTART, core::dateValue(entry.saleStart));
    groups.setValue(SALEEND, core::dateValue(entry.saleEnd));
    groups.setValue(STKSUBGRP, core::textValue(entry.salesTax ? QStringLiteral("YES") : kNoTax));
}

GroupWrite failedSave(engine::Table* groups, const engine::EngineError& e)
{
    if (groups && groups->state() != engine::Table::State::Browse)
        groups->cancel();
    return GroupWrite::failed(e, kGroupNotSaved);
}

}  // namespace

StockGroupEntry newStockGroupEntry(const QDate& today)
{
    StockGroupEntry entry;
    entry.percent = QStringLiteral("00");
    entry.saleStart = today;
    entry.saleEnd = today.addDays(30);
    return entry;
}

void proposeSale(StockGroupEntry& entry, const QDate& today)
{
    entry.saleStart = today;
    entry.saleEnd = today.addDays(7);
}

StockGroupEntry shownStockGroup(const StockGroupRow& row, StockGroupEntry shown)
{
    shown.code = row.code;
    shown.description = row.description;
    shown.onSale = row.onSale == 1;
    if (shown.onSale) {
        shown.percent = QString::number(row.percent, 'f', 2);
        shown.saleStart = row.saleStart;
        shown.saleEnd = row.saleEnd;
    }
    shown.salesTax = row.salesTaxFlag.trimmed() != kNoTax;
    return shown;
}

QString groupCodeOf(const StockGroupEntry& entry) { return core::withoutTrailingBlanks(entry.code); }

bool groupCodeTaken(engine::SqlDatabase& folder, const GroupLine& line, const QString& groupCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, line.iCoyCode)
        .set("sLineCode", core::textValue(line.code))
        .set("sStkGrp", core::textValue(groupCode));
    return !folder
                .query("SELECT _RECNO FROM STCKGRP WHERE COYCODE =:iCoyCode AND CNTRLCODE =:sLineCode "
                       "AND STKGRP =:sStkGrp",
                       parameters)
                .empty();
}

std::optional<GroupWrite> checkStockGroupEntry(engine::SqlDatabase& folder, const GroupLine& line,
                                               const StockGroupEntry& entry, bool adding)
{
    if (adding && groupCodeTaken(folder, line, groupCodeOf(entry)))
        return GroupWrite::refused(kDuplicateGroup, GroupField::Code);
    if (const auto noNumber = core::numberRefusal(entry.percent, core::NumberKind::Decimal, kPercentField))
        return GroupWrite::refused(kGroupNotSaved, GroupField::Percent, *noNumber);
    if (!entry.onSale)
        return std::nullopt;  // the hidden sale fields are stored as they stand
    if (const auto outOfRange = core::percentageRefusal(*core::decimalValue(entry.percent), kPercentField))
        return GroupWrite::refused(*outOfRange, GroupField::Percent);
    if (const auto endsFirst = core::dateRangeRefusal(entry.saleStart, entry.saleEnd, kSaleStartField, kSaleEndField))
        return GroupWrite::refused(*endsFirst, GroupField::SaleEnd);
    return std::nullopt;
}

GroupWrite addStockGroup(const std::filesystem::path& folder, const GroupLine& line, const StockGroupEntry& entry)
{
    using namespace data::stckgrp;
    std::unique_ptr<engine::Table> groups;
    try {
        // The table first: one another workstation keeps to itself says so in its own words.
        groups = engine::Table::open(folder, kTable);
        engine::SqlDatabase readers(folder);
        if (auto refusal = checkStockGroupEntry(readers, line, entry, true))
            return *refusal;
        groups->insert();
        groups->setValue(COYCODE, engine::Value(line.iCoyCode));
        groups->setValue(CNTRLCODE, core::textValue(line.code));
        groups->setValue(STKCOY, core::textValue(stockLineKey(line.code, line.iCoyCode)));
        setGroupColumns(*groups, entry, *core::decimalValue(entry.percent));
        if (!data::postInsertUnlessTaken(*groups, [&] { return groupCodeTaken(readers, line, groupCodeOf(entry)); }))
            return GroupWrite::refused(kDuplicateGroup, GroupField::Code);
        return GroupWrite::written(groups->recno());
    } catch (const engine::EngineError& e) {
        return failedSave(groups.get(), e);
    }
}

GroupWrite changeStockGroup(const std::filesystem::path& folder, const GroupLine& line, const StockGroupEntry& entry,
                            const std::optional<data::ListedRecord>& listed)
{
    std::unique_ptr<engine::Table> groups;
    try {
        groups = engine::Table::open(folder, data::stckgrp::kTable);
        engine::SqlDatabase readers(folder);
        if (auto refusal = checkStockGroupEntry(readers, line, entry, false))
            return *refusal;
        if (!listed || !data::goToListedRecord(*groups, *listed))
            return GroupWrite::refused(kGroupNotSaved, std::nullopt, kGroupChangedMeanwhile);
        groups->edit();
        setGroupColumns(*groups, entry, *core::decimalValue(entry.percent));
        groups->post();
        return GroupWrite::written(groups->recno());
    } catch (const engine::EngineError& e) {
        return failedSave(groups.get(), e);
    }
}

}  // namespace brevant::stock
