#include "customers/ContactListColumns.h"

#include "data/CustomerTables.h"

namespace brevant::customers {

std::vector<ui::ListColumn> contactListColumns()
{
    using namespace data::contacts;
    const auto trailingDropped = ui::CellFormat::text(ui::CellFormat::Blanks::TrailingDropped);
    return {
        {.title = QStringLiteral("First Name"), .resultColumn = FIRSTNAME, .format = trailingDropped},
        {.title = QStringLiteral("Last Name"), .resultColumn = LASTNAME, .format = trailingDropped},
        {.title = QStringLiteral("Role"), .resultColumn = POSITION, .format = trailingDropped},
        {.title = QStringLiteral("EMail"), .resultColumn = EMAIL, .format = trailingDropped},
        {.title = QStringLiteral("Direct Dial"), .resultColumn = DDI, .format = trailingDropped},
        {.title = QStringLiteral("Reminder Date"), .resultColumn = BIRTHDAY, .format = ui::CellFormat::date()},
    };
}

QString contactCode(const ui::QueryListModel& list, int row)
{
    if (row < 0 || row >= list.size())
        return {};
    return list.text(row, data::contacts::CONTCODE).trimmed();
}

}  // namespace brevant::customers
