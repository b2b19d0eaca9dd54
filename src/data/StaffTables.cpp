#include "data/StaffTables.h"

#include "data/ColumnTypes.h"

namespace brevant::data {

namespace {

using namespace columns;

using engine::FieldSpec;

TableDefinition userTable()
{
    using namespace qelpword;
    return {kTable, kFile, false,  // file name chosen here
            {
                text(USERNO, 3),
                text(FNAME, 10),
                text(LNAME, 20),
                text(PWORD, 15),  // the encoded form has at most 15 characters; width chosen here
                logical(ACTIVE),
                integer(EXPIREDAYS),
                logical(EXPIRES),
                date(EXPIREDATE),
                integer(ACCESLEVEL),
                {.name = DISCLIMIT, .type = 'N', .length = 12, .decimals = 2},  // money; width chosen here
            },
            {tag(USERNO)}};
}

TableDefinition staffTable()
{
    using namespace vrstaff;
    return {kTable, kFile, true,
            {
                text(STAFFID, 10),  // holds a USERNO; width chosen here
                integer(COYCODE),
                text(POSITION, 100),  // the staff list shows up to 100 characters; width chosen here
                text(ADDRESS1, 40),   // address widths chosen here
                text(ADDRESS2, 40),
                text(ADDRESS3, 40),
                text(ADDRESS4, 20),  // postal zone; width chosen here
                text(PHONE, 25),     // phone widths chosen here
                text(MOBILE, 25),
                text(EMAIL, 100),  // width chosen here
                date(BIRTHDAY),
                date(STARTDAY),
                integer(CURRON),
                text(EMPTYPE, 4),  // the longest code is "PROB"; width chosen here
                integer(STACTIVE),
                text(PRESTART, 4),
                text(PRESTOP, 4),
                text(DAYSON, 249),  // free text of up to 249 characters; width chosen here
            },
            {tag(STAFFID)}};
}

TableDefinition employeeTable()
{
    using namespace timcode;
    return {kTable, kFile, true,
            {
                integer(COYCODE),
                text(EMPCODE, 10),   // as the jobs keep an employee code; width chosen here
                text(EMPCOY, 20),    // code, "-", company number; width chosen here
                text(EMPFNAME, 20),  // name widths chosen here
                text(EMPLNAME, 20),
                text(EMPFULLNA, 45),
                integer(INVLINENO),
                integer(ACTIVE),  // 1 = active, a number here
            },
            {tag(EMPCODE), tag(COYCODE)}};
}

TableDefinition securityLogTable()
{
    using namespace seclog;
    return {kTable, kFile, false,
            {
                text(FNAME, 10),
                text(LNAME, 20),
                integer(USERNO),
                date(ENDATE),
                text(ENTIME, 6),
                text(PURPOSE, 50),
            },
            {}};
}

}  // namespace

std::vector<TableDefinition> staffTables()
{
    return {userTable(), staffTable(), employeeTable(), securityLogTable()};
}

}  // namespace brevant::data
