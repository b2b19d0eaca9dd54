#include "data/BookingTables.h"

#include "data/ColumnTypes.h"

namespace brevant::data {

namespace {

using namespace columns;

using engine::FieldSpec;

TableDefinition bookingTable()
{
    using namespace vrbooking;
    return {kTable, kFile, false,
            {
                integer(COYCODE),
                text(CLICODE, 25),
                text(PARTY, 200),
                text(ARRIVAL, 50),
                date(BOOKDATE),
                text(SERVER, 25),
                text(RECEIPTNO, 20),
                integer(PARTYSIZE),
                text(NOTES, 250),  // entry takes at most 250 characters; width chosen here
                integer(ADDTABLE1),
                integer(ADDTABLE3),
                number(ADDTABLE2),
                number(ADDTABLE4),
                {.name = BOOKINGID, .type = 'I', .autoIncrement = true},
                text(TABLESTAT, 6),
                text(SERVICE, 20),
                text(ARRIVED, 3),
                integer(SETMENU),
                text(TYPE, 10),
                text(JOBCARD, 50),
                date(REMDATE),
                text(REMTIME, 10),
            },
            // The day list selects by booking date or reminder date; a booking is found again
            // by its number.
            {tag(COYCODE), tag(BOOKDATE), tag(REMDATE), tag(BOOKINGID)}};
}

TableDefinition globalTable()
{
    using namespace vrglobal;
    return {kTable, kFile, true,
            {
                integer(COYCODE),
                text(REPORTPRN, 100),  // a printer name; width chosen here
            },
            {tag(COYCODE)}};
}

}  // namespace

std::vector<TableDefinition> bookingTables()
{
    return {bookingTable(), globalTable()};
}

TableDefinition bookingRepeatTable()
{
    using namespace vrbookrepeat;
    // A booking's series is found by its number, then the series by its own.
    return {kTable, kFile, true,
            {integer(COYCODE), integer(BOOKINGID), integer(SERIESID), integer(PLACE)},
            {tag(BOOKINGID), tag(SERIESID)}};
}

}  // namespace brevant::data
