#pragma once

// The customer group of the data folder: a customer is one row in each of CLIENTS (name and
// status), CLIWIP (address, phones, e-mail, notes) and CLILEDG (its ledger row), joined one to
// one by the customer key CLIENTCOY (code, "-", company number: SMITH-1). Around them: the
// contact persons (CONTACTS), the loyalty side (QMLOYALTY, the card types VRLOYALTY and the
// stock-group discounts QMCUSTDISC) and the cash book QMREG, whose file tells whether the
// cash-book side is there.
//
// In CLIENTS, CLIWIP and CLILEDG the company column COYCODE is text of 3 characters holding
// the company number in decimal ("1"); in the other tables it is a number.
//
// Each table's namespace names the table, its file and its columns; index tags carry the name
// of the column they index (clients::COYCODE is also the tag COYCODE).

#include "data/TableDefinition.h"

#include <vector>

namespace brevant::data {

std::vector<TableDefinition> customerTables();

namespace clients {
inline constexpr const char* kTable = "CLIENTS";
inline constexpr const char* kFile = "Clients.DBF";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* PAYREF = "PAYREF";
inline constexpr const char* FNAME = "FNAME";
inline constexpr const char* INITIALS = "INITIALS";
inline constexpr const char* LNAME = "LNAME";
inline constexpr const char* FULLNAME = "FULLNAME";
inline constexpr const char* OPENDATE = "OPENDATE";
inline constexpr const char* CLOSEDATE = "CLOSEDATE";
inline constexpr const char* RESPEMP = "RESPEMP";
inline constexpr const char* CANBILL = "CANBILL";  // 1 open, 0 closed
inline constexpr const char* OPEN = "OPEN";        // 1 on every save; not the open/closed flag
inline constexpr const char* LASTJOBNO = "LASTJOBNO";
inline constexpr const char* PHOTOLOC = "PHOTOLOC";
}  // namespace clients

namespace cliwip {
inline constexpr const char* kTable = "CLIWIP";
inline constexpr const char* kFile = "Cliwip.DBF";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* TYPECODE = "TYPECODE";
inline constexpr const char* DESCR = "DESCR";  // the customer's "Mobile"
inline constexpr const char* ADDRESS1 = "ADDRESS1";
inline constexpr const char* ADDRESS2 = "ADDRESS2";
inline constexpr const char* ADDRESS3 = "ADDRESS3";
inline constexpr const char* PHONENUM = "PHONENUM";
inline constexpr const char* FAXNUM = "FAXNUM";  // the customer's "Alt. phone"
inline constexpr const char* EMAILID = "EMAILID";
inline constexpr const char* POSTADDR1 = "POSTADDR1";
inline constexpr const char* POSTADDR2 = "POSTADDR2";
inline constexpr const char* POSTADDR3 = "POSTADDR3";
inline constexpr const char* POSTZONE = "POSTZONE";
inline constexpr const char* BUDGET = "BUDGET";
inline constexpr const char* BUDGAMT = "BUDGAMT";
inline constexpr const char* NOTES = "NOTES";
}  // namespace cliwip

namespace cliledg {
inline constexpr const char* kTable = "CLILEDG";
inline constexpr const char* kFile = "Cliledg.DBF";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* BALANCE = "BALANCE";  // stands for the accounting side's own columns
}  // namespace cliledg

namespace contacts {
inline constexpr const char* kTable = "CONTACTS";
inline constexpr const char* kFile = "Contacts.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CONTCODE = "CONTCODE";
inline constexpr const char* FIRSTNAME = "FIRSTNAME";
inline constexpr const char* INITIALS = "INITIALS";
inline constexpr const char* LASTNAME = "LASTNAME";
inline constexpr const char* BIRTHDAY = "BIRTHDAY";  // the contact's reminder date
inline constexpr const char* PREFERENCE = "PREFERENCE";
inline constexpr const char* POSITION = "POSITION";  // the contact's role
inline constexpr const char* HOMEADDR1 = "HOMEADDR1";
inline constexpr const char* HOMEADDR2 = "HOMEADDR2";
inline constexpr const char* HOMEADDR3 = "HOMEADDR3";
inline constexpr const char* POSTADDR1 = "POSTADDR1";
inline constexpr const char* POSTADDR2 = "POSTADDR2";
inline constexpr const char* POSTADDR3 = "POSTADDR3";
inline constexpr const char* POSTZONE = "POSTZONE";
inline constexpr const char* EMAIL = "EMAIL";
inline constexpr const char* DDI = "DDI";  // direct-dial phone
inline constexpr const char* MOBILE = "MOBILE";
inline constexpr const char* CATCODE = "CATCODE";
inline constexpr const char* PURPOSE = "PURPOSE";
inline constexpr const char* STAGE = "STAGE";
inline constexpr const char* SPAMOK = "SPAMOK";
inline constexpr const char* SELLADDR = "SELLADDR";
inline constexpr const char* NOTES = "NOTES";
}  // namespace contacts

// A customer's regular-customer arrangement: discount, customer type and loyalty card.
namespace qmloyalty {
inline constexpr const char* kTable = "QMLOYALTY";
inline constexpr const char* kFile = "QMLoyalty.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* LINKCODE = "LINKCODE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* DISCOUNT = "DISCOUNT";
inline constexpr const char* STARTDATE = "STARTDATE";
inline constexpr const char* STOPDATE = "STOPDATE";
inline constexpr const char* LOYACTIVE = "LOYACTIVE";  // 1 an active card, 0 none
inline constexpr const char* CARDNUM = "CARDNUM";      // 0 when there is no card
inline constexpr const char* EXPDATE = "EXPDATE";
inline constexpr const char* HOLDNAME = "HOLDNAME";  // the card type's LOYALTYPE
inline constexpr const char* POINTS = "POINTS";
inline constexpr const char* CUSTTYPE = "CUSTTYPE";  // "CASH" or "INV"
}  // namespace qmloyalty

// The company's loyalty card types; kept by the other programs, only read here.
namespace vrloyalty {
inline constexpr const char* kTable = "VRLOYALTY";
inline constexpr const char* kFile = "VRLoyalty.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* LOYALTYPE = "LOYALTYPE";
inline constexpr const char* LOYALMIN = "LOYALMIN";    // minimum points for redemption
inline constexpr const char* DOLLARVAL = "DOLLARVAL";  // money value of one point
inline constexpr const char* CARDFIRST = "CARDFIRST";  // 0: the type has no card number range
inline constexpr const char* CARDLAST = "CARDLAST";    // 0: the range has no upper end
}  // namespace vrloyalty

// A customer's discounts per stock group; many rows per customer.
namespace qmcustdisc {
inline constexpr const char* kTable = "QMCUSTDISC";
inline constexpr const char* kFile = "QMCustDisc.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* CLIENTCOY = "CLIENTCOY";
inline constexpr const char* STKLINE = "STKLINE";
inline constexpr const char* STKGRP = "STKGRP";
inline constexpr const char* DISCOUNT = "DISCOUNT";  // per cent
}  // namespace qmcustdisc

// The cash book. Only the presence of its file matters here (it marks the cash-book side of
// the folder); the columns are a plain register of takings.
namespace qmreg {
inline constexpr const char* kTable = "QMREG";
inline constexpr const char* kFile = "QMReg.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* REGDATE = "REGDATE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* DESCR = "DESCR";
inline constexpr const char* AMOUNT = "AMOUNT";
}  // namespace qmreg

}  // namespace brevant::data
