#include "customers/model/CustomerSave.h"

namespace brevant::customers {

namespace {

std::optional<int> companyOf(DuplicateScope scope, int iCoyCode)
{
    return scope == DuplicateScope::Company ? std::optional(iCoyCode) : std::nullopt;
}

}  // namespace

std::optional<CustomerRefusal> checkCustomerEntry(engine::SqlDatabase& database, const CustomerEntry& entry,
                                                  bool adding, int iCoyCode, DuplicateScope scope)
{
    // A code of blanks alone would store a customer nobody can find by code.
    if (entry.code.trimmed().isEmpty())
        return CustomerRefusal{QStringLiteral("Client code required!"), false, CustomerField::Code};
    if (entry.lastName.trimmed().isEmpty())
        return CustomerRefusal{QStringLiteral("Please enter a company or last name."), true, CustomerField::LastName};
    if (adding && CheckClientDup(database, entry.code.trimmed(), companyOf(scope, iCoyCode)))
        return CustomerRefusal{QStringLiteral("Duplicate Client Code!"), true, CustomerField::Code};
    return std::nullopt;
}

CodeStatus codeStatusWhileTyping(engine::SqlDatabase& database, const QString& typed, int iCoyCode, DuplicateScope scope)
{
    if (CheckClientDup(database, typed, companyOf(scope, iCoyCode)))
        return {QStringLiteral("Duplicate - not acceptable."), std::nullopt};
    if (typed.trimmed().isEmpty())
        return {QStringLiteral("Cannot be blank"), false};
    return {QStringLiteral("Unique code - okay"), true};
}

}  // namespace brevant::customers
