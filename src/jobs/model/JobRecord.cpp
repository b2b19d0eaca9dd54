#include "jobs/model/JobRecord.h"

#include "core/DateValue.h"
#include "core/DecimalText.h"
#include "core/TextValue.h"
#include "customers/model/CustomerRecord.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "engine/EngineError.h"
#include "engine/ErrorText.h"
#include "engine/Table.h"
#include "jobs/model/JobKeys.h"

#include <QLocale>

namespace brevant::jobs {

using namespace data::clijobs;

namespace {

engine::Value text(const QString& value) { return core::textValue(value); }

QDate dateOf(const engine::Table& table, const char* column) { return core::qDateOf(table.value(column)); }

}  // namespace

JobEntry jobEntryOf(const engine::Table& cliJobs, bool fixedPrices)
{
    const auto stored = [&](const char* column) { return core::storedText(cliJobs, column); };
    JobEntry entry;
    entry.code = core::trimmedText(cliJobs, JOBNO);
    entry.barCode = core::trimmedText(cliJobs, CLIJOBNO);
    entry.description = stored(DESC);
    const int64_t priority = cliJobs.value(PRIORITY).asInt();
    entry.priority = priority == 1 ? Priority::Medium : priority == 2 ? Priority::High : Priority::Low;
    entry.registration = stored(REGIOID);
    entry.bay = int(cliJobs.value(BAYNO).asInt());
    entry.service = core::trimmedText(cliJobs, REASON);
    entry.staff = core::trimmedText(cliJobs, EMPCODE);
    entry.checkedBy = core::trimmedText(cliJobs, CHECKBY);
    entry.testedBy = core::trimmedText(cliJobs, TESTBY);
    entry.contactName = stored(CONTACT);
    entry.workType = core::trimmedText(cliJobs, WORKTYPE);
    entry.location1 = stored(LOCATION1);
    entry.location2 = stored(LOCATION2);
    entry.location3 = stored(LOCATION3);
    if (fixedPrices)
        entry.fixedPrice = QString::number(cliJobs.value(BUDGET).asDouble(), 'f', 2);
    entry.start = dateOf(cliJobs, STARTDATE);
    entry.finish = dateOf(cliJobs, ENDDATE);
    entry.notes = stored(JOBNOTES);
    entry.closed = cliJobs.value(JOBOPEN).asInt() == 0;
    return entry;
}

namespace {

// A job code or bar code found taken under the lock.
struct Taken {};

}  // namespace

JobWrite writeJob(engine::Table& cliJobs, const JobEntry& entry, const QString& cliCode, int iCoyCode, bool adding,
                  std::string* failure, const std::function<bool()>& stillFree)
{
    try {
        // A company without fixed prices gives a new job none; an edited job keeps its own.
        std::optional<double> budget = adding ? std::optional<double>(0.0) : std::nullopt;
        if (entry.fixedPrice) {
            budget = core::decimalValue(*entry.fixedPrice);
            if (!budget)
                throw engine::EngineError(engine::EngineError::Kind::InvalidUse, cliJobs.path(),
                                          "the fixed price \"" + entry.fixedPrice->toStdString() + "\" is not a number");
        }
        if (adding) {
            cliJobs.insert();
            cliJobs.setValue(JOBNO, text(entry.code));
            cliJobs.setValue(COYCODE, engine::Value(std::to_string(iCoyCode)));
            cliJobs.setValue(INVOICED, engine::Value(0));
        } else {
            cliJobs.edit();
        }
        const QString link = linkCode(iCoyCode);
        cliJobs.setValue(LINKCODE, text(link));
        cliJobs.setValue(CLIJOBLINK, text(jobLink(entry.code, iCoyCode)));
        cliJobs.setValue(CLIENTCOY, text(jobCustomerKey(cliCode, iCoyCode)));
        cliJobs.setValue(CLICODE, text(cliCode.trimmed()));
        cliJobs.setValue(CLIJOBNO, text(entry.barCode));
        cliJobs.setValue(DESC, text(entry.description));
        cliJobs.setValue(JOBOPEN, engine::Value(entry.closed ? 0 : 1));
        cliJobs.setValue(REASON, text(entry.service));
        cliJobs.setValue(ENABLED, engine::Value(1));
        cliJobs.setValue(EMPCODE, text(entry.staff));
        cliJobs.setValue(TESTBY, text(entry.testedBy));
        cliJobs.setValue(CHECKBY, text(entry.checkedBy));
        cliJobs.setValue(PRIORITY, engine::Value(int(entry.priority)));
        cliJobs.setValue(REGIOID, text(entry.registration.toUpper()));
        cliJobs.setValue(BAYNO, engine::Value(entry.bay));
        cliJobs.setValue(CONTACT, text(entry.contactName));
        cliJobs.setValue(WORKTYPE, text(entry.workType));
        cliJobs.setValue(LOCATION1, text(entry.location1));
        cliJobs.setValue(LOCATION2, text(entry.location2));
        cliJobs.setValue(LOCATION3, text(entry.location3));
        if (budget)
            cliJobs.setValue(BUDGET, engine::Value(*budget));
        cliJobs.setValue(STARTDATE, core::dateValue(entry.start));
        cliJobs.setValue(ENDDATE, core::dateValue(entry.finish));
        cliJobs.setValue(JOBNOTES, text(entry.notes));
        if (adding)
            for (const char* total : kZeroWhenCreated)
                cliJobs.setValue(total, engine::Value(0.0));
        if (adding && stillFree)
            cliJobs.postInsertChecked([&] {
                if (!stillFree())
                    throw Taken{};
            });
        else
            cliJobs.post();
        return JobWrite::Written;
    } catch (const Taken&) {
        cliJobs.cancel();
        return JobWrite::Taken;
    } catch (const engine::EngineError& e) {
        if (cliJobs.state() != engine::Table::State::Browse)
            cliJobs.cancel();
        if (failure)
            *failure = engine::errorText(e);
        return JobWrite::Failed;
    }
}

bool setLastJobNo(engine::Table& clients, const QString& clientCoy, const QString& sequence)
{
    try {
        if (!customers::findCustomer(clients, clientCoy))
            return false;
        clients.edit();
        clients.postChange([&] { clients.setValue(data::clients::LASTJOBNO, text(sequence)); });
        return true;
    } catch (const engine::EngineError&) {
        if (clients.state() != engine::Table::State::Browse)
            clients.cancel();
        return false;
    }
}

DeliveryAddress deliveryAddressOf(engine::Table& cliwip, const QString& clientCoy)
{
    using namespace data::cliwip;
    if (!customers::findCustomer(cliwip, clientCoy))
        return {};
    if (!core::trimmedText(cliwip, ADDRESS1).isEmpty())
        return {core::storedText(cliwip, ADDRESS1), core::storedText(cliwip, ADDRESS2), core::storedText(cliwip, ADDRESS3)};
    return {core::storedText(cliwip, POSTADDR1), core::storedText(cliwip, POSTADDR2), core::storedText(cliwip, POSTADDR3)};
}

}  // namespace brevant::jobs
