#include "data/Ledgers.h"

#include "data/KeyedRows.h"

namespace brevant::data {

bool Ledger::holdsDeletion(const engine::Table& row) const
{
    return holdFlag && row.value(holdFlag).asInt() == holdingValue;
}

bool holdsLedger(const FolderSides& sides, const Ledger& ledger) { return !ledger.ownSide || sides.*ledger.ownSide; }

bool holdsLedger(const std::filesystem::path& folder, const Ledger& ledger)
{
    return !ledger.ownSide || holdsLedger(folderSides(folder), ledger);
}

bool anyLedgerRow(const std::filesystem::path& folder, const Ledger& ledger, FiledBy by, const std::string& key,
                  const std::function<bool(const engine::Table&)>& test)
{
    return holdsLedger(folder, ledger) && anyRowWithKey(folder, ledger.table, ledger.keyColumn(by), key, test);
}

bool anyRowHoldingDeletion(const std::filesystem::path& folder, const Ledger& ledger, FiledBy by,
                           const std::string& key)
{
    return anyLedgerRow(folder, ledger, by, key, [&ledger](const engine::Table& row) { return ledger.holdsDeletion(row); });
}

void deleteLedgerRows(const std::filesystem::path& folder, const Ledger& ledger, FiledBy by, const std::string& key)
{
    if (holdsLedger(folder, ledger))
        deleteRowsWithKey(folder, ledger.table, ledger.keyColumn(by), key);
}

}  // namespace brevant::data
