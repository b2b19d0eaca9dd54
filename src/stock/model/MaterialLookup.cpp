#include "stock/model/MaterialLookup.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "engine/SqlDatabase.h"

namespace brevant::stock {

std::optional<QString> findMaterialDescription(engine::SqlDatabase& folder, int iCoyCode, const QString& matCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sMatCode", core::textValue(matCode));
    const auto found =
        folder.query("SELECT MATDESC FROM MATERIALS WHERE COYCODE =:iCoyCode AND MATCODE =:sMatCode", parameters);
    if (found.empty())
        return std::nullopt;
    return core::withoutTrailingBlanks(core::textOf(found.rows[0][0]));
}

}  // namespace brevant::stock
