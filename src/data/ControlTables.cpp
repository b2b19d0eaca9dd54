#include "data/ControlTables.h"

#include "data/ColumnTypes.h"

namespace brevant::data {

namespace {

using namespace columns;

using engine::FieldSpec;

TableDefinition controlTable()
{
    using namespace qmcntrl;
    return {kTable, kFile, false,
            {
                text(BUSCODE, 10),
                smallInt(COYCODE),
                text(BUSNAME, 45),
                text(COYDESC, 100),
                text(ADDRESS1, 25),
                text(ADDRESS2, 25),
                text(ADDRESS3, 25),
                text(PHONENO, 25),
                text(FAXNO, 25),
                text(SIGNAME, 45),
                smallInt(GSTENABLED),
                number(GSTPERCENT, 6, 2),  // a percentage such as 12.50; width chosen here
                text(GSTNUMBER, 18),
                text(GSTTYPE, 1),
                smallInt(GSTEXCL),    // a switch; type chosen here
                smallInt(GSTPERIOD),  // months in a tax period; type chosen here
                smallInt(INPUTTAX),   // a switch; type chosen here
                smallInt(PAYMENT),
                smallInt(INVOICE),
                smallInt(PAYDUEDAY),
                smallInt(RECAUTO),
                smallInt(LINKDEPTS),
                smallInt(CLIENTAUTO),
                smallInt(SCHEDULER),
                number(LSTTRANNO, 10, 0),   // whole counters; width chosen here
                number(LASTINV, 10, 0),
                number(SPLITNO, 10, 0),
                number(MINCLIENTB, 12, 2),  // a money limit; width chosen here
                number(SCHEDTABNO, 10, 0),  // the last automatic customer number; width chosen here
                number(MINBUDGET, 12, 2),   // money limits; width chosen here
                number(MAXBUDGET, 12, 2),
                number(WARNLEVEL, 12, 2),
                smallInt(BUDGETON),
                smallInt(WARNON),
                smallInt(USETABLE1),
                smallInt(NOMINUTES),
                smallInt(USEDITBL1),
                smallInt(USEDITBL2),
                smallInt(USEMAT1),
                smallInt(USEMAT2),
                smallInt(USETABLE2),
                text(COUNTRY, 4),
            },
            {tag(COYCODE)}};
}

}  // namespace

std::vector<TableDefinition> controlTables()
{
    return {controlTable()};
}

}  // namespace brevant::data
