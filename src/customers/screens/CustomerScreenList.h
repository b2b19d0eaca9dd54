#pragma once

// The customer screen's list: the company's customers with each one's phone and e-mail from its
// contact row, ordered by code or by full name in either direction; and its two quick searches,
// by part of the code or of the full name.
//
// A company has tens of thousands of customers and the screen shows a few dozen at a time, so
// the list is read in two steps: the statement places the rows (record numbers and codes, in
// order), and the names, contact details and the rest of a row are read when the grid paints it
// or the screen reads it.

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

enum class CustomerOrder { ByClientCode, ByClientName };

std::vector<ui::ListColumn> customerScreenColumns();

// The list in one statement, every column the screen reads; `sortOrder` is "DESC" or "ASC"
// (anything else counts as "ASC").
std::string customerScreenStatement(CustomerOrder order, const QString& sortOrder);
// The company number, passed as a number.
engine::SqlParameters customerScreenParameters(int iCoyCode);

// The same rows in the same order, only placed: each customer's record number, its contact
// row's (as iContactRecord, NULL when it has none) and its code.
std::string customerScreenPlacingStatement(CustomerOrder order, const QString& sortOrder);
// The rest of one placed row, by its record numbers (":iRecord", ":iContactRecord").
std::string customerScreenRowStatement();

// Lists the company's customers in two steps (see above), the first rows read now and the rest
// as the grid scrolls. The database must outlive the list's rows: they read the rest of a row
// through it.
void readCustomerScreenList(engine::SqlDatabase& database, ui::QueryListModel& list, int iCoyCode, CustomerOrder order,
                            const QString& sortOrder);

// The row of the customer whose code is exactly `code` (surrounding blanks aside), -1 when the
// list has none.
int rowOfCustomerCode(const ui::QueryListModel& list, const QString& code);

enum class QuickSearch { ByCode, ByName };
// The code of the first customer, in stored order, whose code or full name contains `text` in
// any letter case; nothing when none does or the text is empty. The text is only a parameter.
std::optional<QString> quickSearch(engine::SqlDatabase& database, int iCoyCode, QuickSearch by, const QString& text);

}  // namespace brevant::customers
