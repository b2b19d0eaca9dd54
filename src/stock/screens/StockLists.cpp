#include "stock/screens/StockLists.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"

namespace brevant::stock {

namespace {

const auto kWithoutPadding = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
const char* const kLineList = "SELECT * FROM STKLINE\n"
                              "WHERE COYCODE =:iCoyCode";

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

const std::string& groupsOfLineStatement()
{
    static const std::string statement = "SELECT *, _RECNO FROM STCKGRP\n"
                                         "WHERE COYCODE =:iCoyCode\n"
                                         "AND CNTRLCODE =:sLineCode\n"
                                         "ORDER BY _RECNO";
    return statement;
}

engine::SqlParameters groupsOfLineParameters(int iCoyCode, const QString& lineCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sLineCode", core::textValue(lineCode));
    return parameters;
}

std::string lineListStatement() { return kLineList; }

std::string lineListStatement(lineList::Column orderedBy, const QString& sortOrder)
{
    const char* column = orderedBy == lineList::Code ? data::stkline::CNTRLCODE : data::stkline::STKDESC;
    const char* direction = sortOrder == QStringLiteral("DESC") ? "DESC" : "ASC";
    return std::string(kLineList) + "\nORDER BY " + column + " " + direction;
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
