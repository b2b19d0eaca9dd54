#include "jobs/screens/WorkTypeListColumns.h"

#include "data/JobTables.h"
#include "ui/common/ScreenColours.h"

namespace brevant::jobs {

std::string workTypeListStatement()
{
    return "SELECT _RECNO, TYPECODE, TYPEDESC FROM JOBTYPE\n"
           "WHERE COYCODE=:iCoyCode\n"
           "ORDER BY _RECNO";
}

ui::CellColours workTypeRowColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected)
{
    if (selected)
        return ui::standardCellColours(cell, selected);
    const bool odd = list.recordNumber(cell.row()).value_or(0) % 2 == 1;
    return {odd ? ui::kSkyBlue : ui::windowColour(), Qt::black};
}

std::vector<ui::ListColumn> workTypeListColumns()
{
    using namespace data::jobtype;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    return {
        {.title = QStringLiteral("Code"), .resultColumn = TYPECODE, .format = trailingDropped, .colours = workTypeRowColours},
        {.title = QStringLiteral("Description"),
         .resultColumn = TYPEDESC,
         .format = trailingDropped,
         .colours = workTypeRowColours},
    };
}

}  // namespace brevant::jobs
