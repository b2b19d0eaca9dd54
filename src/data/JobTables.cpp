#include "data/JobTables.h"

#include "data/ColumnTypes.h"

namespace brevant::data {

namespace {

using namespace columns;

using engine::FieldSpec;
using engine::TagDefinition;

// Widths of keys that the ledgers share with CLIJOBS (chosen here, as CLIJOBS declares them).
constexpr uint32_t kCliCode = 20;
constexpr uint32_t kClientCoy = 22;
constexpr uint32_t kJobNo = 20;
constexpr uint32_t kBarCode = 25;

TableDefinition clijobsTable()
{
    using namespace clijobs;
    return {kTable, kFile, true,
            {text(CLICODE, kCliCode),     text(JOBNO, kJobNo),      text(CLIJOBLINK, 25),   text(CLIJOBNO, kBarCode),
             text(COYCODE, 3),            text(LINKCODE, 10),       text(DEPTCODE, 20),     text(CLIENTCOY, kClientCoy),
             text(EMPCODE, 10),           text(CONTACT, 40),        text(WORKTYPE, 20),     text(DESC, 250),
             text(LOCATION1, 40),         text(LOCATION2, 40),      text(LOCATION3, 40),    floating(BUDGET),
             integer(OPEN),               integer(ENABLED),         floating(TOTALCHARG),     floating(TOTALWROFF),
             floating(TOTALCOST),           floating(TOTALBILL),        floating(TOTALDEBIT),     floating(TOTALCRED),
             floating(TOTALGST),            floating(CURRDUE),          floating(UNCHTIME),       floating(UNCHDISB),
             floating(UNCHMAT),             date(LASTIDATE),          floating(C_TSCHARG),      floating(C_DISCHARG),
             floating(C_MATCHARG),          floating(ACTTIMCHA),        floating(ACTDISCHA),      floating(ACTMATCHA),
             floating(YTDDISCOST),          floating(YTDMATCOST),       floating(YTDBILLED),      floating(YTDPAID),
             floating(LYRBILLED),           floating(C_TSCOST),         floating(C_DISCOST),      floating(C_MATCOST),
             floating(YTDTSCOST),           floating(YTDTSCHA),         floating(YTDMATCH),       floating(YTDDICHA),
             floating(WITHHELD),            floating(C_WROFF),          floating(YTDWROFF),       floating(LYTIMCHA),
             floating(LYTIMCOST),           floating(LYMATCHA),         floating(LTMATCOST),      floating(LYDISCHA),
             floating(LYRWROFF),            floating(LYRPAID),          date(CHARDATE),         integer(INVOICED),
             date(STARTDATE),             date(ENDDATE),            floating(LYPLTCOST),      floating(LYPLTCHAR),
             floating(YTDPLTCOST),          floating(YTDPLTCHAR),       integer(PRIORITY),      integer(BAYNO),
             integer(JOBOPEN),            text(REGIOID, 25),        text(ITEMID, 25),       text(REASON, 50),
             text(JOBNOTES, 250),         text(TESTBY, 50),         text(CHECKBY, 50)},
            {tag(CLIENTCOY), tag(JOBNO)}};
}

TableDefinition jobtypeTable()
{
    using namespace jobtype;
    return {kTable, kFile, true,
            {integer(COYCODE),
             text(TYPECODE, 20),   // width chosen here, as CLIJOBS.WORKTYPE
             text(TYPEDESC, 50)},  // width chosen here
            {tag(COYCODE)}};
}

TableDefinition qminvconTable()
{
    using namespace qminvcon;
    return {kTable, kFile, true,
            {text(CLICODE, kCliCode),
             text(INVCLIENT, kJobNo + 1 + kCliCode),  // width chosen here: job code, "-", customer code
             text(CLIENTCOY, kClientCoy),
             integer(COYCODE),
             text(INVNUM, kJobNo),
             text(CONCODE, 10)},  // width chosen here, as CONTACTS.CONTCODE
            {tag(CLIENTCOY)}};
}

TableDefinition invnotesTable()
{
    using namespace invnotes;
    return {kTable, kFile, true,
            {integer(COYCODE),
             text(DEPTCODE, 20),  // width chosen here, as CLIJOBS.DEPTCODE
             text(NOTE, 100)},    // width chosen here: one printed line
            {}};
}

// The ledgers: keys and flags as this program reads them; ENTRYDATE, HOURS, MATCODE, DESCR,
// INVDATE and AMOUNT are chosen here to give a row its meaning.
TableDefinition tsledgerTable()
{
    using namespace tsledger;
    return {kTable, kFile, true,
            {integer(COYCODE), text(CLICODE, kCliCode), text(CLIENTCOY, kClientCoy), text(JOBNO, kJobNo),
             date(ENTRYDATE), floating(HOURS), floating(AMOUNT), integer(BILLED)},
            {tag(JOBNO), tag(CLIENTCOY)}};
}

TableDefinition matledgTable()
{
    using namespace matledg;
    return {kTable, kFile, true,
            {integer(COYCODE), text(CLICODE, kCliCode), text(CLIENTCOY, kClientCoy), text(CLIJOBNO, kJobNo),
             text(MATCODE, 25),  // width chosen here, as MATERIALS.MATCODE
             date(ENTRYDATE), floating(AMOUNT), integer(MATBILLED)},
            {tag(CLIJOBNO), tag(CLIENTCOY)}};
}

TableDefinition pltledgerTable()
{
    using namespace pltledger;
    return {kTable, kFile, true,
            {integer(COYCODE), text(CLICODE, kCliCode), text(CLIENTCOY, kClientCoy), text(JOBNO, kJobNo),
             date(ENTRYDATE), floating(AMOUNT), integer(BILLED)},
            {tag(CLIENTCOY)}};
}

// Invoice key: invoice number, "-", customer key; 35 wide (width chosen here).
constexpr uint32_t kInvCliCoy = 35;

TableDefinition qminvoiceTable()
{
    using namespace qminvoice;
    return {kTable, kFile, false,
            {integer(COYCODE), text(CLICODE, kCliCode), text(CLIENTCOY, kClientCoy), text(CLIJOBNO, kJobNo),
             text(INVCLICOY, kInvCliCoy), date(INVDATE), floating(AMOUNT)},
            {tag(CLIJOBNO), tag(CLIENTCOY)}};
}

TableDefinition invdetailTable()
{
    using namespace invdetail;
    return {kTable, kFile, false,
            {integer(COYCODE), text(CLIENTCOY, kClientCoy), text(CLIJOBNO, kJobNo), text(INVCLICOY, kInvCliCoy),
             text(DESCR, 60),  // width chosen here
             floating(AMOUNT)},
            {tag(CLIJOBNO), tag(INVCLICOY)}};
}

// Credit and debit notes are reached only by the job deletion, so they go with the job side.
TableDefinition qmnotesTable()
{
    using namespace qmnotes;
    return {kTable, kFile, true,
            {integer(COYCODE), text(CLIENTCOY, kClientCoy), text(CLIJOBNO, kJobNo), date(ENTRYDATE), floating(AMOUNT)},
            {tag(CLIJOBNO)}};
}

TableDefinition writeoffTable()
{
    using namespace writeoff;
    return {kTable, kFile, false,
            {integer(COYCODE), text(CLIENTCOY, kClientCoy), text(CLIJOBNO, kJobNo), date(ENTRYDATE), floating(AMOUNT)},
            {tag(CLIJOBNO), tag(CLIENTCOY)}};
}

TableDefinition debtorsTable()
{
    using namespace debtors;
    return {kTable, kFile, false,
            {integer(COYCODE), text(CLIENTCOY, kClientCoy), text(CLIJOBNO, kJobNo), date(ENTRYDATE), floating(AMOUNT)},
            {tag(CLIJOBNO), tag(CLIENTCOY)}};
}

TableDefinition tranjouTable()
{
    using namespace tranjou;
    return {kTable, kFile, false,
            {integer(COYCODE), text(CLIENTCOY, kClientCoy), text(CLIJOBNO, kJobNo), date(ENTRYDATE), floating(AMOUNT),
             integer(DEPOSITED)},
            {tag(CLIJOBNO), tag(CLIENTCOY)}};
}

// The cash-book tables go with the cash book (QMREG).
TableDefinition qmaccdetTable()
{
    using namespace qmaccdet;
    return {kTable, kFile, true,
            {integer(COYCODE),
             text(ACCCODE, 10),   // width chosen here
             text(ACCDESC, 40)},  // width chosen here
            {tag(COYCODE)}};
}

TableDefinition qmacttrTable()
{
    using namespace qmacttr;
    return {kTable, kFile, true,
            {integer(COYCODE), date(TRANDATE), text(CLIENTCODE, kCliCode), text(CLIJOBNO, kJobNo),
             text(DESCR, 60),  // width chosen here
             floating(AMOUNT)},
            {tag(COYCODE)}};
}

}  // namespace

std::vector<TableDefinition> jobTables()
{
    return {clijobsTable(),   jobtypeTable(),   qminvconTable(),  invnotesTable(), tsledgerTable(),
            matledgTable(),   pltledgerTable(), qminvoiceTable(), invdetailTable(), qmnotesTable(),
            writeoffTable(),  debtorsTable(),   tranjouTable(),   qmaccdetTable(), qmacttrTable()};
}

}  // namespace brevant::data
