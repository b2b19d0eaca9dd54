#pragma once

// An Excel workbook of one sheet through libxlsxwriter: the titles in bold in a first row that
// stays in view, then one row per row of the list. Text is written as text (never read as a
// formula), whole numbers and numbers as numbers shown with their column's decimals, dates and
// date-times as such (shown in the column's date format), logicals as TRUE/FALSE cells; an
// empty cell is left empty. Text longer than a cell holds (32,767 bytes) is cut there; dates
// before 1900, which a workbook cannot hold, are written as YYYY-MM-DD text.

#include "export/ExportTable.h"

#include <filesystem>
#include <string_view>

namespace brevant::exports {

// Writes the workbook as `file`, its sheet named `sheet` (made fit for a sheet name); throws
// std::runtime_error naming the file when it cannot.
void writeXlsx(const std::filesystem::path& file, std::string_view sheet, const std::vector<ExportColumn>& columns,
               const ExportRows& rows);

// `name` as a sheet may be named: without []:*?/\, at most 31 characters, "List" when empty.
std::string sheetName(std::string_view name);

}  // namespace brevant::exports
