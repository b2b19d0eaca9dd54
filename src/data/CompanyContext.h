#pragma once

// The company that every screen works on: its control record in QMCNTRL and the scoping of
// other tables and queries to it by COYCODE.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <optional>

namespace brevant::data {

// The company code of the first control record in physical order, or nothing when the control
// table has no record.
std::optional<int> firstCompanyCode(engine::Table& control);

// Positions the control table (opened on tag "COYCODE") on the company's record by an indexed
// seek; false when there is none.
bool seekCompany(engine::Table& control, int iCoyCode);

// Links a detail table to the company: ordered by its "COYCODE" tag, showing only the
// company's rows. Works whether the table stores the code as a number or as text.
void linkToCompany(engine::Table& detail, int iCoyCode);

// The query parameter ":iCoyCode".
engine::SqlParameters& setCompany(engine::SqlParameters& parameters, int iCoyCode);

}  // namespace brevant::data
