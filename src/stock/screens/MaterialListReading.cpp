#include "stock/screens/MaterialListReading.h"

#include "stock/model/MaterialListStatements.h"
#include "stock/screens/MaterialListColumns.h"

namespace brevant::stock {

void readMaterialList(engine::SqlDatabase& database, MaterialListSnapshot& items, ui::QueryListModel& list,
                      int iCoyCode, MaterialListQuery& query)
{
    ui::LaterColumns later;
    later.names = materialRowColumns();
    later.read = [&database, statement = materialRowStatement(later.names)](const std::vector<engine::Value>& selected) {
        engine::SqlResult row = database.query(statement, materialRowParameters(selected[0]));
        return row.empty() ? std::vector<engine::Value>{} : std::move(row.rows.front());
    };
    if (!isSearch(query.kind) && !items.isReadFor(database.folder(), iCoyCode)) {
        // The first list of a run (or after the table changed) comes from its statement, its
        // first rows at once; the items are read meanwhile, for the lists after it.
        list.setQuery(database, materialListStatement(query, "_RECNO"), materialListParameters(iCoyCode, query),
                      std::move(later));
        items.readInTheBackground(database.folder(), iCoyCode);
        return;
    }
    list.setResult(items.list(database, iCoyCode, query), std::move(later));
}

}  // namespace brevant::stock
