#include "stock/model/StockListTotals.h"

namespace brevant::stock {

void addToTotals(StockListTotals& totals, const StockListItem& item)
{
    if (item.noItems > 0)
        totals.dTotItems += item.noItems;
    if (!item.nonStock && item.price != 0 && item.noItems > 0)
        totals.dTotValue += item.price * item.noItems;
}

}  // namespace brevant::stock
