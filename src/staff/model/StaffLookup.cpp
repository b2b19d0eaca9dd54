#include "staff/model/StaffLookup.h"

#include "core/TextValue.h"

namespace brevant::staff {

std::optional<StaffName> findStaffName(engine::SqlDatabase& database, const QString& userNo)
{
    if (userNo.trimmed().isEmpty())
        return std::nullopt;
    engine::SqlParameters parameters;
    parameters.set("sUserNo", core::textValue(userNo.trimmed()));
    const auto found = database.query("SELECT FNAME, LNAME FROM QELPWORD WHERE USERNO =:sUserNo", parameters);
    if (found.empty())
        return std::nullopt;
    return StaffName{core::textOf(found.rows[0][0]).trimmed(), core::textOf(found.rows[0][1]).trimmed()};
}

bool hasUsers(engine::SqlDatabase& database)
{
    return !database.query("SELECT USERNO FROM QELPWORD LIMIT 1").empty();
}

}  // namespace brevant::staff
