#pragma once

// The grids of contacts: the contact picker's (name, role, e-mail, direct-dial phone and reminder
// date of each contact of its query) and the customer screen's.

#include "ui/common/QueryListModel.h"

#include <string>
#include <vector>

namespace brevant::customers {

namespace contactList {
enum Column { FirstName, LastName, Role, Email, DirectDial, ReminderDate };
}

std::vector<ui::ListColumn> contactListColumns();

// The customer screen's contacts grid: names, phone, e-mail, role and postal lines.
namespace customerContacts {
enum Column { FirstName, LastName, DirectDial, Email, Role, PostalAddress, Suburb, City };
}

std::vector<ui::ListColumn> customerContactColumns();

// The contact code of a row without surrounding blanks; empty for a row that is not there.
QString contactCode(const ui::QueryListModel& list, int row);

}  // namespace brevant::customers
