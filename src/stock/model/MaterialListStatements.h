#pragma once

// The statements of the materials list, which the list screen and the stock list report both
// run. Every list is one query over MATERIALS limited to the company (":iCoyCode"), with
// condition lines in a fixed order: the operation's search condition, the active line
// (":sStkLine", in line mode, except for the group search), non-stock items only
// (":iNonStock"), then the operation's order line. The alternate-code search puts the line
// before its search condition. Search text comes in as a parameter only, and is plain text:
// "%" and "_" typed in a search box find those characters, they are no wildcards.

#include "engine/SqlDatabase.h"

#include <QString>
#include <string>
#include <vector>

namespace brevant::stock {

// The operations that list the materials, by the names the screen gives them.
enum class MaterialListKind {
    AllEntries,           // by stock code in the current direction
    ByGroup,              // by group
    StockByCode,          // by stock code in the current direction
    StockBySupplier,      // by supplier in the current direction
    StockByDescr,         // by description in the current direction
    DescriptionSearch,    // description contains the text; by stock code in the current direction
    GroupSearch,          // group contains the text, every line; by stock code
    CodeSearch,           // stock code contains the text; by stock code in the current direction
    BarCodeSearch,        // bar code contains the text (the code search's second try)
    AlternateCodeSearch,  // alternate code contains the text; by it in the current direction
};

// What the list shows: the operation, its filters and its direction.
struct MaterialListQuery {
    MaterialListKind kind = MaterialListKind::AllEntries;
    bool lineMode = false;      // "Display all items" cleared: only the active line's items
    QString lineCode{};         // the active line's CNTRLCODE, in line mode
    bool nonStockOnly = false;  // "Display non-stock items only"
    QString searchText{};       // the search box's text, for a search; trimmed here
    QString sortOrder = QStringLiteral("DESC");  // "DESC", or anything else for ascending
};

// Whether the operation narrows the list by a search text.
bool isSearch(MaterialListKind kind);

// The condition lines after "WHERE COYCODE =:iCoyCode", in order, and the order line.
std::vector<std::string> materialListConditions(const MaterialListQuery& query);
std::string materialListOrder(const MaterialListQuery& query);

// The whole statement, selecting `columns` (a comma-separated list).
std::string materialListStatement(const MaterialListQuery& query, const std::string& columns);
// The parameters its lines name.
engine::SqlParameters materialListParameters(int iCoyCode, const MaterialListQuery& query);

// The pattern handed to the search condition: the trimmed text with "%" before and after it.
// "%" and "_" of the text become "_", which lets SQLite pass a superset of the rows; the rows
// are then kept only where the column holds the text itself (materialHoldsSearchText).
std::string searchPattern(const QString& text);
// Whether the rows of a search must be checked for the text itself (it holds "%" or "_").
bool needsPlainTextCheck(const QString& text);
// The column that a search looks in ("" for an operation that searches nothing).
const char* searchedColumn(MaterialListKind kind);
// Whether `stored` holds the trimmed search text in any letter case.
bool holdsSearchText(const engine::Value& stored, const QString& text);

// Runs the list and keeps only the rows that hold a search's text. The code search that finds
// no stock code runs again on the bar code; `query.kind` then tells which of the two listed.
// A search selects its searched column after `columns`.
engine::SqlResult runMaterialList(engine::SqlDatabase& database, int iCoyCode, MaterialListQuery& query,
                                  const std::string& columns);

// One listed item read whole by its record number (":iRecord"), `columns` selected; the list
// places its rows first and reads the rest of a row when it is shown.
std::string materialRowStatement(const std::vector<std::string>& columns);
engine::SqlParameters materialRowParameters(const engine::Value& recordNumber);

}  // namespace brevant::stock
