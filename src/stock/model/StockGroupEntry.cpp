#include "stock/model/StockGroupEntry.h"

#include "core/DateValue.h"
#include "core/DecimalText.h"
#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/StockLineEntry.h"

namespace brevant::stock {

namespace {
const QString kNoTax = QStringLiteral("NO");
}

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

std::optional<QString> checkStockGroupEntry(engine::SqlDatabase& folder, const GroupLine& line,
                                            const StockGroupEntry& entry, bool adding)
{
    if (adding && groupCodeTaken(folder, line, groupCodeOf(entry)))
        return kDuplicateGroup;
    return std::nullopt;
}

bool writeStockGroup(engine::Table& groups, const StockGroupEntry& entry, const GroupLine& line, bool adding)
{
    using namespace data::stckgrp;
    const std::optional<double> percent = core::decimalValue(entry.percent);
    if (!percent)
        return false;
    try {
        if (adding)
            groups.insert();
        else
            groups.edit();
        groups.postChange([&] {
            if (adding) {
                groups.setValue(COYCODE, engine::Value(line.iCoyCode));
                groups.setValue(CNTRLCODE, core::textValue(line.code));
                groups.setValue(STKCOY, core::textValue(stockLineKey(line.code, line.iCoyCode)));
            }
            groups.setValue(STKGRP, core::textValue(groupCodeOf(entry)));
            groups.setValue(GRPDESC, core::textValue(entry.description));
            groups.setValue(GRPSALE, engine::Value(entry.onSale ? 1 : 0));
            groups.setValue(GRPPERCENT, engine::Value(*percent));
            groups.setValue(SALESTART, core::dateValue(entry.saleStart));
            groups.setValue(SALEEND, core::dateValue(entry.saleEnd));
            groups.setValue(STKSUBGRP, core::textValue(entry.salesTax ? QStringLiteral("YES") : kNoTax));
        });
        return true;
    } catch (const engine::EngineError&) {
        return false;
    }
}

}  // namespace brevant::stock
