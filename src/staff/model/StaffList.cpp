#include "staff/model/StaffList.h"

#include "core/TextValue.h"
#include "data/FolderSides.h"

namespace brevant::staff {

std::string staffListStatement(const std::filesystem::path& folder)
{
    if (!data::folderSides(folder).staffDetails)
        return "SELECT U._RECNO, U.USERNO, U.FNAME, U.LNAME, '' AS POSITION, '' AS PRESTART, '' AS PRESTOP, "
               "'' AS DAYSON FROM QELPWORD U ORDER BY U._RECNO";
    // A second personnel row for an id must not list the user twice: the first one counts.
    return "SELECT U._RECNO, U.USERNO, U.FNAME, U.LNAME, S.POSITION, S.PRESTART, S.PRESTOP, S.DAYSON\n"
           "FROM QELPWORD U LEFT JOIN VRSTAFF S\n"
           "ON S._RECNO = (SELECT MIN(F._RECNO) FROM VRSTAFF F WHERE F.STAFFID = U.USERNO)\n"
           "ORDER BY U._RECNO";
}

std::optional<uint32_t> firstUserWithLastName(engine::SqlDatabase& folder, const QString& lastName)
{
    const QString name = lastName.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    const auto found = folder.query("SELECT _RECNO FROM QELPWORD WHERE LNAME = :sLName ORDER BY _RECNO LIMIT 1",
                                    engine::SqlParameters().set("sLName", core::textValue(name)));
    if (found.empty())
        return std::nullopt;
    return uint32_t(found.rows[0][0].asInt());
}

}  // namespace brevant::staff
