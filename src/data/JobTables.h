#pragma once

// The job group of the data folder: the jobs of customers (CLIJOBS), the work types (JOBTYPE),
// the job contact link (QMINVCON), the standard notes (INVNOTES) and the ledgers that hang off
// jobs and customers. This program never adds ledger rows; it reads their billed flags and
// deletes them with a job or a customer, so each ledger is laid out here only as far as that
// needs (its keys and flags), plus a date and an amount where a row has them.
//
// The job side (CLIJOBS, JOBTYPE, QMINVCON, INVNOTES, QMNOTES) is there when the employee
// table TIMCODE is; the ledgers TSLEDGER, MATLEDG and PLTLEDGER are each tested by their own
// file; the cash-book tables QMACCDET and QMACTTR go with the cash book (QMREG), as
// data::FolderSides answers. In CLIJOBS the company column COYCODE is text of 3 characters
// ("1"); in the other tables it is a number.
//
// Keys: job code JOBNO = customer code, "-", sequence (SMITH-7); customer key CLIENTCOY =
// customer code, "-", company (SMITH-1); link code LINKCODE = company, "-0" (1-0); job link
// CLIJOBLINK = job code, "-", link code (SMITH-7-1-0). The bar code CLIJOBS.CLIJOBNO is a
// 13-digit EAN-13 number or empty. In the ledgers, a column CLIJOBNO holds the job code (never
// the bar code): a ledger row belongs to the job whose code it holds, material rows too.
//
// Index tags carry the name of the column they index.

#include "data/TableDefinition.h"

#include <vector>

namespace brevant::data {

std::vector<TableDefinition> jobTables();

namespace clijobs {
inline constexpr const char* kTable = "CLIJOBS";
inline constexpr const char* kFile = "cliJobs.DBF";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* JOBNO = "JOBNO";
inline constexpr const char* CLIJOBLINK = "CLIJOBLINK";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";  // the bar code
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* LINKCODE = "LINKCODE";
inline constexpr const char* DEPTCODE = "DEPTCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* EMPCODE = "EMPCODE";
inline constexpr const char* CONTACT = "CONTACT";
inline constexpr const char* WORKTYPE = "WORKTYPE";
inline constexpr const char* DESC = "DESC";
inline constexpr const char* LOCATION1 = "LOCATION1";
inline constexpr const char* LOCATION2 = "LOCATION2";
inline constexpr const char* LOCATION3 = "LOCATION3";
inline constexpr const char* BUDGET = "BUDGET";  // fixed price
inline constexpr const char* OPEN = "OPEN";
inline constexpr const char* ENABLED = "ENABLED";
inline constexpr const char* TOTALCHARG = "TOTALCHARG";
inline constexpr const char* TOTALWROFF = "TOTALWROFF";
inline constexpr const char* TOTALCOST = "TOTALCOST";
inline constexpr const char* TOTALBILL = "TOTALBILL";
inline constexpr const char* TOTALDEBIT = "TOTALDEBIT";
inline constexpr const char* TOTALCRED = "TOTALCRED";
inline constexpr const char* TOTALGST = "TOTALGST";
inline constexpr const char* CURRDUE = "CURRDUE";
inline constexpr const char* UNCHTIME = "UNCHTIME";
inline constexpr const char* UNCHDISB = "UNCHDISB";
inline constexpr const char* UNCHMAT = "UNCHMAT";
inline constexpr const char* LASTIDATE = "LASTIDATE";
inline constexpr const char* C_TSCHARG = "C_TSCHARG";
inline constexpr const char* C_DISCHARG = "C_DISCHARG";
inline constexpr const char* C_MATCHARG = "C_MATCHARG";
inline constexpr const char* ACTTIMCHA = "ACTTIMCHA";
inline constexpr const char* ACTDISCHA = "ACTDISCHA";
inline constexpr const char* ACTMATCHA = "ACTMATCHA";
inline constexpr const char* YTDDISCOST = "YTDDISCOST";
inline constexpr const char* YTDMATCOST = "YTDMATCOST";
inline constexpr const char* YTDBILLED = "YTDBILLED";
inline constexpr const char* YTDPAID = "YTDPAID";
inline constexpr const char* LYRBILLED = "LYRBILLED";
inline constexpr const char* C_TSCOST = "C_TSCOST";
inline constexpr const char* C_DISCOST = "C_DISCOST";
inline constexpr const char* C_MATCOST = "C_MATCOST";
inline constexpr const char* YTDTSCOST = "YTDTSCOST";
inline constexpr const char* YTDTSCHA = "YTDTSCHA";
inline constexpr const char* YTDMATCH = "YTDMATCH";
inline constexpr const char* YTDDICHA = "YTDDICHA";
inline constexpr const char* WITHHELD = "WITHHELD";
inline constexpr const char* C_WROFF = "C_WROFF";
inline constexpr const char* YTDWROFF = "YTDWROFF";
inline constexpr const char* LYTIMCHA = "LYTIMCHA";
inline constexpr const char* LYTIMCOST = "LYTIMCOST";
inline constexpr const char* LYMATCHA = "LYMATCHA";
inline constexpr const char* LTMATCOST = "LTMATCOST";
inline constexpr const char* LYDISCHA = "LYDISCHA";
inline constexpr const char* LYRWROFF = "LYRWROFF";
inline constexpr const char* LYRPAID = "LYRPAID";
inline constexpr const char* CHARDATE = "CHARDATE";
inline constexpr const char* INVOICED = "INVOICED";
inline constexpr const char* STARTDATE = "STARTDATE";  // planned start
inline constexpr const char* ENDDATE = "ENDDATE";      // planned finish
inline constexpr const char* LYPLTCOST = "LYPLTCOST";
inline constexpr const char* LYPLTCHAR = "LYPLTCHAR";
inline constexpr const char* YTDPLTCOST = "YTDPLTCOST";
inline constexpr const char* YTDPLTCHAR = "YTDPLTCHAR";
inline constexpr const char* PRIORITY = "PRIORITY";  // 0 "Low", 1 "Medium", 2 "High"
inline constexpr const char* BAYNO = "BAYNO";
inline constexpr const char* JOBOPEN = "JOBOPEN";  // 1 open, 0 closed
inline constexpr const char* REGIOID = "REGIOID";
inline constexpr const char* ITEMID = "ITEMID";
inline constexpr const char* REASON = "REASON";  // standard service code
inline constexpr const char* JOBNOTES = "JOBNOTES";
inline constexpr const char* TESTBY = "TESTBY";
inline constexpr const char* CHECKBY = "CHECKBY";

// The money totals that a new job starts with at 0; the other totals keep the table's blank.
inline constexpr const char* kZeroWhenCreated[] = {
    TOTALCHARG, TOTALWROFF, TOTALCOST, TOTALBILL, TOTALDEBIT, TOTALCRED, TOTALGST, CURRDUE, UNCHTIME,
    UNCHDISB,   C_TSCHARG,  C_DISCHARG, ACTTIMCHA, ACTDISCHA, YTDDISCOST, YTDBILLED, YTDPAID, LYRBILLED,
    C_TSCOST,   C_DISCOST,  YTDTSCOST, YTDTSCHA,  WITHHELD,  C_WROFF,  LYTIMCHA, LYTIMCOST, LYDISCHA,
    LYRWROFF,   LYRPAID};
}  // namespace clijobs

namespace jobtype {
inline constexpr const char* kTable = "JOBTYPE";
inline constexpr const char* kFile = "Jobtype.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* TYPECODE = "TYPECODE";  // stored in CLIJOBS.WORKTYPE
inline constexpr const char* TYPEDESC = "TYPEDESC";
}  // namespace jobtype

// At most one row per job, linking it to one contact person of the customer.
namespace qminvcon {
inline constexpr const char* kTable = "QMINVCON";
inline constexpr const char* kFile = "QMInvCon.DBF";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* INVCLIENT = "INVCLIENT";  // job code, "-", customer code
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* INVNUM = "INVNUM";    // job code
inline constexpr const char* CONCODE = "CONCODE";  // CONTACTS.CONTCODE
}  // namespace qminvcon

// Standard notes, one line per row; those of DEPTCODE "JOB" are printed on job sheets.
namespace invnotes {
inline constexpr const char* kTable = "INVNOTES";
inline constexpr const char* kFile = "InvNotes.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* DEPTCODE = "DEPTCODE";
inline constexpr const char* NOTE = "NOTE";
}  // namespace invnotes

// Time-sheet entries.
namespace tsledger {
inline constexpr const char* kTable = "TSLEDGER";
inline constexpr const char* kFile = "Tsledger.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* JOBNO = "JOBNO";
inline constexpr const char* ENTRYDATE = "ENTRYDATE";
inline constexpr const char* HOURS = "HOURS";
inline constexpr const char* AMOUNT = "AMOUNT";
inline constexpr const char* BILLED = "BILLED";  // 0 not yet billed
}  // namespace tsledger

// Material (disbursement) entries; a row belongs to the job whose code is in CLIJOBNO.
namespace matledg {
inline constexpr const char* kTable = "MATLEDG";
inline constexpr const char* kFile = "Matledg.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";  // job code
inline constexpr const char* MATCODE = "MATCODE";
inline constexpr const char* ENTRYDATE = "ENTRYDATE";
inline constexpr const char* AMOUNT = "AMOUNT";
inline constexpr const char* MATBILLED = "MATBILLED";  // 0 not yet billed
}  // namespace matledg

// A third ledger of billable entries.
namespace pltledger {
inline constexpr const char* kTable = "PLTLEDGER";
inline constexpr const char* kFile = "PLTLedger.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* JOBNO = "JOBNO";
inline constexpr const char* ENTRYDATE = "ENTRYDATE";
inline constexpr const char* AMOUNT = "AMOUNT";
inline constexpr const char* BILLED = "BILLED";  // 0 not yet billed
}  // namespace pltledger

namespace qminvoice {
inline constexpr const char* kTable = "QMINVOICE";
inline constexpr const char* kFile = "QMInvoice.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";    // job code
inline constexpr const char* INVCLICOY = "INVCLICOY";  // joins the invoice to its lines
inline constexpr const char* INVDATE = "INVDATE";
inline constexpr const char* AMOUNT = "AMOUNT";
}  // namespace qminvoice

// Invoice lines.
namespace invdetail {
inline constexpr const char* kTable = "INVDETAIL";
inline constexpr const char* kFile = "InvDetail.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";    // job code
inline constexpr const char* INVCLICOY = "INVCLICOY";  // the invoice's INVCLICOY
inline constexpr const char* DESCR = "DESCR";
inline constexpr const char* AMOUNT = "AMOUNT";
}  // namespace invdetail

// Credit and debit notes.
namespace qmnotes {
inline constexpr const char* kTable = "QMNOTES";
inline constexpr const char* kFile = "QMNotes.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";  // job code
inline constexpr const char* ENTRYDATE = "ENTRYDATE";
inline constexpr const char* AMOUNT = "AMOUNT";  // credits below 0
}  // namespace qmnotes

namespace writeoff {
inline constexpr const char* kTable = "WRITEOFF";
inline constexpr const char* kFile = "Writeoff.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";  // job code
inline constexpr const char* ENTRYDATE = "ENTRYDATE";
inline constexpr const char* AMOUNT = "AMOUNT";
}  // namespace writeoff

namespace debtors {
inline constexpr const char* kTable = "DEBTORS";
inline constexpr const char* kFile = "Debtors.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";  // job code
inline constexpr const char* ENTRYDATE = "ENTRYDATE";
inline constexpr const char* AMOUNT = "AMOUNT";
}  // namespace debtors

// Payments.
namespace tranjou {
inline constexpr const char* kTable = "TRANJOU";
inline constexpr const char* kFile = "Tranjou.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLIJOBNO = "CLIJOBNO";  // job code
inline constexpr const char* ENTRYDATE = "ENTRYDATE";
inline constexpr const char* AMOUNT = "AMOUNT";
inline constexpr const char* DEPOSITED = "DEPOSITED";  // 1 banked
}  // namespace tranjou

// Cash-book account details: any row of a company means the company runs a cash book.
namespace qmaccdet {
inline constexpr const char* kTable = "QMACCDET";
inline constexpr const char* kFile = "QMAccDet.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* ACCCODE = "ACCCODE";
inline constexpr const char* ACCDESC = "ACCDESC";
}  // namespace qmaccdet

// Cash-book journal; CLIENTCODE and CLIJOBNO are blanked when the customer is deleted.
namespace qmacttr {
inline constexpr const char* kTable = "QMACTTR";
inline constexpr const char* kFile = "QMActTr.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* TRANDATE = "TRANDATE";
inline constexpr const char* CLIENTCODE = "CLIENTCODE";  // customer code
inline constexpr const char* CLIJOBNO = "CLIJOBNO";      // job code
inline constexpr const char* DESCR = "DESCR";
inline constexpr const char* AMOUNT = "AMOUNT";
}  // namespace qmacttr

}  // namespace brevant::data
