#pragma once

// Finding one of the company's stock lines by its code, compared whole and by letter case.

#include <QString>

namespace brevant::engine {
class SqlDatabase;
class Table;
}  // namespace brevant::engine

namespace brevant::stock {

// Whether the company has a line of this code.
bool stockLineExists(engine::SqlDatabase& folder, int iCoyCode, const QString& lineCode);

// Puts `companyLines` (STKLINE limited to the company) on the line of this code; false, the
// cursor where it was, when there is none.
bool goToStockLine(engine::Table& companyLines, const QString& lineCode);

}  // namespace brevant::stock
