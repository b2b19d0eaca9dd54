#include "stock/screens/MaterialListReading.h"

#include "stock/screens/MaterialListColumns.h"

namespace brevant::stock {

namespace {

std::string rowStatement()
{
    std::string columns;
    for (const std::string& column : materialRowColumns())
        columns += (columns.empty() ? "" : ", ") + column;
    return "SELECT " + columns + " FROM MATERIALS WHERE _RECNO = :iRecord";
}

}  // namespace

void readMaterialList(engine::SqlDatabase& database, MaterialListSnapshot& items, ui::QueryListModel& list,
                      int iCoyCode, MaterialListQuery& query)
{
    engine::SqlResult placed = items.list(database, iCoyCode, query);
    ui::LaterColumns later;
    later.names = materialRowColumns();
    later.read = [&database, statement = rowStatement()](const std::vector<engine::Value>& selected) {
        engine::SqlParameters parameters;
        parameters.set("iRecord", selected[0]);
        engine::SqlResult row = database.query(statement, parameters);
        return row.empty() ? std::vector<engine::Value>{} : std::move(row.rows.front());
    };
    list.setResult(std::move(placed), std::move(later));
}

}  // namespace brevant::stock
