#pragma once

// Deleting a job's ledger rows: its time-sheet entries, material entries, write-offs, invoices,
// invoice lines, credit and debit notes, debtor entries and payments. A ledger row belongs to
// the job whose code it holds (in TSLEDGER's JOBNO, in the other ledgers' CLIJOBNO, material
// rows included); a job is never reached through its bar code. The time and material ledgers
// are parts of the folder of their own: where one's file is missing, the job has no rows there.
// The job contact link is not touched.
//
// Each ledger is opened for its step and closed after it, so that the packing afterwards finds
// no handle of this program on it.

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace brevant::jobs {

// The job has a time entry not yet billed, or else a material entry not yet billed.
bool CheckUnbilledEntries(const std::filesystem::path& folder, const QString& jobCode);

// Deletes the job's rows from the eight ledgers, in their order; the engine's error of a ledger
// that cannot be read or written is passed on, and the ledgers done before stay done.
void deleteJobLedgerRows(const std::filesystem::path& folder, const QString& jobCode);

// Packs the eight ledgers; answers those that were in use elsewhere and kept their deleted rows.
std::vector<std::string> ClearUpTables(const std::filesystem::path& folder);

}  // namespace brevant::jobs
