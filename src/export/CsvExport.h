#pragma once

// Comma-separated values as RFC 4180 has them: a line of titles, then one line per row, each
// ended by CR LF; a field that holds a comma, a double quote or a line break is put in double
// quotes, with its double quotes doubled. Text is UTF-8. Numbers are written with a point and
// their column's decimals, dates as YYYY-MM-DD and date-times as YYYY-MM-DD HH:MM:SS (forms
// that spreadsheets read as numbers and dates in any locale), logicals as TRUE and FALSE.

#include "export/ExportTable.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace brevant::exports {

// Who reads the file. A spreadsheet program: a byte order mark first makes it read the file as
// UTF-8 rather than in the system's code page, and a text cell that it would take for a formula
// (one starting with "=", "+", "-", "@", a tab or a carriage return: a customer named
// "=HYPERLINK(...)" say) gets a "'" before it, so that it shows as the text it is and runs
// nothing. Another program reading the output as a stream: no mark, every text as stored.
enum class CsvReader { Spreadsheet, Program };

// The field as written: quoted when it must be.
std::string csvField(std::string_view text);
// A cell's text in the file (before quoting).
std::string csvText(const engine::Value& value, const ExportColumn& column, CsvReader reader = CsvReader::Program);

void writeCsv(std::ostream& out, const std::vector<ExportColumn>& columns, const ExportRows& rows, CsvReader reader);

}  // namespace brevant::exports
