#include "stock/screens/MaterialListReading.h"

#include "stock/model/MaterialListStatements.h"
#include "stock/screens/MaterialListColumns.h"

namespace brevant::stock {

void readMaterialList(engine::SqlDatabase& database, MaterialListSnapshot& items, ui::QueryListModel& list,
                      int iCoyCode, MaterialListQuery& query)
{
    engine::SqlResult placed = items.list(database, iCoyCode, query);
    ui::LaterColumns later;
    later.names = materialRowColumns();
    later.read = [&database, statement = materialRowStatement(later.names)](const std::vector<engine::Value>& selected) {
        engine::SqlResult row = database.query(statement, materialRowParameters(selected[0]));
        return row.empty() ? std::vector<engine::Value>{} : std::move(row.rows.front());
    };
    list.setResult(std::move(placed), std::move(later));
}

}  // namespace brevant::stock
