#pragma once

// "Save" of the customer editors: the checks in order, the code box's status while typing, and
// the writes (CLIENTS, then CLIWIP and, when adding, the ledger row).

#include "customers/model/CustomerRecord.h"

#include <QString>
#include <optional>

namespace brevant::customers {

// Where duplicate codes are looked for: among the company's customers (the customer screen's
// editor) or among every company's (the new-customer screen).
enum class DuplicateScope { Company, EveryCompany };

enum class CustomerField { Code, LastName };

struct CustomerRefusal {
    QString message;
    bool beep = false;
    CustomerField focus = CustomerField::Code;
};

// The checks of "Save", in order: a code, a last name, and when adding a code no customer has.
std::optional<CustomerRefusal> checkCustomerEntry(engine::SqlDatabase& database, const CustomerEntry& entry,
                                                  bool adding, int iCoyCode, DuplicateScope scope);

// What the status label under the code box says while a code is typed, and whether "Save" is
// to be enabled (true), disabled (false) or left as it is (nothing). The code is looked up
// exactly as typed.
struct CodeStatus {
    QString text;
    std::optional<bool> saveEnabled;
};
CodeStatus codeStatusWhileTyping(engine::SqlDatabase& database, const QString& typed, int iCoyCode, DuplicateScope scope);

}  // namespace brevant::customers
