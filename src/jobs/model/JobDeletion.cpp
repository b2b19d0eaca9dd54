#include "jobs/model/JobDeletion.h"

#include "data/JobTables.h"
#include "data/KeyedRows.h"
#include "data/TablePacking.h"
#include "engine/FolderFiles.h"

namespace brevant::jobs {

namespace {

struct Ledger {
    const char* table;
    const char* jobColumn;    // holds the job code; its tag has the same name
    const char* ownFile;      // the ledger's file where the folder may lack it, else nullptr
};

constexpr Ledger kTimesheet{data::tsledger::kTable, data::tsledger::JOBNO, data::tsledger::kFile};
constexpr Ledger kDisbursements{data::matledg::kTable, data::matledg::CLIJOBNO, data::matledg::kFile};
constexpr Ledger kWriteOffs{data::writeoff::kTable, data::writeoff::CLIJOBNO, nullptr};
constexpr Ledger kInvoices{data::qminvoice::kTable, data::qminvoice::CLIJOBNO, nullptr};
constexpr Ledger kInvDetails{data::invdetail::kTable, data::invdetail::CLIJOBNO, nullptr};
constexpr Ledger kCrDrNotes{data::qmnotes::kTable, data::qmnotes::CLIJOBNO, nullptr};
constexpr Ledger kDebtors{data::debtors::kTable, data::debtors::CLIJOBNO, nullptr};
constexpr Ledger kPayments{data::tranjou::kTable, data::tranjou::CLIJOBNO, nullptr};

// DeleteTimesheet, DeleteDisbursements, DeleteWriteOffs, DeleteInvoices, DeleteInvDetails,
// DeleteCrDrNotes, DeleteDebtors, DeletePayments.
constexpr Ledger kDeletionOrder[] = {kTimesheet, kDisbursements, kWriteOffs, kInvoices,
                                     kInvDetails, kCrDrNotes,     kDebtors,   kPayments};
constexpr Ledger kPackingOrder[] = {kTimesheet, kDisbursements, kInvoices, kInvDetails,
                                    kWriteOffs, kDebtors,       kPayments, kCrDrNotes};

bool present(const std::filesystem::path& folder, const Ledger& ledger)
{
    return !ledger.ownFile || engine::fileExistsIgnoringCase(folder, ledger.ownFile);
}

bool anyUnbilled(const std::filesystem::path& folder, const Ledger& ledger, const std::string& jobCode,
                 const char* flag)
{
    return present(folder, ledger) &&
           data::anyRowWithKey(folder, ledger.table, ledger.jobColumn, jobCode,
                               [flag](const engine::Table& row) { return row.value(flag).asInt() == 0; });
}

}  // namespace

bool CheckUnbilledEntries(const std::filesystem::path& folder, const QString& jobCode)
{
    const std::string code = jobCode.trimmed().toStdString();
    return anyUnbilled(folder, kTimesheet, code, data::tsledger::BILLED) ||
           anyUnbilled(folder, kDisbursements, code, data::matledg::MATBILLED);
}

void deleteJobLedgerRows(const std::filesystem::path& folder, const QString& jobCode)
{
    const std::string code = jobCode.trimmed().toStdString();
    for (const Ledger& ledger : kDeletionOrder)
        if (present(folder, ledger))
            data::deleteRowsWithKey(folder, ledger.table, ledger.jobColumn, code);
}

std::vector<std::string> ClearUpTables(const std::filesystem::path& folder)
{
    std::vector<std::string> tables;
    for (const Ledger& ledger : kPackingOrder)
        if (present(folder, ledger))
            tables.push_back(ledger.table);
    return data::packTables(folder, tables);
}

}  // namespace brevant::jobs
