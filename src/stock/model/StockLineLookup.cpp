#include "stock/model/StockLineLookup.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

namespace brevant::stock {

bool stockLineExists(engine::SqlDatabase& folder, int iCoyCode, const QString& lineCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sLineCode", core::textValue(lineCode));
    return !folder.query("SELECT _RECNO FROM STKLINE WHERE COYCODE =:iCoyCode AND CNTRLCODE =:sLineCode", parameters)
                .empty();
}

bool goToStockLine(engine::Table& companyLines, const QString& lineCode)
{
    return companyLines.locate(data::stkline::CNTRLCODE, core::textValue(lineCode));
}

}  // namespace brevant::stock
