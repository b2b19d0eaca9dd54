#pragma once

// A company's customers looked up by their code, for the screens that name or ring them.

#include "engine/SqlDatabase.h"

#include <QString>
#include <map>
#include <optional>
#include <set>

namespace brevant::customers {

// The FULLNAME of the customer whose CLICODE is exactly `code`; none when there is none.
std::optional<QString> findCustomerName(engine::SqlDatabase& database, int iCoyCode, const QString& code);

// The PHONENUM of each customer's contact row (the first, should there be more), by CLICODE,
// in one statement; a customer without a contact row is left out.
std::map<QString, QString> customerPhones(engine::SqlDatabase& database, int iCoyCode, const std::set<QString>& codes);

}  // namespace brevant::customers
