#include "data/StockTables.h"

#include "data/ColumnTypes.h"

namespace brevant::data {

namespace {

using namespace columns;

using engine::FieldSpec;
using engine::TagDefinition;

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
             text(GRPDESC, 200), smallInt(GRPSALE), floating(GRPPERCENT), date(SALESTART), date(SALEEND),
             text(STKCOY, 25)},
            {tag(COYCODE), tag(CNTRLCODE), tag(STKCOY)}};
}

TableDefinition materialsTable()
{
    using namespace materials;
    return {kTable, kFile, false,
            {integer(COYCODE),   text(BUSCODE, 10),   text(LINKCODE, 10),  text(MATCODECOY, 30), text(STKLINE, 20),
             text(STKGROUP, 20), text(SUBGROUP, 20),  text(MATCODE, 25),   text(SUPPCODE, 25),   text(BARCODE, 25),
             integer(MATACTIVE), text(MATDESC, 240),  floating(MATCOST),     floating(MATPRICE),     floating(MATNUM),
             floating(MATBUY),     floating(OPENSTK),     floating(LINENO),      floating(NOITEMS),      floating(ITEMSOLD),
             floating(ITEMWARN),   date(ITEMDATE),      floating(ITEMLIFE),    floating(ITEMSTOCK),    date(REPLACE),
             text(STOCKCODE, 50), integer(AUTOLOAD),  text(UNITS, 10),     floating(WARNPER),      integer(HASITEMS),
             text(AUTHOR, 100),  text(PUBLISHER, 200), text(EDITION, 10),  text(SRCHNAME, 30),   floating(TOTALSOLD),
             floating(RETURNED),   date(RET_DATE),      date(LAST_ORD),      floating(TOTAL_ORD),    date(LAST_SOLD),
             floating(NO_SOLD),    text(IMAGELOC, 100), floating(DISCLIMIT),   integer(NONSTOCK)},
            {tag(COYCODE)}};
}

}  // namespace

std::vector<TableDefinition> stockTables()
{
    return {stklineTable(), stckgrpTable(), materialsTable()};
}

}  // namespace brevant::data
