#pragma once

// The statements of the stock line and group lists: the groups of one line (the maintenance
// screen's grid and the group picker) and the company's lines (the line picker). Every statement
// is limited to the company (":iCoyCode").

#include "engine/SqlDatabase.h"

#include <QString>
#include <string>

namespace brevant::stock {

namespace lineList {
enum Column { Code, Description };
}

// The groups of one line (":sLineCode"), in the order they were added, with their record
// numbers.
const std::string& groupsOfLineStatement();
engine::SqlParameters groupsOfLineParameters(int iCoyCode, const QString& lineCode);

// The line picker's list: unordered, or ordered by a column in the direction "ASC" or "DESC".
std::string lineListStatement();
std::string lineListStatement(lineList::Column orderedBy, const QString& sortOrder);

}  // namespace brevant::stock
