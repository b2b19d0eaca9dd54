#include "services/model/ServiceLookup.h"

#include "data/CompanyContext.h"
#include "core/TextValue.h"

namespace brevant::services {

std::optional<FoundService> findService(engine::SqlDatabase& database, int iCoyCode, const QString& code, const char* type)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServCode", core::textValue(code));
    std::string sql = "SELECT SERVDESCR, STARTTIME, HASMENU FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVCODE =:sServCode";
    if (type) {
        sql += " AND SERVTYPE =:sServType";
        parameters.set("sServType", engine::Value(std::string(type)));
    }
    const auto found = database.query(sql, parameters);
    if (found.empty())
        return std::nullopt;
    const auto& row = found.rows[0];
    return FoundService{core::textOf(row[0]).trimmed(), core::withoutTrailingBlanks(core::textOf(row[0])),
                        core::textOf(row[1]).trimmed(), row[2].asInt() != 0};
}

bool hasServices(engine::SqlDatabase& database, int iCoyCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    return database.query("SELECT COUNT(*) FROM VRSERVICE WHERE COYCODE =:iCoyCode", parameters).rows[0][0].asInt() > 0;
}

}  // namespace brevant::services
