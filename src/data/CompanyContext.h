#pragma once

// The company that every screen works on: its control record in QMCNTRL and the scoping of
// other tables and queries to it by COYCODE.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <optional>
#include <string>

namespace brevant::data {

// The company code of the first control record in physical order, or nothing when the control
// table has no record.
std::optional<int> firstCompanyCode(engine::Table& control);

// Positions the control table (opened on tag "COYCODE") on the company's record by an indexed
// seek; false when there is none.
bool seekCompany(engine::Table& control, int iCoyCode);

// The company's BUSNAME without its trailing blanks, "" when it has no control record; leaves
// the control table on that record.
std::string companyName(engine::Table& control, int iCoyCode);
// The same read through SQL, for screens that open no control table: the first control record
// of the company.
std::string companyName(engine::SqlDatabase& folder, int iCoyCode);

// The same seek for a screen that reads and writes the company's rows: a company without a
// control record (a code never read, say 0) is refused with an error naming the control table,
// so that no row is ever written for a company that no screen or report would find again.
void requireCompany(engine::Table& control, int iCoyCode);

// Links a detail table to the company: ordered by its "COYCODE" tag, showing only the
// company's rows. Works whether the table stores the code as a number or as text.
void linkToCompany(engine::Table& detail, int iCoyCode);

// The query parameter ":iCoyCode".
engine::SqlParameters& setCompany(engine::SqlParameters& parameters, int iCoyCode);

}  // namespace brevant::data
