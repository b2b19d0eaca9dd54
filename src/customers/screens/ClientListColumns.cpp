#include "customers/screens/ClientListColumns.h"

#include "data/CustomerTables.h"

namespace brevant::customers {

ui::CellColours customerRowColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected)
{
    if (!selected && isClosedClient(list, cell.row()))
        return {QColor(Qt::yellow), Qt::black};
    return ui::moneyGreenCellColours(cell, selected);
}

std::vector<ui::ListColumn> clientListColumns()
{
    using namespace data;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // CLIENTS comes first in the join, so a name that both tables have (CLICODE) is CLIENTS's.
    return {
        {.title = QStringLiteral("Code"), .resultColumn = clients::CLICODE, .colours = customerRowColours},
        {.title = QStringLiteral("Full Name"), .resultColumn = clients::FULLNAME, .colours = customerRowColours},
        {.title = QStringLiteral("Last or Company name"), .resultColumn = clients::LNAME, .colours = customerRowColours},
        {.title = QStringLiteral("Postal Address"), .resultColumn = cliwip::POSTADDR1, .colours = customerRowColours},
        {.title = QStringLiteral("Phone No."),
         .resultColumn = cliwip::PHONENUM,
         .alignment = right,
         .titleAlignment = right,
         .colours = customerRowColours},
    };
}

QString clientCode(const ui::QueryListModel& list, int row)
{
    return list.text(row, data::clients::CLICODE).trimmed();
}

bool isClosedClient(const ui::QueryListModel& list, int row)
{
    if (row < 0 || row >= list.size())
        return false;
    return list.value(row, data::clients::CANBILL).asInt() == 0;
}

}  // namespace brevant::customers
