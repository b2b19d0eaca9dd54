#include "customers/model/CustomerRecord.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "customers/model/CustomerCode.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"

#include <algorithm>

namespace brevant::customers {

namespace {

engine::Value text(const QString& value) { return core::textValue(value); }
engine::Value trimmed(const QString& value) { return core::textValue(value.trimmed()); }
engine::Value companyText(int iCoyCode) { return engine::Value(std::to_string(iCoyCode)); }

// Runs one write; a failure leaves the table browsing and answers the engine's error.
CustomerWrite tryWrite(engine::Table& table, const std::function<void()>& write)
{
    try {
        write();
        return CustomerWrite::written(table.recno());
    } catch (const engine::EngineError& e) {
        if (table.state() != engine::Table::State::Browse)
            table.cancel();
        return CustomerWrite::failed(e);
    }
}

void setContactDetails(engine::Table& cliwip, const CustomerEntry& entry)
{
    using namespace data::cliwip;
    cliwip.setValue(ADDRESS1, trimmed(entry.address1));
    cliwip.setValue(ADDRESS2, trimmed(entry.address2));
    cliwip.setValue(ADDRESS3, trimmed(entry.address3));
    cliwip.setValue(POSTADDR1, trimmed(entry.postal1));
    cliwip.setValue(POSTADDR2, trimmed(entry.postal2));
    cliwip.setValue(POSTADDR3, trimmed(entry.postal3));
    cliwip.setValue(POSTZONE, trimmed(entry.postCode));
    cliwip.setValue(FAXNUM, trimmed(entry.altPhone));
    cliwip.setValue(PHONENUM, trimmed(entry.phone));
    cliwip.setValue(EMAILID, trimmed(entry.email));
    cliwip.setValue(DESCR, text(entry.mobile));
    cliwip.setValue(NOTES, text(entry.notes));
}

void setKeys(engine::Table& table, const char* codeColumn, const char* companyColumn, const char* keyColumn,
             const CustomerEntry& entry, int iCoyCode)
{
    table.setValue(codeColumn, trimmed(entry.code));
    table.setValue(companyColumn, companyText(iCoyCode));
    table.setValue(keyColumn, text(customerKey(entry.code, iCoyCode)));
}

}  // namespace

QString fullNameOf(const QString& firstName, const QString& initials, const QString& lastName)
{
    return firstName + QLatin1Char(' ') + initials + QLatin1Char(' ') + lastName;
}

bool CheckClientDup(engine::SqlDatabase& database, const QString& code, std::optional<int> iCoyCode)
{
    engine::SqlParameters parameters;
    parameters.set("sCliCode", core::textValue(code));
    std::string sql = "SELECT CLICODE FROM CLIENTS WHERE CLICODE =:sCliCode";
    if (iCoyCode) {
        sql += " AND COYCODE =:iCoyCode";
        parameters.set("iCoyCode", companyText(*iCoyCode));
    }
    return !database.query(sql + " LIMIT 1", parameters).empty();
}

bool findCustomer(engine::Table& table, const QString& key)
{
    using data::clients::CLIENTCOY;
    const QString wanted = key.trimmed();
    if (wanted.isEmpty())
        return false;
    const auto tags = table.tagNames();
    if (std::find(tags.begin(), tags.end(), std::string(CLIENTCOY)) == tags.end()) {
        table.setOrder("");
        return table.locate(CLIENTCOY, core::textValue(wanted));
    }
    if (table.order() != CLIENTCOY)
        table.setOrder(CLIENTCOY);
    // A key seeks as a prefix (A1-1 would land on A1-10); padded to the column's width it finds
    // only itself, and the whole key is checked as well.
    return table.seek(core::paddedToColumn(table, CLIENTCOY, wanted)) && core::trimmedText(table, CLIENTCOY) == wanted;
}

bool findCustomerByCode(engine::Table& clients, int iCoyCode, const QString& code)
{
    return findCustomer(clients, customerKey(code, iCoyCode)) &&
           core::trimmedText(clients, data::clients::CLICODE) == code;
}

CustomerWrite UpDateClientHeader(engine::Table& clients, const CustomerEntry& entry, int iCoyCode, bool adding,
                                 const QDate& today)
{
    using namespace data::clients;
    try {
        if (!adding && !findCustomer(clients, customerKey(entry.code, iCoyCode)))
            return CustomerWrite::refused(QStringLiteral("The customer %1 is no longer there.").arg(entry.code.trimmed()));
    } catch (const engine::EngineError& e) {
        return CustomerWrite::failed(e);
    }
    return tryWrite(
        clients,
        [&] {
            if (adding) {
                clients.insert();
                setKeys(clients, CLICODE, COYCODE, CLIENTCOY, entry, iCoyCode);
                clients.setValue(OPENDATE, core::dateValue(today));
                clients.setValue(PAYREF, engine::Value(0.0));
            } else {
                clients.edit();
            }
            clients.setValue(CANBILL, engine::Value(entry.open ? 1 : 0));
            clients.setValue(OPEN, engine::Value(1));
            clients.setValue(LASTJOBNO, text(entry.lastJobNo));
            clients.setValue(FNAME, trimmed(entry.firstName));
            clients.setValue(INITIALS, trimmed(entry.initials));
            clients.setValue(LNAME, trimmed(entry.lastName));
            clients.setValue(FULLNAME, text(fullNameOf(entry.firstName, entry.initials, entry.lastName)));
            clients.post();
        });
}

CustomerWrite UpDateClientWIP(engine::Table& cliwip, engine::Table& cliledg, const CustomerEntry& entry, int iCoyCode,
                              bool adding)
{
    const CustomerWrite written = tryWrite(cliwip, [&] {
        // A customer whose creation stopped after its CLIENTS row has no contact row: its next
        // save creates one rather than changing anyone else's.
        if (!adding && findCustomer(cliwip, customerKey(entry.code, iCoyCode))) {
            cliwip.edit();
        } else {
            cliwip.insert();
            setKeys(cliwip, data::cliwip::CLICODE, data::cliwip::COYCODE, data::cliwip::CLIENTCOY, entry, iCoyCode);
        }
        setContactDetails(cliwip, entry);
        cliwip.post();
    });
    if (written && adding) {
        // The ledger row belongs to the accounting side; one that cannot be written is abandoned
        // without a word, and the customer counts as created.
        (void)tryWrite(cliledg, [&] {
            cliledg.insert();
            setKeys(cliledg, data::cliledg::CLICODE, data::cliledg::COYCODE, data::cliledg::CLIENTCOY, entry, iCoyCode);
            cliledg.post();
        });
    }
    return written;
}

bool goToNumberingRow(engine::Table& control, NumberingRow row, int iCoyCode)
{
    if (row == NumberingRow::OfTheCompany)
        return data::seekCompany(control, iCoyCode);
    control.setOrder("");
    return control.first();
}

bool numbersCustomersAutomatically(const engine::Table& control)
{
    return control.value(data::qmcntrl::USETABLE2).asInt() == 1;
}

CustomerWrite UpdateClientCode(const std::filesystem::path& folder, NumberingRow row, int iCoyCode, int& number)
{
    std::unique_ptr<engine::Table> control;
    try {
        control = engine::Table::open(folder, data::qmcntrl::kTable);
        if (!goToNumberingRow(*control, row, iCoyCode))
            return CustomerWrite::refused(kNumberNotTaken, std::nullopt,
                                          QStringLiteral("The company has no control record."));
        control->changeUnderLock([&] {
            number = int(control->value(data::qmcntrl::SCHEDTABNO).asInt()) + 1;
            control->setValue(data::qmcntrl::SCHEDTABNO, engine::Value(number));
        });
        return CustomerWrite::written(control->recno());
    } catch (const engine::EngineError& e) {
        if (control && control->state() != engine::Table::State::Browse)
            control->cancel();
        return CustomerWrite::failed(e, kNumberNotTaken);
    }
}

}  // namespace brevant::customers
