#pragma once

// What the stock line box holds, what "Save" refuses before anything is written, and the write.
//
// A line code is unique among the company's lines, compared whole and by letter case (BEER and
// beer are two lines). The line key STKCOY is built from it once, when the line is created; the
// code never changes afterwards, so an edit writes the description alone.

#include <QString>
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

inline const QString kNeedLineCode = QStringLiteral("Cannot save.  Need a stock line code.");
inline const QString kDuplicateLine = QStringLiteral("This line code duplicates an existing one.  Not allowed.");
inline const QString kLineNotSaved = QStringLiteral("Did not save line.  Try again.");

// Why "Save" stops, and whether the screen then gives up the add and browses again.
struct LineRefusal {
    QString message;
    bool backToBrowsing = false;
};

// The code as stored: without blanks at either end, as the duplicate check compares it.
QString lineCodeOf(const StockLineEntry& entry);

// The line key: the code, "-", the company number (BEER-3).
QString stockLineKey(const QString& lineCode, int iCoyCode);

// The refusal of a line entry: an empty code; when adding, a code the company already has.
std::optional<LineRefusal> checkStockLineEntry(engine::SqlDatabase& folder, int iCoyCode, const StockLineEntry& entry,
                                               bool adding);

// Writes the line: a new row of the company when `adding`, else the description of the current
// row of `lines`. False when the table refused; the pending change is then cancelled.
bool writeStockLine(engine::Table& lines, const StockLineEntry& entry, int iCoyCode, bool adding);

}  // namespace brevant::stock
