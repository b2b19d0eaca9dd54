#pragma once

// A customer's rows as the customer screens write them: CLIENTS (name, status, numbering
// facts), CLIWIP (address, phones, e-mail, notes) and, when the customer is created, its
// CLILEDG row; and the automatic customer numbers of the company's control row.
//
// Creating writes CLIENTS, then CLIWIP only when CLIENTS was written, then CLILEDG only when
// CLIWIP was written; a failed CLILEDG row is abandoned and the customer counts as created.
// Each write is tried once; a failed one is cancelled and answered with the engine's error, and
// rows already written stay written.

#include "core/WriteResult.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace brevant::customers {

// The fields of the customer editors that a refusal puts the focus on.
enum class CustomerField { Code, LastName, Email };
using CustomerWrite = core::WriteResult<CustomerField>;

inline const QString kNumberNotTaken =
    QStringLiteral("Could not update company control's last client code! Cancel and try again.");

// What the customer editor holds.
struct CustomerEntry {
    QString code;  // as the code box leaves it: trimmed, a to z raised
    QString firstName;
    QString initials;
    QString lastName;
    QString lastJobNo = QStringLiteral("0");
    bool open = true;  // CANBILL; a new customer is open

    QString mobile;    // DESCR
    QString address1, address2, address3;
    QString phone;     // PHONENUM
    QString altPhone;  // FAXNUM
    QString email;     // EMAILID
    QString postal1, postal2, postal3;
    QString postCode;  // POSTZONE
    QString notes;     // line breaks kept
};

// FULLNAME: the three name boxes as typed, one blank between each, so that empty initials leave
// two blanks between first and last name.
QString fullNameOf(const QString& firstName, const QString& initials, const QString& lastName);

// True when a customer has exactly this code, as given (blanks count): among the
// company's customers, or among every company's when `iCoyCode` is empty (the new-customer
// screen of the bookings and job screens).
bool CheckClientDup(engine::SqlDatabase& database, const QString& code, std::optional<int> iCoyCode);

// Goes to the customer's row whose CLIENTCOY is exactly `key` (CLIENTS, CLIWIP or any table
// keyed so; by its tag when the table has one); false when there is none. SMITH-1 does not find
// SMITH-12.
bool findCustomer(engine::Table& table, const QString& key);
// Goes to the company's customer whose CLICODE is exactly `code` as typed (CLIENTS by its key);
// false when there is none.
bool findCustomerByCode(engine::Table& clients, int iCoyCode, const QString& code);

// Writes the CLIENTS row: a new one when `adding`, else the customer's own, found by its key
// (code, key, company, opening date and PAYREF are then left as they are); refused when that
// customer is no longer there.
CustomerWrite UpDateClientHeader(engine::Table& clients, const CustomerEntry& entry, int iCoyCode, bool adding,
                                 const QDate& today);

// Writes the CLIWIP row: a new one when `adding`, else the customer's own, found by its key; a
// customer without one gets one with its keys. When adding, also creates the CLILEDG row (its
// failure is ignored). Written when the CLIWIP row was.
CustomerWrite UpDateClientWIP(engine::Table& cliwip, engine::Table& cliledg, const CustomerEntry& entry, int iCoyCode,
                              bool adding);

// The control row that numbers the customers: the company's own (the customer screen's editor),
// or the first record in stored order, which is the current company's (the new-customer screen).
enum class NumberingRow { OfTheCompany, FirstRecord };
// Puts `control` on that row; false when there is none.
bool goToNumberingRow(engine::Table& control, NumberingRow row, int iCoyCode);

// True when the control row (current in `control`) numbers customer codes automatically.
bool numbersCustomersAutomatically(const engine::Table& control);

// Takes the next automatic customer number from the control row: SCHEDTABNO + 1, written back at
// once under the row's lock, so that two workstations opening the add screen together never
// take the same number; `number` is the number taken. Failed with kNumberNotTaken and the
// engine's words when the row cannot be read or written.
CustomerWrite UpdateClientCode(const std::filesystem::path& folder, NumberingRow row, int iCoyCode, int& number);

}  // namespace brevant::customers
