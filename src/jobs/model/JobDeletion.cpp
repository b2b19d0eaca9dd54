#include "jobs/model/JobDeletion.h"

#include "core/TextValue.h"
#include "data/JobTables.h"
#include "data/Ledgers.h"
#include "data/TablePacking.h"
#include "engine/EngineError.h"
#include "engine/Table.h"

namespace brevant::jobs {

namespace {

using data::Ledger;
namespace ledgers = data::ledgers;

// DeleteTimesheet, DeleteDisbursements, DeleteWriteOffs, DeleteInvoices, DeleteInvDetails,
// DeleteCrDrNotes, DeleteDebtors, DeletePayments.
constexpr const Ledger* kDeletionOrder[] = {&ledgers::timesheet, &ledgers::materials,    &ledgers::writeOffs,
                                            &ledgers::invoices,  &ledgers::invoiceLines, &ledgers::notes,
                                            &ledgers::debtors,   &ledgers::payments};
constexpr const Ledger* kPackingOrder[] = {&ledgers::timesheet,    &ledgers::materials, &ledgers::invoices,
                                           &ledgers::invoiceLines, &ledgers::writeOffs, &ledgers::debtors,
                                           &ledgers::payments,     &ledgers::notes};

}  // namespace

JobStep deleteJob(const std::filesystem::path& folder, engine::Table& jobs)
{
    try {
        const bool hasJob = !jobs.isEmpty() && !jobs.eof();
        const QString code = hasJob ? core::trimmedText(jobs, data::clijobs::JOBNO) : QString();
        if (CheckUnbilledEntries(folder, code))
            return JobStep::refused(kUnbilledEntries);
        if (!hasJob)
            return JobStep::refused(kNothingToDelete);
        deleteJobLedgerRows(folder, code);
        jobs.remove();
    } catch (const engine::EngineError& e) {
        return JobStep::failed(e);
    }
    // The rows are deleted whatever the packing finds: a ledger held elsewhere keeps them,
    // marked deleted, until a later pack.
    if (!ClearUpTables(folder).empty())
        return JobStep::refused(kTablesInUse);
    return JobStep::written();
}

bool CheckUnbilledEntries(const std::filesystem::path& folder, const QString& jobCode)
{
    const std::string code = jobCode.trimmed().toStdString();
    return data::anyRowHoldingDeletion(folder, ledgers::timesheet, data::FiledBy::Job, code) ||
           data::anyRowHoldingDeletion(folder, ledgers::materials, data::FiledBy::Job, code);
}

void deleteJobLedgerRows(const std::filesystem::path& folder, const QString& jobCode)
{
    const std::string code = jobCode.trimmed().toStdString();
    for (const Ledger* ledger : kDeletionOrder)
        data::deleteLedgerRows(folder, *ledger, data::FiledBy::Job, code);
}

std::vector<std::string> ClearUpTables(const std::filesystem::path& folder)
{
    const data::FolderSides sides = data::folderSides(folder);
    std::vector<std::string> tables;
    for (const Ledger* ledger : kPackingOrder)
        if (data::holdsLedger(sides, *ledger))
            tables.push_back(ledger->table);
    return data::packTables(folder, tables);
}

}  // namespace brevant::jobs
