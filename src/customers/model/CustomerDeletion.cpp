#include "customers/model/CustomerDeletion.h"

#include "core/TextValue.h"
#include "customers/model/CustomerRecord.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/KeyedRows.h"
#include "data/TablePacking.h"
#include "engine/FolderFiles.h"

#include <exception>
#include <string>

namespace brevant::customers {

namespace {

std::string keyOf(const CustomerToDelete& customer) { return customer.clientCoy.trimmed().toStdString(); }

bool present(const CustomerToDelete& customer, const char* file)
{
    return engine::fileExistsIgnoringCase(customer.folder, file);
}

// The customer's rows of a table that files them under the customer key.
void deleteCustomersRows(const CustomerToDelete& customer, const char* table)
{
    data::deleteRowsWithKey(customer.folder, table, "CLIENTCOY", keyOf(customer));
}

bool anyUnbilled(const CustomerToDelete& customer, const char* table, const char* file, const char* flag)
{
    return present(customer, file) &&
           data::anyRowWithKey(customer.folder, table, "CLIENTCOY", keyOf(customer),
                               [flag](const engine::Table& row) { return row.value(flag).asInt() == 0; });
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
void DeleteTSEntries(const CustomerToDelete& customer)
{
    if (present(customer, data::tsledger::kFile))
        deleteCustomersRows(customer, data::tsledger::kTable);
}

void DeleteMatEntries(const CustomerToDelete& customer)
{
    if (present(customer, data::matledg::kFile))
        deleteCustomersRows(customer, data::matledg::kTable);
}

void DeletePltEntries(const CustomerToDelete& customer)
{
    if (present(customer, data::pltledger::kFile))
        deleteCustomersRows(customer, data::pltledger::kTable);
}

// Each invoice after its lines, which INVDETAIL files under the invoice's INVCLICOY.
void DeleteInvoices(const CustomerToDelete& customer)
{
    auto invoices = engine::Table::open(customer.folder, data::qminvoice::kTable);
    auto lines = engine::Table::open(customer.folder, data::invdetail::kTable);
    for (const uint32_t invoice : data::rowsWithKey(*invoices, data::qminvoice::CLIENTCOY, keyOf(customer))) {
        if (!invoices->go(invoice) || invoices->isDeleted())
            continue;
        const std::string invoiceKey = core::trimmedText(*invoices, data::qminvoice::INVCLICOY).toStdString();
        data::deleteRowsWithKey(*lines, data::invdetail::INVCLICOY, invoiceKey);  // DeleteInvDetails
        invoices->remove();
    }
}

void DeleteWriteOffs(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::writeoff::kTable); }
void DeleteDebtors(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::debtors::kTable); }
void DeletePayments(const CustomerToDelete& customer) { deleteCustomersRows(customer, data::tranjou::kTable); }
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
    return anyUnbilled(customer, data::tsledger::kTable, data::tsledger::kFile, data::tsledger::BILLED) ||
           anyUnbilled(customer, data::matledg::kTable, data::matledg::kFile, data::matledg::MATBILLED) ||
           anyUnbilled(customer, data::pltledger::kTable, data::pltledger::kFile, data::pltledger::BILLED);
}

bool CheckDepPayments(const CustomerToDelete& customer)
{
    return data::anyRowWithKey(customer.folder, data::tranjou::kTable, data::tranjou::CLIENTCOY, keyOf(customer),
                               [](const engine::Table& row) { return row.value(data::tranjou::DEPOSITED).asInt() == 1; });
}

bool deletionBlocked(const CustomerToDelete& customer)
{
    return (customer.bHasJobs && CheckUnbilledEntries(customer)) || CheckDepPayments(customer);
}

bool deleteCustomerRecords(const CustomerToDelete& customer)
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
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ClearUpTables(const CustomerToDelete& customer)
{
    // The job ledgers only once the jobs themselves could be packed.
    if (customer.bHasJobs && data::PackTheTable(customer.folder, data::clijobs::kTable)) {
        for (const auto& [table, file] : {std::pair{data::tsledger::kTable, data::tsledger::kFile},
                                          std::pair{data::pltledger::kTable, data::pltledger::kFile},
                                          std::pair{data::matledg::kTable, data::matledg::kFile}})
            if (present(customer, file))
                data::PackTheTable(customer.folder, table);
    }
    data::packTables(customer.folder, {data::qminvoice::kTable, data::invdetail::kTable, data::writeoff::kTable,
                                       data::debtors::kTable, data::tranjou::kTable});
}

}  // namespace brevant::customers
