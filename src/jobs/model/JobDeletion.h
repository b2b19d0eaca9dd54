#pragma once

// Deleting a job with its ledger rows: its time-sheet entries, material entries, write-offs,
// invoices, invoice lines, credit and debit notes, debtor entries and payments, then the job's
// own row, then packing the ledgers. A ledger row belongs to the job whose code it holds (in
// TSLEDGER's JOBNO, in the other ledgers' CLIJOBNO, material rows included); a job is never
// reached through its bar code. The time and material ledgers are parts of the folder of their
// own: where one's file is missing, the job has no rows there. The job contact link is not
// touched. No question is asked.
//
// Each ledger is opened for its step and closed after it, so that the packing afterwards finds
// no handle of this program on it.

#include "jobs/model/JobEntry.h"

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace brevant::engine {
class Table;
}

namespace brevant::jobs {

inline const QString kUnbilledEntries = QStringLiteral("Cannot delete job.  There are unbilled ledger entries!");
inline const QString kNothingToDelete = QStringLiteral("Nothing to delete.");
inline const QString kTablesInUse = QStringLiteral("Some tables were in use and could not be cleared.");

// Deletes the job that `jobs` (the job cursor) stands on, which then moves on to the next job
// or the one before. Refused with nothing changed: a time entry not yet billed, or else a material
// entry (checked first, whatever the cursor stands on); no job. Failed with the engine's words
// when a ledger or the job cannot be read or written: the ledgers done before stay done. Refused
// with kTablesInUse once the job and its rows are deleted, when another program held a ledger
// open: its deleted rows stay out of sight until a later pack.
JobStep deleteJob(const std::filesystem::path& folder, engine::Table& jobs);

// The steps of the deletion. The job has a time entry not yet billed, or else a material entry
// not yet billed.
bool CheckUnbilledEntries(const std::filesystem::path& folder, const QString& jobCode);

// Deletes the job's rows from the eight ledgers, in their order; the engine's error of a ledger
// that cannot be read or written is passed on, and the ledgers done before stay done.
void deleteJobLedgerRows(const std::filesystem::path& folder, const QString& jobCode);

// Packs the eight ledgers; answers those that were in use elsewhere and kept their deleted rows.
std::vector<std::string> ClearUpTables(const std::filesystem::path& folder);

}  // namespace brevant::jobs
