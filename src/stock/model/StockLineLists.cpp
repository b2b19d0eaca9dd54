#include "stock/model/StockLineLists.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"

namespace brevant::stock {

namespace {

const char* const kLineList = "SELECT * FROM STKLINE\n"
                              "WHERE COYCODE =:iCoyCode";

}  // namespace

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

}  // namespace brevant::stock
