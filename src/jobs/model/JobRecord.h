#pragma once

// A job's row in CLIJOBS as the job screen reads and writes it, and the customer's last job
// sequence (CLIENTS.LASTJOBNO) that a new job advances: the card "New" proposes, the row "Save "
// writes, each write answering the one result (the engine's words with its failures).
//
// Writing sets the job's columns in one edit, in a fixed order; a new job also starts its money
// totals at 0. The columns the job screen does not show are never touched.

#include "data/ListedRecord.h"
#include "jobs/model/JobEntry.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace brevant::engine {
class Table;
}

namespace brevant::jobs {

// The job card of the current row of `cliJobs`. `fixedPrices`: whether the company uses them
// (the price is then read, formatted "0.00"; otherwise the entry holds none).
JobEntry jobEntryOf(const engine::Table& cliJobs, bool fixedPrices);

// Why "New" starts no job for the customer, in order: the company has no customer, the customer
// is closed, its row is gone from `clients` (CLIENTS); refused with nothing written (the beeps
// are the screen's), or failed with the engine's words. Nothing when a job may be started.
std::optional<JobWrite> checkNewJob(engine::Table& clients, const JobCustomer& customer);

// What "New" proposes: the new job's sequence, the one after the customer's LASTJOBNO as read
// afresh, and its card: the code (the customer's code, "-", the sequence), planned from `today`
// for 30 days, the delivery address of the customer's contact row in `cliwip` (CLIWIP). Throws
// the engine's error when a table cannot be read.
struct NewJob {
    QString sequence;
    JobEntry entry;
};
NewJob newJob(engine::Table& clients, engine::Table& cliwip, const JobCustomer& customer, const QDate& today);

inline const QString kJobChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this job since it was shown.");

// The job the job cursor stands on, as it was read: its record, its customer key and its code;
// nothing without a current row.
std::optional<data::ListedRecord> shownJob(const engine::Table& cliJobs);

// "Save " of a new job: the checks of the entry (checkJobEntry), the row added (writeJob, its
// code and bar code checked again under the append lock), then the customer's LASTJOBNO set to
// `sequence`. CLIJOBS and CLIENTS are opened for the write and closed after it; the job's record
// is answered.
JobWrite addJob(const std::filesystem::path& folder, const JobEntry& entry, const JobCustomer& customer,
                const QString& sequence);
// "Save " of an edited job: the checks of the entry, then the shown job's row written again;
// refused when the job is no longer as shown.
JobWrite changeJob(const std::filesystem::path& folder, const JobEntry& entry, const JobCustomer& customer,
                   const std::optional<data::ListedRecord>& shown);

// Writes the row of an entry: a new row when `adding`, else the current row of `cliJobs`.
// `cliCode` is the customer's code. A new job is added only when `stillFree`, asked under the
// table's append lock, says that its code and bar code are still free, so that two
// workstations never add the same one: otherwise refused as a duplicate. A fixed price that is
// no number is refused; a write the table refuses fails with the engine's words under the save
// failure. Anything not written is cancelled; the record written is answered.
JobWrite writeJob(engine::Table& cliJobs, const JobEntry& entry, const QString& cliCode, int iCoyCode, bool adding,
                  const std::function<bool()>& stillFree = {});

// Stores `sequence` as the customer's last job sequence (CLIENTS, opened for the write);
// refused without a word when the customer has no row, failed with the engine's words when the
// write fails (cancelled).
JobStep setLastJobNo(const std::filesystem::path& folder, const QString& clientCoy, const QString& sequence);

// The delivery address a new job proposes: the customer's physical address when its first line
// is filled in, else its postal address; three empty lines without a contact row.
struct DeliveryAddress {
    QString line1, line2, line3;
};
DeliveryAddress deliveryAddressOf(engine::Table& cliwip, const QString& clientCoy);

}  // namespace brevant::jobs
