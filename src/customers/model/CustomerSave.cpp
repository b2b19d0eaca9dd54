#include "customers/model/CustomerSave.h"

#include "core/ValueChecks.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"

namespace brevant::customers {

namespace {

std::optional<int> companyOf(DuplicateScope scope, int iCoyCode)
{
    return scope == DuplicateScope::Company ? std::optional(iCoyCode) : std::nullopt;
}

}  // namespace

std::optional<CustomerWrite> checkCustomerEntry(engine::SqlDatabase& database, const CustomerEntry& entry,
                                                bool adding, int iCoyCode, DuplicateScope scope)
{
    // A code of blanks alone would store a customer nobody can find by code.
    if (entry.code.trimmed().isEmpty())
        return CustomerWrite::refused(kClientCodeRequired, CustomerField::Code);
    if (entry.lastName.trimmed().isEmpty())
        return CustomerWrite::refused(kLastNameRequired, CustomerField::LastName);
    if (adding && CheckClientDup(database, entry.code.trimmed(), companyOf(scope, iCoyCode)))
        return CustomerWrite::refused(kDuplicateClientCode, CustomerField::Code);
    if (const auto refusal = core::emailAddressRefusal(entry.email, kEmailField))
        return CustomerWrite::refused(*refusal, CustomerField::Email);
    return std::nullopt;
}

CustomerWrite saveCustomer(const std::filesystem::path& folder, const CustomerEntry& entry, const CustomerSaving& saving)
{
    try {
        // All three are opened before anything is read or written: a table that cannot be
        // opened stops the save with nothing written, in the words of the table's opening.
        auto clients = engine::Table::open(folder, data::clients::kTable);
        auto cliwip = engine::Table::open(folder, data::cliwip::kTable);
        auto cliledg = engine::Table::open(folder, data::cliledg::kTable);
        engine::SqlDatabase readers(folder);
        if (auto refusal = checkCustomerEntry(readers, entry, saving.adding, saving.iCoyCode, saving.duplicates))
            return *refusal;
        const CustomerWrite header = UpDateClientHeader(*clients, entry, saving.iCoyCode, saving.adding, saving.today);
        if (!header)
            return header;
        const CustomerWrite details = UpDateClientWIP(*cliwip, *cliledg, entry, saving.iCoyCode, saving.adding);
        return details ? header : details;
    } catch (const engine::EngineError& e) {
        return CustomerWrite::failed(e);
    }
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
