#include "stock/model/StockListSelection.h"

#include "data/StockTables.h"

namespace brevant::stock {

MaterialListQuery printedStockList(const QString& lineCode, bool nonStockOnly)
{
    MaterialListQuery list;
    list.lineMode = !lineCode.trimmed().isEmpty();
    list.lineCode = lineCode.trimmed();
    list.kind = list.lineMode ? MaterialListKind::ByGroup : MaterialListKind::AllEntries;
    list.nonStockOnly = nonStockOnly;
    list.sortOrder = QStringLiteral("ASC");
    return list;
}

std::string stockListColumns()
{
    using namespace data::materials;
    return std::string(MATCODE) + ", " + MATDESC + ", " + NOITEMS + ", " + MATPRICE + ", " + NONSTOCK;
}

}  // namespace brevant::stock
