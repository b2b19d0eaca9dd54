#pragma once

// Deleting a customer with everything the job and accounting sides of the data folder hold for
// it: jobs, time, material and plant entries, invoices with their lines, write-offs, debtor
// entries, payments and contacts, after clearing it out of the cash-book journal. A customer
// with unbilled work or banked payments is not deleted.
//
// The writes run table by table in a fixed order, the customer's own rows (CLILEDG, CLIWIP,
// CLIENTS) last, so that an interrupted deletion leaves the customer in place to be deleted
// again. Each table is opened for its step and closed after it, so that the packing afterwards
// finds no handle of this program on it. Rows of the customer in the loyalty tables, the job
// contact links and the bookings are not touched.

#include "core/WriteResult.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::customers {

using DeletionWrite = core::WriteResult<core::NoField>;

inline const QString kDeletionBlocked = QStringLiteral("Cannot delete the customer. They have invoices, or deposited payments.");
inline const QString kNotAllDeleted = QStringLiteral("Could not delete all customer records!");
inline const QString kDeletionNotChecked = QStringLiteral("The customer's invoices and payments could not be read.");

struct CustomerToDelete {
    std::filesystem::path folder;
    int iCoyCode = 0;
    QString cliCode;    // CLICODE
    QString clientCoy;  // CLIENTCOY, the key every ledger files the customer's rows under
    bool bHasJobs = false;  // the job side is there: jobs and job ledgers go too
    bool bHasCash = false;  // the company keeps a cash book: its journal is cleared
};

// The customer has a time, material or plant entry not yet billed (each ledger looked at only
// when its file is there).
bool CheckUnbilledEntries(const CustomerToDelete& customer);
// One of the customer's payments has been banked.
bool CheckDepPayments(const CustomerToDelete& customer);
// The checks that keep a customer from being deleted, in their order: the unbilled entries
// (only with the job side), then the banked payments. Throws the engine's error when a ledger
// cannot be read.
bool deletionBlocked(const CustomerToDelete& customer);
// The same as a refusal (kDeletionBlocked), or the failure to read a ledger; nothing when the
// customer may be deleted.
std::optional<DeletionWrite> checkCustomerDeletion(const CustomerToDelete& customer);

// The deletion itself, stopping at the first failure (kNotAllDeleted with the engine's words);
// what was deleted before stays deleted.
DeletionWrite deleteCustomerRecords(const CustomerToDelete& customer);

// After a completed deletion: packs the job tables and the ledgers that lost rows. A table in
// use elsewhere is left unpacked without a word, as the other programs of the series do: its
// deleted rows stay out of sight until a later pack.
void ClearUpTables(const CustomerToDelete& customer);

// The checks, the deletion and, once it is complete, the packing.
DeletionWrite deleteCustomer(const CustomerToDelete& customer);

}  // namespace brevant::customers
