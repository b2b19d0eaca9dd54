#include "ui/common/ListedRecordOfRow.h"

namespace brevant::ui {

std::optional<data::ListedRecord> listedRecord(const QueryListModel& list, int row,
                                               std::initializer_list<const char*> identity)
{
    const auto recno = list.recordNumber(row);
    if (!recno)
        return std::nullopt;
    data::ListedRecord listed{*recno, {}};
    for (const char* column : identity)
        listed.identity.emplace_back(column, list.value(row, column));
    return listed;
}

}  // namespace brevant::ui
