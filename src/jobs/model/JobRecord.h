#pragma once

// A job's row in CLIJOBS as the job screen reads and writes it, and the customer's last job
// sequence (CLIENTS.LASTJOBNO) that a new job advances.
//
// Writing sets the job's columns in one edit, in a fixed order; a new job also starts its money
// totals at 0. The columns the job screen does not show are never touched.

#include "jobs/model/JobEntry.h"

#include <functional>
#include <string>

namespace brevant::engine {
class Table;
}

namespace brevant::jobs {

// The job card of the current row of `cliJobs`. `fixedPrices`: whether the company uses them
// (the price is then read, formatted "0.00"; otherwise the entry holds none).
JobEntry jobEntryOf(const engine::Table& cliJobs, bool fixedPrices);

enum class JobWrite {
    Written,
    Taken,   // `stillFree` found the code or bar code taken meanwhile
    Failed,  // a fixed price that is not a number, a write the table refused
};

// Writes the job: a new row when `adding`, else the current row of `cliJobs`. `cliCode` is the
// customer's code. A new job is added only when `stillFree`, asked under the table's append
// lock, says that its code and bar code are still free, so that two workstations never add the
// same one. Anything not written is cancelled; a failure is told through `failure`.
JobWrite writeJob(engine::Table& cliJobs, const JobEntry& entry, const QString& cliCode, int iCoyCode, bool adding,
                  std::string* failure = nullptr, const std::function<bool()>& stillFree = {});

// Stores `sequence` as the customer's last job sequence; false, quietly, when the write failed.
bool setLastJobNo(engine::Table& clients, const QString& clientCoy, const QString& sequence);

// The delivery address a new job proposes: the customer's physical address when its first line
// is filled in, else its postal address; three empty lines without a contact row.
struct DeliveryAddress {
    QString line1, line2, line3;
};
DeliveryAddress deliveryAddressOf(engine::Table& cliwip, const QString& clientCoy);

}  // namespace brevant::jobs
