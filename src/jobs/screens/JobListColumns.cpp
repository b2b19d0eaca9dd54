#include "jobs/screens/JobListColumns.h"

#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "ui/common/ScreenColours.h"

namespace brevant::jobs {

ui::CellColours jobRowColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected)
{
    if (isClosedJob(list, cell.row()))
        return {QColor(Qt::red), Qt::black};
    return ui::standardCellColours(cell, selected);
}

std::vector<ui::ListColumn> jobListColumns()
{
    using namespace data;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    auto column = [&](const char* title, const char* resultColumn) {
        return ui::ListColumn{.title = QString::fromLatin1(title),
                              .resultColumn = resultColumn,
                              .format = trailingDropped,
                              .colours = jobRowColours};
    };
    auto dateColumn = [&](const char* title, const char* resultColumn) {
        return ui::ListColumn{.title = QString::fromLatin1(title),
                              .resultColumn = resultColumn,
                              .alignment = right,
                              .titleAlignment = right,
                              .format = core::CellFormat::date(),
                              .colours = jobRowColours};
    };
    return {
        column("Name", clients::FULLNAME),
        column("Job Card", clijobs::JOBNO),
        column("Bar code", clijobs::CLIJOBNO),
        column("Description", clijobs::DESC),
        dateColumn("Date opened", clijobs::STARTDATE),
        dateColumn("Planned finish", clijobs::ENDDATE),
    };
}

QString jobCode(const ui::QueryListModel& list, int row) { return list.text(row, data::clijobs::JOBNO).trimmed(); }

bool isClosedJob(const ui::QueryListModel& list, int row)
{
    if (row < 0 || row >= list.size())
        return false;
    return list.value(row, data::clijobs::JOBOPEN).asInt() == 0;
}

bool mayPickJob(const ui::QueryListModel& list, int row, const QString& customerKey, bool openerAllows)
{
    if (!openerAllows || row < 0 || row >= list.size())
        return false;
    const QString key = customerKey.trimmed();
    return key.isEmpty() || list.text(row, data::clients::CLIENTCOY).trimmed() == key;
}

}  // namespace brevant::jobs
