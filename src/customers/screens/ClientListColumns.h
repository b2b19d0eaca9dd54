#pragma once

// The customer search list's grid: the code, full name, last name, postal address and phone
// number of each customer of the list's query, closed customers (CANBILL = 0) yellow.

#include "ui/common/QueryListModel.h"

#include <vector>

namespace brevant::customers {

namespace clientList {
enum Column { Code, FullName, LastName, PostalAddress, Phone };
}

std::vector<ui::ListColumn> clientListColumns();

// The customer code of a row without surrounding blanks; empty for a row that is not there.
QString clientCode(const ui::QueryListModel& list, int row);
// A closed customer; false for a row that is not there.
bool isClosedClient(const ui::QueryListModel& list, int row);
// The colours of a customer list's cell: selected rows blue, closed customers yellow, the others
// money green.
ui::CellColours customerRowColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected);

}  // namespace brevant::customers
