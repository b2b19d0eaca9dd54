#pragma once

// What the group panel holds, what "Save group" refuses, and the write.
//
// A group code is unique among the groups of its line, compared exactly (the same code may be
// used in another line). No field is required. A group not on sale still stores the percentage
// and the dates that its hidden sale fields hold.

#include <QDate>
#include <QString>
#include <optional>

namespace brevant::engine {
class SqlDatabase;
class Table;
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

inline const QString kDuplicateGroup = QStringLiteral("The group code is a duplicate - enter another.");
inline const QString kGroupNotSaved = QStringLiteral("Record not saved.  Try again.");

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

// The refusal of a group entry: when adding, a code its line already has.
std::optional<QString> checkStockGroupEntry(engine::SqlDatabase& folder, const GroupLine& line,
                                            const StockGroupEntry& entry, bool adding);

// Writes the group: a new row of the line when `adding`, else the current row of `groups`.
// False when the percentage is no number or the table refused; nothing is then written.
bool writeStockGroup(engine::Table& groups, const StockGroupEntry& entry, const GroupLine& line, bool adding);

}  // namespace brevant::stock
