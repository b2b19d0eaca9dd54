#pragma once

// "Save" of the customer editors: the checks in their order with the field each refusal puts
// the focus on, the code box's status while typing, and the save itself (CLIENTS, then CLIWIP
// and, when adding, the ledger row), each table opened for the save and closed after it.

#include "customers/model/CustomerRecord.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::customers {

// Where duplicate codes are looked for: among the company's customers (the customer screen's
// editor) or among every company's (the new-customer screen).
enum class DuplicateScope { Company, EveryCompany };

inline const QString kClientCodeRequired = QStringLiteral("Client code required!");
inline const QString kLastNameRequired = QStringLiteral("Please enter a company or last name.");
inline const QString kDuplicateClientCode = QStringLiteral("Duplicate Client Code!");
// The e-mail box as its caption names it.
inline const QString kEmailField = QStringLiteral("E-Mail");

// The checks of "Save", in order: a code, a last name, when adding a code no customer has, and
// an e-mail address that is one (or none). Nothing when the entry may be written.
std::optional<CustomerWrite> checkCustomerEntry(engine::SqlDatabase& database, const CustomerEntry& entry,
                                                bool adding, int iCoyCode, DuplicateScope scope);

struct CustomerSaving {
    int iCoyCode = 0;
    bool adding = false;
    DuplicateScope duplicates = DuplicateScope::Company;
    QDate today;  // the opening date of a new customer
};

// The checks of "Save", then the customer's rows in their order; the record of its CLIENTS row
// when written.
CustomerWrite saveCustomer(const std::filesystem::path& folder, const CustomerEntry& entry, const CustomerSaving& saving);

// What the status label under the code box says while a code is typed, and whether "Save" is
// to be enabled (true), disabled (false) or left as it is (nothing). The code is looked up
// exactly as typed.
struct CodeStatus {
    QString text;
    std::optional<bool> saveEnabled;
};
CodeStatus codeStatusWhileTyping(engine::SqlDatabase& database, const QString& typed, int iCoyCode, DuplicateScope scope);

}  // namespace brevant::customers
