#include "services/ServiceLookup.h"

#include "data/CompanyContext.h"
#include "core/TextValue.h"

namespace brevant::services {

std::optional<FoundService> findService(engine::SqlDatabase& database, int iCoyCode, const QString& code)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServCode", core::textValue(code));
    const auto found = database.query(
        "SELECT SERVDESCR, STARTTIME FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVCODE =:sServCode", parameters);
    if (found.empty())
        return std::nullopt;
    return FoundService{core::textOf(found.rows[0][0]).trimmed(), core::textOf(found.rows[0][1]).trimmed()};
}

bool hasServices(engine::SqlDatabase& database, int iCoyCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    return database.query("SELECT COUNT(*) FROM VRSERVICE WHERE COYCODE =:iCoyCode", parameters).rows[0][0].asInt() > 0;
}

}  // namespace brevant::services
