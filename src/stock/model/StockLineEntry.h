#pragma once

// What the stock line box holds, what "Save" refuses before anything is written, and the writes
// to STKLINE, each answering with the one result of every write.
//
// A line code is unique among the company's lines, compared whole and by letter case (BEER and
// beer are two lines); a new code is checked again under the table's append lock, so that two
// workstations cannot add the same one. The line key STKCOY is built from it once, when the
// line is created; the code never changes afterwards, so an edit writes the description alone,
// to the line found as it was shown.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::engine {
class SqlDatabase;
class Table;
}  // namespace brevant::engine

namespace brevant::stock {

struct StockLineEntry {
    QString code;  // CNTRLCODE
    QString description;
};

enum class LineField { Code, Description };
using LineWrite = core::WriteResult<LineField>;

inline const QString kNeedLineCode = QStringLiteral("Cannot save.  Need a stock line code.");
inline const QString kDuplicateLine = QStringLiteral("This line code duplicates an existing one.  Not allowed.");
inline const QString kLineNotSaved = QStringLiteral("Did not save line.  Try again.");
inline const QString kLineChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this line since it was shown.");

// The code as stored: without blanks at either end, as the duplicate check compares it.
QString lineCodeOf(const StockLineEntry& entry);

// The line key: the code, "-", the company number (BEER-3).
QString stockLineKey(const QString& lineCode, int iCoyCode);

// The line `companyLines` (STKLINE limited to the company) stands on, with what makes it that
// line (its company and code); nothing when it stands on none.
std::optional<data::ListedRecord> shownStockLine(const engine::Table& companyLines);

// The checks of "Save", in order: a code; when adding, a code the company has not got yet.
// Nothing when it may be written.
std::optional<LineWrite> checkStockLineEntry(engine::SqlDatabase& folder, int iCoyCode, const StockLineEntry& entry,
                                             bool adding);

// Writes a new line of the company after the checks of "Save"; answers its record.
LineWrite addStockLine(const std::filesystem::path& folder, int iCoyCode, const StockLineEntry& entry);
// Writes the description of the shown line again (the line of its company and code, as shown);
// refused when it is no longer as shown.
LineWrite changeStockLine(const std::filesystem::path& folder, const StockLineEntry& entry,
                          const std::optional<data::ListedRecord>& shown);

}  // namespace brevant::stock
