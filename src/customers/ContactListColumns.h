#pragma once

// The contact picker's grid: name, role, e-mail, direct-dial phone and reminder date of each
// contact of the picker's query.

#include "ui/common/QueryListModel.h"

#include <vector>

namespace brevant::customers {

namespace contactList {
enum Column { FirstName, LastName, Role, Email, DirectDial, ReminderDate };
}

std::vector<ui::ListColumn> contactListColumns();

// The contact code of a row without surrounding blanks; empty for a row that is not there.
QString contactCode(const ui::QueryListModel& list, int row);

}  // namespace brevant::customers
