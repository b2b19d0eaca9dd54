#include "stock/screens/StockListColumns.h"

#include "core/DateValue.h"
#include "data/StockTables.h"

namespace brevant::stock {

namespace {

const auto kWithoutPadding = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);

}  // namespace

std::vector<ui::ListColumn> groupListColumns()
{
    using namespace data::stckgrp;
    return {
        {.title = QStringLiteral("Group Code"), .resultColumn = STKGRP, .format = kWithoutPadding},
        {.title = QStringLiteral("Description"), .resultColumn = GRPDESC, .format = kWithoutPadding},
    };
}

std::vector<ui::ListColumn> lineListColumns()
{
    using namespace data::stkline;
    return {
        {.title = QStringLiteral("Line Code"), .resultColumn = CNTRLCODE, .format = kWithoutPadding},
        {.title = QStringLiteral("Description"), .resultColumn = STKDESC, .format = kWithoutPadding},
    };
}

StockGroupRow stockGroupRowOf(const ui::QueryListModel& groups, int row)
{
    using namespace data::stckgrp;
    return {.code = groups.text(row, STKGRP),
            .description = groups.text(row, GRPDESC),
            .salesTaxFlag = groups.text(row, STKSUBGRP),
            .onSale = int(groups.value(row, GRPSALE).asInt()),
            .percent = groups.value(row, GRPPERCENT).asDouble(),
            .saleStart = core::qDateOf(groups.value(row, SALESTART)),
            .saleEnd = core::qDateOf(groups.value(row, SALEEND))};
}

}  // namespace brevant::stock
