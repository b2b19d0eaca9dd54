#pragma once

// What the data folder holds around a customer, as the customer screen decides it: the job
// side, the loyalty side and the cash book with account details for the company (the sides as
// data::FolderSides finds them), and whether a customer has time, material or plant ledger
// entries, which keep the screen's deletion button out of sight.

#include "engine/SqlDatabase.h"

#include <QString>
#include <filesystem>

namespace brevant::customers {

struct CustomerFolderSides {
    bool bHasJobs = false;     // "Jobs F7" shown, job ledgers looked at
    bool bHasLoyalty = false;  // "Sales/Loyalty" shown
    bool bHasCash = false;     // deletion clears the customer out of the account journal
};

// Reads the folder's sides for the company; throws the engine's error when a table that is
// there cannot be read.
// `database` is a connection to the folder.
CustomerFolderSides customerFolderSides(engine::SqlDatabase& database, int iCoyCode);

// The company has account details and the folder has its cash book.
bool CheckQM(engine::SqlDatabase& database, int iCoyCode);

// The customer has a row in the time, material or plant ledger (each looked at only when its
// file is there, in that order, stopping at the first found). Each ledger is opened for the
// look and closed again: a connection would keep it open, and a ledger held open cannot be
// packed after a job is deleted on the job screen opened from here.
bool CheckSystems(const std::filesystem::path& folder, const QString& cliCode, const QString& clientCoy);

}  // namespace brevant::customers
