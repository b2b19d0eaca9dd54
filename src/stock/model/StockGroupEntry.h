#pragma once

// What the group panel holds, what "Save group" refuses (in order, with the field to focus),
// and the writes to STCKGRP, each answering with the one result of every write.
//
// A group code is unique among the groups of its line, compared exactly (the same code may be
// used in another line); a new code is checked again under the table's append lock. No field
// is required. A group not on sale still stores the percentage and the dates that its hidden
// sale fields hold; a sale's percentage lies from 0 to 100 and its period does not end before
// it starts. An edit writes to the group found as it was listed.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::engine {
class SqlDatabase;
}  // namespace brevant::engine

namespace brevant::stock {

struct StockGroupEntry {
    QString code;  // STKGRP
    QString description;
    bool onSale = false;  // GRPSALE 1
    QString percent;      // GRPPERCENT as typed
    QDate saleStart, saleEnd;
    bool salesTax = true;  // STKSUBGRP "YES"; "NO" when cleared
};

enum class GroupField { Code, Description, Percent, SaleStart, SaleEnd };
using GroupWrite = core::WriteResult<GroupField>;

inline const QString kDuplicateGroup = QStringLiteral("The group code is a duplicate - enter another.");
inline const QString kGroupNotSaved = QStringLiteral("Record not saved.  Try again.");
inline const QString kGroupChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this group since it was listed.");
// The fields as the refusals name them: the panel's captions, and what its two dates hold.
inline const QString kPercentField = QStringLiteral("Percent");
inline const QString kSaleStartField = QStringLiteral("the first day of the sale");
inline const QString kSaleEndField = QStringLiteral("The last day of the sale");

// The line a group belongs to.
struct GroupLine {
    QString code;  // the line's CNTRLCODE
    int iCoyCode = 0;
};

// The panel of a new group: no code or description, not on sale at "00" percent from today for
// 30 days, sales tax enabled.
StockGroupEntry newStockGroupEntry(const QDate& today);

// The sale a ticked sale box proposes: from today for 7 days.
void proposeSale(StockGroupEntry& entry, const QDate& today);

// The panel showing the group of the result row `row`, after `shown`: a group not on sale
// leaves the percentage and the dates as they were, and an empty tax flag reads as enabled.
struct StockGroupRow {
    QString code, description, salesTaxFlag;
    int onSale = 0;
    double percent = 0;
    QDate saleStart, saleEnd;
};
StockGroupEntry shownStockGroup(const StockGroupRow& row, StockGroupEntry shown);

// The group code as stored and compared: the table keeps no trailing blanks.
QString groupCodeOf(const StockGroupEntry& entry);

// Whether the line already has a group of exactly this code.
bool groupCodeTaken(engine::SqlDatabase& folder, const GroupLine& line, const QString& groupCode);

// The checks of "Save group", in order: when adding, a code its line already has; a percentage
// that is no number (refused as the save that failed, with the field named under it); for a
// group on sale, a percentage outside 0 to 100 and a last day before the first. Nothing when it
// may be written.
std::optional<GroupWrite> checkStockGroupEntry(engine::SqlDatabase& folder, const GroupLine& line,
                                               const StockGroupEntry& entry, bool adding);

// Writes a new group of the line after the checks of "Save group"; answers its record.
GroupWrite addStockGroup(const std::filesystem::path& folder, const GroupLine& line, const StockGroupEntry& entry);
// Writes the listed group's columns again (its code, description, sale and tax flag) after the
// checks; refused when nothing is listed or the group is no longer as listed.
GroupWrite changeStockGroup(const std::filesystem::path& folder, const GroupLine& line, const StockGroupEntry& entry,
                            const std::optional<data::ListedRecord>& listed);

}  // namespace brevant::stock
