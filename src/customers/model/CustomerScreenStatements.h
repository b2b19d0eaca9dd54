#pragma once

// The customer screen's list: the company's customers with each one's phone and e-mail from its
// contact row, ordered by code or by full name in either direction; and its two quick searches,
// by part of the code or of the full name, which find the typed text as it is ("%" and "_" too).
//
// A company has tens of thousands of customers and the screen shows a few dozen at a time, so
// the list is read in two steps: the placing statement places the rows (record numbers and
// codes, in order), and the row statement reads the rest of a row when it is shown.

#include "engine/SqlDatabase.h"

#include <QString>
#include <optional>
#include <string>

namespace brevant::customers {

enum class CustomerOrder { ByClientCode, ByClientName };

// The list in one statement, every column the screen reads; `sortOrder` is "DESC" or "ASC"
// (anything else counts as "ASC").
std::string customerScreenStatement(CustomerOrder order, const QString& sortOrder);
// The company number, passed as a number.
engine::SqlParameters customerScreenParameters(int iCoyCode);

// The result column of a placed row that holds its contact row's record number (NULL when it
// has none).
inline constexpr const char* kContactRecordColumn = "iContactRecord";
// The same rows in the same order, only placed: each customer's record number, its contact
// row's (kContactRecordColumn) and its code.
std::string customerScreenPlacingStatement(CustomerOrder order, const QString& sortOrder);
// The rest of one placed row, by its record numbers (":iRecord", ":iContactRecord").
std::string customerScreenRowStatement();

enum class QuickSearch { ByCode, ByName };
// The code of the first customer, in stored order, whose code or full name contains `text` in
// any letter case; nothing when none does or the text is empty. The text is only a parameter.
std::optional<QString> quickSearch(engine::SqlDatabase& database, int iCoyCode, QuickSearch by, const QString& text);

}  // namespace brevant::customers
