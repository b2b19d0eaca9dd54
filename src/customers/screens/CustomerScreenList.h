#pragma once

// The customer screen's grid: its columns, and its list read in two steps (the statements of
// CustomerScreenStatements): the rows placed at once, the names, contact details and the rest of
// a row read when the grid paints it or the screen reads it.

#include "customers/model/CustomerScreenStatements.h"
#include "engine/SqlDatabase.h"
#include "ui/common/QueryListModel.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace brevant::customers {

namespace customerScreen {
enum Column { Code, Name, Phone, Email };
}

std::vector<ui::ListColumn> customerScreenColumns();

// Lists the company's customers in two steps (see above), the first rows read now and the rest
// as the grid scrolls. The database must outlive the list's rows: they read the rest of a row
// through it.
void readCustomerScreenList(engine::SqlDatabase& database, ui::QueryListModel& list, int iCoyCode, CustomerOrder order,
                            const QString& sortOrder);

// The row of the customer whose code is exactly `code` (surrounding blanks aside), -1 when the
// list has none.
int rowOfCustomerCode(const ui::QueryListModel& list, const QString& code);

}  // namespace brevant::customers
