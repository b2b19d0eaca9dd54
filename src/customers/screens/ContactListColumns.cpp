#include "customers/screens/ContactListColumns.h"

#include "data/CustomerTables.h"

namespace brevant::customers {

std::vector<ui::ListColumn> contactListColumns()
{
    using namespace data::contacts;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    return {
        {.title = QStringLiteral("First Name"), .resultColumn = FIRSTNAME, .format = trailingDropped},
        {.title = QStringLiteral("Last Name"), .resultColumn = LASTNAME, .format = trailingDropped},
        {.title = QStringLiteral("Role"), .resultColumn = POSITION, .format = trailingDropped},
        {.title = QStringLiteral("EMail"), .resultColumn = EMAIL, .format = trailingDropped},
        {.title = QStringLiteral("Direct Dial"), .resultColumn = DDI, .format = trailingDropped},
        {.title = QStringLiteral("Reminder Date"), .resultColumn = BIRTHDAY, .format = core::CellFormat::date()},
    };
}

std::vector<ui::ListColumn> customerContactColumns()
{
    using namespace data::contacts;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    return {
        {.title = QStringLiteral("First Name"), .resultColumn = FIRSTNAME, .format = trailingDropped},
        {.title = QStringLiteral("Last Name"), .resultColumn = LASTNAME, .format = trailingDropped},
        {.title = QStringLiteral("Direct dial"), .resultColumn = DDI, .format = trailingDropped},
        {.title = QStringLiteral("Email address"), .resultColumn = EMAIL, .format = trailingDropped},
        {.title = QStringLiteral("Role"), .resultColumn = POSITION, .format = trailingDropped},
        {.title = QStringLiteral("Postal address"), .resultColumn = POSTADDR1, .format = trailingDropped},
        {.title = QStringLiteral("Suburb"), .resultColumn = POSTADDR2, .format = trailingDropped},
        {.title = QStringLiteral("City"), .resultColumn = POSTADDR3, .format = trailingDropped},
    };
}

QString contactCode(const ui::QueryListModel& list, int row)
{
    if (row < 0 || row >= list.size())
        return {};
    return list.text(row, data::contacts::CONTCODE).trimmed();
}

}  // namespace brevant::customers
