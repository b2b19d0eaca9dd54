#include "data/StockTables.h"

namespace brevant::data {

namespace {

using engine::FieldSpec;
using engine::TagDefinition;

FieldSpec text(const char* name, uint32_t width) { return {name, 'C', width}; }
// "integer": 10 digits, room for any company number, flag or count written here (width chosen here).
FieldSpec integer(const char* name) { return {name, 'N', 10}; }
// "small integer": 5 digits, the range of the 16-bit value it is read as (width chosen here).
FieldSpec smallInt(const char* name) { return {name, 'N', 5}; }
// "floating point": 12 wide with 2 decimals, room for prices, counts and percentages (width chosen here).
FieldSpec number(const char* name) { return {name, 'F', 12, 2}; }
FieldSpec date(const char* name) { return {name, 'D'}; }
TagDefinition tag(const char* column) { return {column, column, ""}; }

TableDefinition stklineTable()
{
    using namespace stkline;
    return {kTable, kFile, false,
            {integer(COYCODE), text(LINKCODE, 20), text(CNTRLCODE, 20), text(STKCOY, 25), text(STKDESC, 150)},
            {tag(COYCODE), tag(CNTRLCODE), tag(STKCOY)}};
}

TableDefinition stckgrpTable()
{
    using namespace stckgrp;
    return {kTable, kFile, false,
            {smallInt(COYCODE), text(LINKCODE, 20), text(CNTRLCODE, 20), text(STKGRP, 10), text(STKSUBGRP, 10),
             text(GRPDESC, 200), smallInt(GRPSALE), number(GRPPERCENT), date(SALESTART), date(SALEEND),
             text(STKCOY, 25)},
            {tag(COYCODE), tag(CNTRLCODE), tag(STKCOY)}};
}

TableDefinition materialsTable()
{
    using namespace materials;
    return {kTable, kFile, false,
            {integer(COYCODE),   text(BUSCODE, 10),   text(LINKCODE, 10),  text(MATCODECOY, 30), text(STKLINE, 20),
             text(STKGROUP, 20), text(SUBGROUP, 20),  text(MATCODE, 25),   text(SUPPCODE, 25),   text(BARCODE, 25),
             integer(MATACTIVE), text(MATDESC, 240),  number(MATCOST),     number(MATPRICE),     number(MATNUM),
             number(MATBUY),     number(OPENSTK),     number(LINENO),      number(NOITEMS),      number(ITEMSOLD),
             number(ITEMWARN),   date(ITEMDATE),      number(ITEMLIFE),    number(ITEMSTOCK),    date(REPLACE),
             text(STOCKCODE, 50), integer(AUTOLOAD),  text(UNITS, 10),     number(WARNPER),      integer(HASITEMS),
             text(AUTHOR, 100),  text(PUBLISHER, 200), text(EDITION, 10),  text(SRCHNAME, 30),   number(TOTALSOLD),
             number(RETURNED),   date(RET_DATE),      date(LAST_ORD),      number(TOTAL_ORD),    date(LAST_SOLD),
             number(NO_SOLD),    text(IMAGELOC, 100), number(DISCLIMIT),   integer(NONSTOCK)},
            {tag(COYCODE)}};
}

}  // namespace

std::vector<TableDefinition> stockTables()
{
    return {stklineTable(), stckgrpTable(), materialsTable()};
}

}  // namespace brevant::data
