#pragma once

// The ledgers of the job and accounting sides, described once for every walk through them: the
// customer and job deletions, and the customer screen's look for ledger entries. A ledger row is
// filed under its customer by the customer key (CLIENTCOY) and under its job by the job code
// (TSLEDGER's and PLTLEDGER's JOBNO, the other ledgers' CLIJOBNO, never the bar code). The time,
// material and plant ledgers are parts of the folder of their own: where one's file is missing,
// nobody has rows there.
//
// Each walk opens the ledger for its step and closes it after, so that the packing afterwards
// finds no handle of this program on it.

#include "data/FolderSides.h"
#include "data/JobTables.h"
#include "engine/Table.h"

#include <filesystem>
#include <functional>
#include <string>

namespace brevant::data {

enum class FiledBy { Customer, Job };

struct Ledger {
    const char* table;
    const char* customerKey;  // CLIENTCOY
    const char* jobKey;       // the column holding the job code
    // The side that holds the ledger's file where the folder may lack it; none for a ledger
    // that is always there.
    bool FolderSides::*ownSide = nullptr;
    // The flag that keeps a row's customer or job from being deleted while it holds
    // `holdingValue` (BILLED 0, work not yet billed; DEPOSITED 1, a banked payment); none when
    // the ledger keeps nobody.
    const char* holdFlag = nullptr;
    int holdingValue = 0;

    const char* keyColumn(FiledBy by) const { return by == FiledBy::Customer ? customerKey : jobKey; }
    // Whether the row the table stands on keeps its customer or job from being deleted.
    bool holdsDeletion(const engine::Table& row) const;
};

namespace ledgers {
inline constexpr Ledger timesheet{tsledger::kTable, tsledger::CLIENTCOY, tsledger::JOBNO, &FolderSides::timesheetLedger,
                                  tsledger::BILLED, 0};
inline constexpr Ledger materials{matledg::kTable, matledg::CLIENTCOY, matledg::CLIJOBNO, &FolderSides::materialLedger,
                                  matledg::MATBILLED, 0};
inline constexpr Ledger plant{pltledger::kTable, pltledger::CLIENTCOY, pltledger::JOBNO, &FolderSides::plantLedger,
                              pltledger::BILLED, 0};
inline constexpr Ledger writeOffs{writeoff::kTable, writeoff::CLIENTCOY, writeoff::CLIJOBNO};
inline constexpr Ledger invoices{qminvoice::kTable, qminvoice::CLIENTCOY, qminvoice::CLIJOBNO};
inline constexpr Ledger invoiceLines{invdetail::kTable, invdetail::CLIENTCOY, invdetail::CLIJOBNO};
inline constexpr Ledger notes{qmnotes::kTable, qmnotes::CLIENTCOY, qmnotes::CLIJOBNO};  // credit and debit notes
inline constexpr Ledger debtors{debtors::kTable, debtors::CLIENTCOY, debtors::CLIJOBNO};
inline constexpr Ledger payments{tranjou::kTable, tranjou::CLIENTCOY, tranjou::CLIJOBNO, nullptr, tranjou::DEPOSITED, 1};
}  // namespace ledgers

// Whether the folder holds the ledger: always, unless it is a part of its own that is missing.
bool holdsLedger(const FolderSides& sides, const Ledger& ledger);
bool holdsLedger(const std::filesystem::path& folder, const Ledger& ledger);

// Whether one of the rows filed under `key` passes `test`; none in a ledger the folder lacks.
bool anyLedgerRow(const std::filesystem::path& folder, const Ledger& ledger, FiledBy by, const std::string& key,
                  const std::function<bool(const engine::Table&)>& test);
// Whether one of the rows filed under `key` keeps its customer or job from being deleted.
bool anyRowHoldingDeletion(const std::filesystem::path& folder, const Ledger& ledger, FiledBy by,
                           const std::string& key);
// Marks the rows filed under `key` deleted; nothing in a ledger the folder lacks. The engine's
// error of a ledger that cannot be read or written is passed on.
void deleteLedgerRows(const std::filesystem::path& folder, const Ledger& ledger, FiledBy by, const std::string& key);

}  // namespace brevant::data
