#pragma once

// The stock group of the data folder, in three levels: stock lines (STKLINE), stock groups
// within a line (STCKGRP) and stock items, the materials (MATERIALS), each of which names its
// line (STKLINE = the line's CNTRLCODE) and its group (STKGROUP = the group's STKGRP). Lines
// and groups are kept here; materials belong to the other programs and are only read.
//
// The line key STKCOY is the line code, "-", the company number (BEER-3); a group carries
// the key of its line. Index tags carry the name of the column they index.

#include "data/TableDefinition.h"

#include <vector>

namespace brevant::data {

std::vector<TableDefinition> stockTables();

namespace stkline {
inline constexpr const char* kTable = "STKLINE";
inline constexpr const char* kFile = "StkLine.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* LINKCODE = "LINKCODE";
inline constexpr const char* CNTRLCODE = "CNTRLCODE";  // line code, unique within the company
inline constexpr const char* STKCOY = "STKCOY";        // line key
inline constexpr const char* STKDESC = "STKDESC";
}  // namespace stkline

namespace stckgrp {
inline constexpr const char* kTable = "STCKGRP";
inline constexpr const char* kFile = "StckGrp.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* LINKCODE = "LINKCODE";
inline constexpr const char* CNTRLCODE = "CNTRLCODE";  // code of the group's line
inline constexpr const char* STKGRP = "STKGRP";        // group code, unique within its line
inline constexpr const char* STKSUBGRP = "STKSUBGRP";  // sales tax: "YES", "NO"; empty reads as "YES"
inline constexpr const char* GRPDESC = "GRPDESC";
inline constexpr const char* GRPSALE = "GRPSALE";  // 1 while on sale
inline constexpr const char* GRPPERCENT = "GRPPERCENT";
inline constexpr const char* SALESTART = "SALESTART";
inline constexpr const char* SALEEND = "SALEEND";
inline constexpr const char* STKCOY = "STKCOY";  // key of the group's line
}  // namespace stckgrp

namespace materials {
inline constexpr const char* kTable = "MATERIALS";
inline constexpr const char* kFile = "Materials.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* BUSCODE = "BUSCODE";
inline constexpr const char* LINKCODE = "LINKCODE";
inline constexpr const char* MATCODECOY = "MATCODECOY";
inline constexpr const char* STKLINE = "STKLINE";    // line code
inline constexpr const char* STKGROUP = "STKGROUP";  // group code
inline constexpr const char* SUBGROUP = "SUBGROUP";
inline constexpr const char* MATCODE = "MATCODE";  // stock code
inline constexpr const char* SUPPCODE = "SUPPCODE";
inline constexpr const char* BARCODE = "BARCODE";
inline constexpr const char* MATACTIVE = "MATACTIVE";  // 0 discontinued
inline constexpr const char* MATDESC = "MATDESC";
inline constexpr const char* MATCOST = "MATCOST";
inline constexpr const char* MATPRICE = "MATPRICE";  // retail price
inline constexpr const char* MATNUM = "MATNUM";
inline constexpr const char* MATBUY = "MATBUY";
inline constexpr const char* OPENSTK = "OPENSTK";
inline constexpr const char* LINENO = "LINENO";
inline constexpr const char* NOITEMS = "NOITEMS";  // units in stock
inline constexpr const char* ITEMSOLD = "ITEMSOLD";
inline constexpr const char* ITEMWARN = "ITEMWARN";  // stock warning level; 0 none
inline constexpr const char* ITEMDATE = "ITEMDATE";
inline constexpr const char* ITEMLIFE = "ITEMLIFE";
inline constexpr const char* ITEMSTOCK = "ITEMSTOCK";
inline constexpr const char* REPLACE = "REPLACE";
inline constexpr const char* STOCKCODE = "STOCKCODE";
inline constexpr const char* AUTOLOAD = "AUTOLOAD";
inline constexpr const char* UNITS = "UNITS";
inline constexpr const char* WARNPER = "WARNPER";
inline constexpr const char* HASITEMS = "HASITEMS";
inline constexpr const char* AUTHOR = "AUTHOR";
inline constexpr const char* PUBLISHER = "PUBLISHER";
inline constexpr const char* EDITION = "EDITION";
inline constexpr const char* SRCHNAME = "SRCHNAME";  // alternate code
inline constexpr const char* TOTALSOLD = "TOTALSOLD";
inline constexpr const char* RETURNED = "RETURNED";
inline constexpr const char* RET_DATE = "RET_DATE";
inline constexpr const char* LAST_ORD = "LAST_ORD";
inline constexpr const char* TOTAL_ORD = "TOTAL_ORD";
inline constexpr const char* LAST_SOLD = "LAST_SOLD";
inline constexpr const char* NO_SOLD = "NO_SOLD";
inline constexpr const char* IMAGELOC = "IMAGELOC";  // full path of the item's picture, or empty
inline constexpr const char* DISCLIMIT = "DISCLIMIT";
inline constexpr const char* NONSTOCK = "NONSTOCK";  // 1 a service or charge that is not counted
}  // namespace materials

}  // namespace brevant::data
