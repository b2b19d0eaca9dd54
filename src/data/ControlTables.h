#pragma once

// The control table: one record per company of the data folder, holding its name, its e-mail
// sender address and the switches of every module of the series. The program reads a few
// columns and writes only SCHEDTABNO; the others belong to other modules and stay intact.

#include "data/TableDefinition.h"

#include <vector>

namespace brevant::data {

namespace qmcntrl {
inline constexpr const char* kTable = "QMCNTRL";
inline constexpr const char* kFile = "QMCntrl.DBF";
inline constexpr const char* BUSCODE = "BUSCODE";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* BUSNAME = "BUSNAME";
inline constexpr const char* COYDESC = "COYDESC";
inline constexpr const char* ADDRESS1 = "ADDRESS1";
inline constexpr const char* ADDRESS2 = "ADDRESS2";
inline constexpr const char* ADDRESS3 = "ADDRESS3";
inline constexpr const char* PHONENO = "PHONENO";
inline constexpr const char* FAXNO = "FAXNO";
inline constexpr const char* SIGNAME = "SIGNAME";
inline constexpr const char* GSTENABLED = "GSTENABLED";
inline constexpr const char* GSTPERCENT = "GSTPERCENT";
inline constexpr const char* GSTNUMBER = "GSTNUMBER";
inline constexpr const char* GSTTYPE = "GSTTYPE";
inline constexpr const char* GSTEXCL = "GSTEXCL";
inline constexpr const char* GSTPERIOD = "GSTPERIOD";
inline constexpr const char* INPUTTAX = "INPUTTAX";
inline constexpr const char* PAYMENT = "PAYMENT";
inline constexpr const char* INVOICE = "INVOICE";
inline constexpr const char* PAYDUEDAY = "PAYDUEDAY";
inline constexpr const char* RECAUTO = "RECAUTO";
inline constexpr const char* LINKDEPTS = "LINKDEPTS";
inline constexpr const char* CLIENTAUTO = "CLIENTAUTO";
inline constexpr const char* SCHEDULER = "SCHEDULER";
inline constexpr const char* LSTTRANNO = "LSTTRANNO";
inline constexpr const char* LASTINV = "LASTINV";
inline constexpr const char* SPLITNO = "SPLITNO";
inline constexpr const char* MINCLIENTB = "MINCLIENTB";
inline constexpr const char* SCHEDTABNO = "SCHEDTABNO";
inline constexpr const char* MINBUDGET = "MINBUDGET";
inline constexpr const char* MAXBUDGET = "MAXBUDGET";
inline constexpr const char* WARNLEVEL = "WARNLEVEL";
inline constexpr const char* BUDGETON = "BUDGETON";
inline constexpr const char* WARNON = "WARNON";
inline constexpr const char* USETABLE1 = "USETABLE1";
inline constexpr const char* NOMINUTES = "NOMINUTES";
inline constexpr const char* USEDITBL1 = "USEDITBL1";
inline constexpr const char* USEDITBL2 = "USEDITBL2";
inline constexpr const char* USEMAT1 = "USEMAT1";
inline constexpr const char* USEMAT2 = "USEMAT2";
inline constexpr const char* USETABLE2 = "USETABLE2";
inline constexpr const char* COUNTRY = "COUNTRY";
}  // namespace qmcntrl

std::vector<TableDefinition> controlTables();

}  // namespace brevant::data
