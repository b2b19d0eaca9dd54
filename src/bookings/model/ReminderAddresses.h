#pragma once

// Where the reminder e-mails go: the staff member's address on file (VRSTAFF.EMAIL) and the
// customer's (CLIWIP.EMAILID), and an address typed on the e-mail screen for one who had none,
// kept with them once the reminder has gone. Only an address of the form name@domain is kept,
// and only one the column holds whole: nothing is ever cut short into a wrong address.

#include "core/WriteResult.h"
#include "engine/Table.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::bookings {

using AddressWrite = core::WriteResult<core::NoField>;

inline const QString kAddressNotKept = QStringLiteral("The message was sent, but the address was not kept.");

// The address on file ("" for none) of the staff member whose STAFFID is `staffId`; nothing when
// there is no such row. Throws the engine's error.
std::optional<QString> staffAddress(const std::filesystem::path& folder, const QString& staffId);
// The same for the company's customer `customerCode`, from its contact row.
std::optional<QString> customerAddress(const std::filesystem::path& folder, int iCoyCode, const QString& customerCode);
// The same from the contact rows a caller that looks up many keeps open, linked to the company.
std::optional<QString> customerAddress(engine::Table& companyContacts, const QString& customerCode);

// Writes the address into the row of the staff member whose STAFFID is `staffId`; refused when
// there is no such row.
AddressWrite keepStaffAddress(const std::filesystem::path& folder, const QString& staffId, const QString& address);
// Writes the address into the contact row of the company's customer `customerCode`; refused
// when there is no such row.
AddressWrite keepCustomerAddress(const std::filesystem::path& folder, int iCoyCode, const QString& customerCode,
                                 const QString& address);

}  // namespace brevant::bookings
