#include "jobs/model/JobRecord.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "customers/model/CustomerRecord.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "jobs/model/JobKeys.h"
#include "jobs/model/JobNumbers.h"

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

std::optional<JobWrite> checkNewJob(engine::Table& clients, const JobCustomer& customer)
{
    if (customer.cliCode.isEmpty())
        return JobWrite::refused(kNoCustomers);
    if (customer.closed)
        return JobWrite::refused(kClosedCustomer);
    try {
        if (!customers::findCustomer(clients, customer.clientCoy()))
            return JobWrite::refused(kCustomerNotFound);
        return std::nullopt;
    } catch (const engine::EngineError& e) {
        return JobWrite::failed(e);
    }
}

NewJob newJob(engine::Table& clients, engine::Table& cliwip, const JobCustomer& customer, const QDate& today)
{
    const QString clientCoy = customer.clientCoy();
    NewJob job;
    // The customer's own row, read afresh: another workstation may have taken a job since.
    const bool found = customers::findCustomer(clients, clientCoy);
    if (found)
        clients.refresh();
    job.sequence = GetNextJobNo(found ? core::storedText(clients, data::clients::LASTJOBNO) : QString());
    job.entry = blankJobEntry(today);
    job.entry.code = jobCode(customer.cliCode, job.sequence);
    const DeliveryAddress address = deliveryAddressOf(cliwip, clientCoy);
    job.entry.location1 = address.line1;
    job.entry.location2 = address.line2;
    job.entry.location3 = address.line3;
    return job;
}

std::optional<data::ListedRecord> shownJob(const engine::Table& cliJobs)
{
    if (cliJobs.isEmpty() || cliJobs.eof())
        return std::nullopt;
    return data::ListedRecord{cliJobs.recno(), {{CLIENTCOY, cliJobs.value(CLIENTCOY)}, {JOBNO, cliJobs.value(JOBNO)}}};
}

JobWrite addJob(const std::filesystem::path& folder, const JobEntry& entry, const JobCustomer& customer,
                const QString& sequence)
{
    const QString key = customer.clientCoy();
    std::unique_ptr<engine::Table> jobs;
    try {
        jobs = engine::Table::open(folder, data::clijobs::kTable);
        if (auto refusal = checkJobEntry(entry, true, *jobs, key))
            return *refusal;
    } catch (const engine::EngineError& e) {
        return JobWrite::failed(e, kSaveFailed);
    }
    // Checked again under the table's lock: another workstation may have added that code or
    // bar code since.
    const auto stillFree = [&] {
        return CheckDuplicate(*jobs, key, entry.code.trimmed()) &&
               (entry.barCode.trimmed().isEmpty() || ChckDupBarCode(*jobs, key, entry.barCode.trimmed()));
    };
    const JobWrite written = writeJob(*jobs, entry, customer.cliCode, customer.iCoyCode, true, stillFree);
    if (written) {
        // A last sequence that could not be stored is cancelled without a word: the job stands,
        // and the next "New" proposes its code again, which "Save " then refuses as taken.
        (void)setLastJobNo(folder, key, sequence);
    }
    return written;
}

JobWrite changeJob(const std::filesystem::path& folder, const JobEntry& entry, const JobCustomer& customer,
                   const std::optional<data::ListedRecord>& shown)
{
    std::unique_ptr<engine::Table> jobs;
    try {
        jobs = engine::Table::open(folder, data::clijobs::kTable);
        if (auto refusal = checkJobEntry(entry, false, *jobs, customer.clientCoy()))
            return *refusal;
        if (!shown || !data::goToListedRecord(*jobs, *shown))
            return JobWrite::refused(kSaveFailed, std::nullopt, kJobChangedMeanwhile);
    } catch (const engine::EngineError& e) {
        return JobWrite::failed(e, kSaveFailed);
    }
    return writeJob(*jobs, entry, customer.cliCode, customer.iCoyCode, false);
}

namespace {

// A job code or bar code found taken under the lock.
struct Taken {};

}  // namespace

JobWrite writeJob(engine::Table& cliJobs, const JobEntry& entry, const QString& cliCode, int iCoyCode, bool adding,
                  const std::function<bool()>& stillFree)
{
    // A company without fixed prices gives a new job none; an edited job keeps its own.
    std::optional<double> budget = adding ? std::optional<double>(0.0) : std::nullopt;
    if (entry.fixedPrice) {
        if (auto refusal = core::numberRefusal(*entry.fixedPrice, core::NumberKind::Decimal, kFixedPriceCaption))
            return JobWrite::refused(*refusal, JobField::FixedPrice);
        budget = fixedPriceValue(entry);
    }
    try {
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
        return JobWrite::written(cliJobs.recno());
    } catch (const Taken&) {
        cliJobs.cancel();
        return JobWrite::refused(kDuplicated, JobField::Code, kSaveFailed);
    } catch (const engine::EngineError& e) {
        if (cliJobs.state() != engine::Table::State::Browse)
            cliJobs.cancel();
        return JobWrite::failed(e, kSaveFailed);
    }
}

JobStep setLastJobNo(const std::filesystem::path& folder, const QString& clientCoy, const QString& sequence)
{
    std::unique_ptr<engine::Table> clients;
    try {
        clients = engine::Table::open(folder, data::clients::kTable);
        if (!customers::findCustomer(*clients, clientCoy))
            return JobStep::refused({});
        clients->edit();
        clients->postChange([&] { clients->setValue(data::clients::LASTJOBNO, text(sequence)); });
        return JobStep::written(clients->recno());
    } catch (const engine::EngineError& e) {
        if (clients && clients->state() != engine::Table::State::Browse)
            clients->cancel();
        return JobStep::failed(e);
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
