#include "customers/model/CustomerDeletion.h"

#include "core/TextValue.h"
#include "customers/model/CustomerRecord.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/KeyedRows.h"
#include "data/Ledgers.h"
#include "data/TablePacking.h"
#include "engine/EngineError.h"

#include <string>
#include <vector>

namespace brevant::customers {

namespace {

std::string keyOf(const CustomerToDelete& customer) { return customer.clientCoy.trimmed().toStdString(); }

// The customer's rows of a table that files them under the customer key.
void deleteCustomersRows(const CustomerToDelete& customer, const char* table)
{
    data::deleteRowsWithKey(customer.folder, table, "CLIENTCOY", keyOf(customer));
}

void deleteCustomersRows(const CustomerToDelete& customer, const data::Ledger& ledger)
{
    data::deleteLedgerRows(customer.folder, ledger, data::FiledBy::Customer, keyOf(customer));
}

bool holdsTheCustomer(const CustomerToDelete& customer, const data::Ledger& ledger)
{
    return data::anyRowHoldingDeletion(customer.folder, ledger, data::FiledBy::Customer, keyOf(customer));
}

// The journal rows stay; only the customer's code and job code go from them.
void ClearFromJournal(const CustomerToDelete& customer)
{
    using namespace data::qmacttr;
    auto journal = engine::Table::open(customer.folder, kTable);
    data::linkToCompany(*journal, customer.iCoyCode);
    const QString code = customer.cliCode.trimmed();
    for (bool more = journal->first(); more; more = journal->next()) {
        if (core::trimmedText(*journal, CLIENTCODE) != code)
            continue;
        journal->edit();
        journal->postChange([&] {
            journal->setValue(CLIENTCODE, engine::Value(std::string()));
            journal->setValue(CLIJOBNO, engine::Value(std::string()));
        });
    }
}

void DeleteJobs(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::clijobs::kTable); }

// The time, material and plant ledgers, each when its file is there.
void DeleteTSEntries(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::ledgers::timesheet); }
void DeleteMatEntries(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::ledgers::materials); }
void DeletePltEntries(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::ledgers::plant); }

// Each invoice after its lines, which INVDETAIL files under the invoice's INVCLICOY.
void DeleteInvoices(const CustomerToDelete& customer)
{
    auto invoices = engine::Table::open(customer.folder, data::ledgers::invoices.table);
    auto lines = engine::Table::open(customer.folder, data::ledgers::invoiceLines.table);
    for (const uint32_t invoice : data::rowsWithKey(*invoices, data::ledgers::invoices.customerKey, keyOf(customer))) {
        if (!invoices->go(invoice) || invoices->isDeleted())
            continue;
        const std::string invoiceKey = core::trimmedText(*invoices, data::qminvoice::INVCLICOY).toStdString();
        data::deleteRowsWithKey(*lines, data::invdetail::INVCLICOY, invoiceKey);  // DeleteInvDetails
        invoices->remove();
    }
}

void DeleteWriteOffs(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::ledgers::writeOffs); }
void DeleteDebtors(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::ledgers::debtors); }
void DeletePayments(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::ledgers::payments); }
void DeleteContacts(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::contacts::kTable); }

// The customer's own row of a table, when it has one; no other row goes in its place.
void deleteOwnRow(const CustomerToDelete& customer, const char* table)
{
    auto opened = engine::Table::open(customer.folder, table);
    if (findCustomer(*opened, customer.clientCoy))
        opened->remove();
}

}  // namespace

bool CheckUnbilledEntries(const CustomerToDelete& customer)
{
    return holdsTheCustomer(customer, data::ledgers::timesheet) || holdsTheCustomer(customer, data::ledgers::materials) ||
           holdsTheCustomer(customer, data::ledgers::plant);
}

bool CheckDepPayments(const CustomerToDelete& customer) { return holdsTheCustomer(customer, data::ledgers::payments); }

bool deletionBlocked(const CustomerToDelete& customer)
{
    return (customer.bHasJobs && CheckUnbilledEntries(customer)) || CheckDepPayments(customer);
}

std::optional<DeletionWrite> checkCustomerDeletion(const CustomerToDelete& customer)
{
    try {
        if (deletionBlocked(customer))
            return DeletionWrite::refused(kDeletionBlocked);
    } catch (const engine::EngineError& e) {
        return DeletionWrite::failed(e, kDeletionNotChecked);
    }
    return std::nullopt;
}

DeletionWrite deleteCustomerRecords(const CustomerToDelete& customer)
{
    try {
        if (customer.bHasCash)
            ClearFromJournal(customer);
        if (customer.bHasJobs) {
            DeleteJobs(customer);
            DeleteTSEntries(customer);
            DeleteMatEntries(customer);
            DeletePltEntries(customer);
        }
        DeleteInvoices(customer);
        DeleteWriteOffs(customer);
        DeleteDebtors(customer);
        DeletePayments(customer);
        DeleteContacts(customer);
        deleteOwnRow(customer, data::cliledg::kTable);
        deleteOwnRow(customer, data::cliwip::kTable);
        deleteOwnRow(customer, data::clients::kTable);
        return DeletionWrite::written();
    } catch (const engine::EngineError& e) {
        return DeletionWrite::failed(e, kNotAllDeleted);
    }
}

void ClearUpTables(const CustomerToDelete& customer)
{
    // The job ledgers only once the jobs themselves could be packed.
    if (customer.bHasJobs && data::PackTheTable(customer.folder, data::clijobs::kTable)) {
        const data::FolderSides sides = data::folderSides(customer.folder);
        for (const data::Ledger& ledger : {data::ledgers::timesheet, data::ledgers::plant, data::ledgers::materials})
            if (data::holdsLedger(sides, ledger))
                data::PackTheTable(customer.folder, ledger.table);
    }
    std::vector<std::string> ledgers;
    for (const data::Ledger& ledger : {data::ledgers::invoices, data::ledgers::invoiceLines, data::ledgers::writeOffs,
                                       data::ledgers::debtors, data::ledgers::payments})
        ledgers.push_back(ledger.table);
    data::packTables(customer.folder, ledgers);
}

DeletionWrite deleteCustomer(const CustomerToDelete& customer)
{
    if (auto refusal = checkCustomerDeletion(customer))
        return *refusal;
    DeletionWrite deleted = deleteCustomerRecords(customer);
    if (deleted)
        ClearUpTables(customer);
    return deleted;
}

}  // namespace brevant::customers
