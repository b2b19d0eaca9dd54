#pragma once

// The grids of the stock line and group screens: their columns, and a row of the group list as
// the group panel shows it. Their statements are the model's (stock/model/StockLineLists.h).

#include "stock/model/StockGroupEntry.h"
#include "ui/common/QueryListModel.h"

#include <vector>

namespace brevant::stock {

// "Group Code" and "Description".
std::vector<ui::ListColumn> groupListColumns();
// "Line Code" and "Description".
std::vector<ui::ListColumn> lineListColumns();

// A row of the group list as the group panel shows it.
StockGroupRow stockGroupRowOf(const ui::QueryListModel& groups, int row);

}  // namespace brevant::stock
