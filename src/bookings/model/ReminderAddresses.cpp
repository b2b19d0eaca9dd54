#include "bookings/model/ReminderAddresses.h"

#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "data/StaffTables.h"
#include "engine/Table.h"

#include <functional>

namespace brevant::bookings {

namespace {

// Positions the table on the row of its key; false when there is none.
using FindRow = std::function<bool(engine::Table&)>;

bool findStaff(engine::Table& staff, const QString& staffId)
{
    return staff.locate(data::vrstaff::STAFFID, core::textValue(staffId));
}

bool findCustomer(engine::Table& companyContacts, const QString& customerCode)
{
    return companyContacts.locate(data::cliwip::CLICODE, core::textValue(customerCode));
}

bool findCustomer(engine::Table& contacts, int iCoyCode, const QString& customerCode)
{
    data::linkToCompany(contacts, iCoyCode);
    return findCustomer(contacts, customerCode);
}

std::optional<QString> addressOnFile(const std::filesystem::path& folder, const char* tableName, const char* column,
                                     const FindRow& findRow)
{
    const auto table = engine::Table::open(folder, tableName);
    if (!findRow(*table))
        return std::nullopt;
    return core::trimmedText(*table, column);
}

AddressWrite keepAddress(const std::filesystem::path& folder, const char* tableName, const char* column,
                         const FindRow& findRow, const QString& who, const QString& address)
{
    if (const auto refusal = core::emailAddressRefusal(address, QStringLiteral("The address")))
        return AddressWrite::refused(kAddressNotKept, std::nullopt, *refusal);
    try {
        const auto table = engine::Table::open(folder, tableName);
        if (!findRow(*table))
            return AddressWrite::refused(kAddressNotKept, std::nullopt,
                                         QStringLiteral("%1 is no longer on file.").arg(who));
        const std::string value = address.trimmed().toStdString();
        const QString columnName = QString::fromLatin1(tableName) + QLatin1Char('.') + QLatin1String(column);
        if (const auto unstorable = table->codePage().unstorable(value); !unstorable.empty())
            return AddressWrite::refused(kAddressNotKept, std::nullopt,
                                         QStringLiteral("%1 cannot store its characters %2.")
                                             .arg(columnName, QString::fromStdString(unstorable)));
        if (const size_t width = table->field(column).length; table->codePage().fromUtf8(value).size() > width)
            return AddressWrite::refused(
                kAddressNotKept, std::nullopt,
                QStringLiteral("It is longer than the %1 characters that %2 holds.").arg(width).arg(columnName));
        table->edit();
        table->postChange([&] { table->setValue(column, engine::Value(value)); });
        return AddressWrite::written(table->recno());
    } catch (const engine::EngineError& e) {
        return AddressWrite::failed(e, kAddressNotKept);
    }
}

}  // namespace

std::optional<QString> staffAddress(const std::filesystem::path& folder, const QString& staffId)
{
    return addressOnFile(folder, data::vrstaff::kTable, data::vrstaff::EMAIL,
                         [&](engine::Table& staff) { return findStaff(staff, staffId); });
}

std::optional<QString> customerAddress(const std::filesystem::path& folder, int iCoyCode, const QString& customerCode)
{
    return addressOnFile(folder, data::cliwip::kTable, data::cliwip::EMAILID,
                         [&](engine::Table& contacts) { return findCustomer(contacts, iCoyCode, customerCode); });
}

std::optional<QString> customerAddress(engine::Table& companyContacts, const QString& customerCode)
{
    if (!findCustomer(companyContacts, customerCode))
        return std::nullopt;
    return core::trimmedText(companyContacts, data::cliwip::EMAILID);
}

AddressWrite keepStaffAddress(const std::filesystem::path& folder, const QString& staffId, const QString& address)
{
    return keepAddress(
        folder, data::vrstaff::kTable, data::vrstaff::EMAIL,
        [&](engine::Table& staff) { return findStaff(staff, staffId); },
        QStringLiteral("The staff member %1").arg(staffId), address);
}

AddressWrite keepCustomerAddress(const std::filesystem::path& folder, int iCoyCode, const QString& customerCode,
                                 const QString& address)
{
    return keepAddress(
        folder, data::cliwip::kTable, data::cliwip::EMAILID,
        [&](engine::Table& contacts) { return findCustomer(contacts, iCoyCode, customerCode); },
        QStringLiteral("The customer %1").arg(customerCode), address);
}

}  // namespace brevant::bookings
