#include "data/CustomerTables.h"

#include "data/ColumnTypes.h"

namespace brevant::data {

namespace {

using namespace columns;

using engine::FieldSpec;
using engine::TagDefinition;

TableDefinition clientsTable()
{
    using namespace clients;
    return {kTable, kFile, false,
            {text(CLICODE, 10), text(COYCODE, 3), text(CLIENTCOY, 22), floating(PAYREF), text(FNAME, 15),
             text(INITIALS, 5), text(LNAME, 25), text(FULLNAME, 45), date(OPENDATE), date(CLOSEDATE),
             text(RESPEMP, 10), integer(CANBILL), integer(OPEN), text(LASTJOBNO, 10), text(PHOTOLOC, 250)},
            {tag(COYCODE), tag(CLIENTCOY)}};
}

TableDefinition cliwipTable()
{
    using namespace cliwip;
    return {kTable, kFile, false,
            {text(CLICODE, 10), text(CLIENTCOY, 14), text(COYCODE, 3), text(TYPECODE, 5), text(DESCR, 100),
             text(ADDRESS1, 25), text(ADDRESS2, 25), text(ADDRESS3, 25), text(PHONENUM, 18), text(FAXNUM, 18),
             text(EMAILID, 40), text(POSTADDR1, 25), text(POSTADDR2, 25), text(POSTADDR3, 25), text(POSTZONE, 10),
             logical(BUDGET), floating(BUDGAMT), text(NOTES, 250)},
            {tag(CLIENTCOY), tag(COYCODE)}};
}

TableDefinition cliledgTable()
{
    using namespace cliledg;
    return {kTable, kFile, false,
            {text(CLICODE, 10),    // width chosen here, as in CLIENTS
             text(COYCODE, 3),
             text(CLIENTCOY, 22),  // width chosen here, as in CLIENTS
             floating(BALANCE)},     // chosen here: the accounting side keeps its own columns after the keys
            {tag(CLIENTCOY)}};
}

TableDefinition contactsTable()
{
    using namespace contacts;
    return {kTable, kFile, false,
            {integer(COYCODE), text(CLIENTCOY, 35), text(CLICODE, 20), text(CONTCODE, 10), text(FIRSTNAME, 20),
             text(INITIALS, 5), text(LASTNAME, 25), date(BIRTHDAY), integer(PREFERENCE), text(POSITION, 30),
             text(HOMEADDR1, 25), text(HOMEADDR2, 25), text(HOMEADDR3, 25), text(POSTADDR1, 25), text(POSTADDR2, 25),
             text(POSTADDR3, 25), text(POSTZONE, 20), text(EMAIL, 40), text(DDI, 20), text(MOBILE, 20),
             text(CATCODE, 10), text(PURPOSE, 10), text(STAGE, 10), integer(SPAMOK), integer(SELLADDR),
             text(NOTES, 254)},
            {tag(CLIENTCOY)}};
}

TableDefinition qmloyaltyTable()
{
    using namespace qmloyalty;
    return {kTable, kFile, true,
            {smallInt(COYCODE), text(LINKCODE, 10), text(CLICODE, 30), text(CLIENTCOY, 35), floating(DISCOUNT),
             date(STARTDATE), date(STOPDATE), smallInt(LOYACTIVE),
             {CARDNUM, 'N', 13},  // whole numbers; 13 digits as the card number box takes (width chosen here)
             date(EXPDATE), text(HOLDNAME, 40), floating(POINTS), text(CUSTTYPE, 10)},
            {tag(COYCODE)}};
}

// Card types are read with the loyalty screen, which exists only with the loyalty table (QMLOYALTY).
TableDefinition vrloyaltyTable()
{
    using namespace vrloyalty;
    return {kTable, kFile, true,
            {smallInt(COYCODE),
             text(LOYALTYPE, 40),      // width chosen here: it is stored in HOLDNAME (40)
             floating(LOYALMIN),
             {DOLLARVAL, 'F', 12, 4},  // four decimals for fractions of a cent per point (chosen here)
             {CARDFIRST, 'N', 13},     // card numbers, 13 digits as in CARDNUM (width chosen here)
             {CARDLAST, 'N', 13}},     // width chosen here
            {tag(COYCODE)}};
}

TableDefinition qmcustdiscTable()
{
    using namespace qmcustdisc;
    return {kTable, kFile, true,
            {smallInt(COYCODE), text(CLICODE, 20), text(CLIENTCOY, 30), text(STKLINE, 30), text(STKGRP, 30),
             floating(DISCOUNT)},
            {tag(COYCODE)}};  // the discounts are limited to the company through its control row
}

// Layout chosen here: only the file's presence is tested, so a plain register of takings.
TableDefinition qmregTable()
{
    using namespace qmreg;
    return {kTable, kFile, true,
            {integer(COYCODE), date(REGDATE), text(CLICODE, 20), text(DESCR, 60), floating(AMOUNT)},
            {}};
}

}  // namespace

std::vector<TableDefinition> customerTables()
{
    return {clientsTable(),   cliwipTable(),    cliledgTable(),    contactsTable(),
            qmloyaltyTable(), vrloyaltyTable(), qmcustdiscTable(), qmregTable()};
}

}  // namespace brevant::data
