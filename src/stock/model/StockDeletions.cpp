#include "stock/model/StockDeletions.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "engine/SqlDatabase.h"

namespace brevant::stock {

bool lineHasGroups(engine::SqlDatabase& folder, int iCoyCode, const QString& lineCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sLineCode", core::textValue(lineCode));
    return !folder.query("SELECT _RECNO FROM STCKGRP WHERE COYCODE =:iCoyCode AND CNTRLCODE =:sLineCode", parameters)
                .empty();
}

bool CheckGrpUse(engine::SqlDatabase& folder, int iCoyCode, const QString& groupCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sStkGrp", core::textValue(groupCode));
    return !folder.query("SELECT _RECNO FROM MATERIALS WHERE COYCODE =:iCoyCode AND STKGROUP =:sStkGrp", parameters)
                .empty();
}

}  // namespace brevant::stock
