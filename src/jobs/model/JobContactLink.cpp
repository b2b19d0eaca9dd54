#include "jobs/model/JobContactLink.h"

#include "core/TextValue.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "jobs/model/JobKeys.h"

#include <algorithm>
#include <functional>

namespace brevant::jobs {

namespace {

// Visits the rows filed under the customer key (by the CLIENTCOY tag when the table has one)
// until `visit` returns true; true when it did. The table is left on that row.
bool findRowOfCustomer(engine::Table& table, const QString& clientCoy, const std::function<bool()>& visit)
{
    constexpr const char* kKey = "CLIENTCOY";
    const QString key = clientCoy.trimmed();
    if (key.isEmpty())
        return false;
    const auto tags = table.tagNames();
    const bool tagged = std::find(tags.begin(), tags.end(), std::string(kKey)) != tags.end();
    table.setOrder(tagged ? kKey : "");
    if (tagged)
        table.setRange(core::paddedToColumn(table, kKey, key));
    bool found = false;
    for (bool more = table.first(); more; more = table.next())
        if (core::trimmedText(table, kKey) == key && visit()) {
            found = true;
            break;
        }
    if (tagged) {
        const uint32_t at = table.recno();
        table.clearRange();
        if (found)
            table.go(at);
    }
    return found;
}

}  // namespace

std::optional<QString> contactNameOf(engine::Table& contacts, const QString& clientCoy, const QString& contactCode)
{
    using namespace data::contacts;
    const QString code = contactCode.trimmed();
    if (code.isEmpty() ||
        !findRowOfCustomer(contacts, clientCoy, [&] { return core::trimmedText(contacts, CONTCODE) == code; }))
        return std::nullopt;
    return core::trimmedText(contacts, FIRSTNAME) + QLatin1Char(' ') + core::trimmedText(contacts, LASTNAME);
}

QString FindContact(engine::Table& links, engine::Table& contacts, const QString& clientCoy, const QString& jobCode)
{
    using namespace data::qminvcon;
    const QString job = jobCode.trimmed();
    if (job.isEmpty() || !findRowOfCustomer(links, clientCoy, [&] { return core::trimmedText(links, INVNUM) == job; }))
        return {};
    if (auto name = contactNameOf(contacts, clientCoy, core::trimmedText(links, CONCODE)))
        return *name;
    links.remove();  // the contact is gone: so is the link
    return {};
}

JobStep SaveContact(const std::filesystem::path& folder, const ContactLink& link)
{
    using namespace data::qminvcon;
    const QString clientCoy = jobCustomerKey(link.cliCode, link.iCoyCode);
    const QString job = link.jobCode.trimmed();
    const QString contact = link.contactCode.trimmed();
    try {
        const auto opened = engine::Table::open(folder, kTable);
        engine::Table& links = *opened;
        if (findRowOfCustomer(links, clientCoy, [&] { return core::trimmedText(links, INVNUM) == job; })) {
            if (contact.isEmpty()) {
                links.remove();
            } else if (core::trimmedText(links, CONCODE) != contact) {
                links.edit();
                links.postChange([&] { links.setValue(CONCODE, core::textValue(contact)); });
            }
            return JobStep::written(links.recno());
        }
        if (contact.isEmpty())
            return JobStep::written();
        links.insert();
        links.postChange([&] {
            links.setValue(CLICODE, core::textValue(link.cliCode.trimmed()));
            links.setValue(INVCLIENT, core::textValue(job + "-" + link.openerCliCode.trimmed()));
            links.setValue(CLIENTCOY, core::textValue(clientCoy));
            links.setValue(COYCODE, engine::Value(link.iCoyCode));
            links.setValue(INVNUM, core::textValue(job));
            links.setValue(CONCODE, core::textValue(contact));
        });
        return JobStep::written(links.recno());
    } catch (const engine::EngineError& e) {
        return JobStep::failed(e);
    }
}

}  // namespace brevant::jobs
