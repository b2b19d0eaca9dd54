#include "jobs/screens/EmployeeListColumns.h"

#include "data/StaffTables.h"

namespace brevant::jobs {

std::string employeeListStatement()
{
    return "SELECT _RECNO, EMPCODE, EMPFULLNA FROM TIMCODE\n"
           "WHERE COYCODE=:iCoyCode\n"
           "ORDER BY _RECNO";
}

std::vector<ui::ListColumn> employeeListColumns()
{
    using namespace data::timcode;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    return {
        {.title = QStringLiteral("Code"), .resultColumn = EMPCODE, .format = trailingDropped},
        {.title = QStringLiteral("Name"), .resultColumn = EMPFULLNA, .format = trailingDropped},
    };
}

}  // namespace brevant::jobs
