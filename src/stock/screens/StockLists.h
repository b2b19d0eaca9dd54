#pragma once

// The grids of the stock line and group screens: their columns and the statements that fill
// them. Every statement is limited to the company (":iCoyCode").

#include "stock/model/StockGroupEntry.h"
#include "ui/common/QueryListModel.h"

#include <string>
#include <vector>

namespace brevant::stock {

namespace lineList {
enum Column { Code, Description };
}

// "Group Code" and "Description".
std::vector<ui::ListColumn> groupListColumns();
// "Line Code" and "Description".
std::vector<ui::ListColumn> lineListColumns();

// The groups of one line (":sLineCode"), in the order they were added, with their record
// numbers.
const std::string& groupsOfLineStatement();
engine::SqlParameters groupsOfLineParameters(int iCoyCode, const QString& lineCode);

// The line picker's list: unordered, or ordered by a column in the direction "ASC" or "DESC".
std::string lineListStatement();
std::string lineListStatement(lineList::Column orderedBy, const QString& sortOrder);

// A row of the group list as the group panel shows it.
StockGroupRow stockGroupRowOf(const ui::QueryListModel& groups, int row);

}  // namespace brevant::stock
