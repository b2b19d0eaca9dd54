#include "services/model/ServiceEntry.h"

#include "core/TextValue.h"
#include "data/ServiceTables.h"
#include "engine/Table.h"
#include "services/model/ServiceList.h"

namespace brevant::services {

namespace {

// The code was given to another service between the check and the write.
struct Taken {};

}  // namespace

QString storedServiceCode(const QString& typed) { return core::withoutTrailingBlanks(typed); }

bool serviceCodeTaken(engine::SqlDatabase& folder, int iCoyCode, const QString& code)
{
    engine::SqlParameters parameters = posServicesParameters(iCoyCode);
    parameters.set("sServCode", core::textValue(storedServiceCode(code)));
    return !folder
                .query("SELECT 1 FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVTYPE =:sServType AND "
                       "SERVCODE =:sServCode LIMIT 1",
                       parameters)
                .empty();
}

std::optional<ServiceWrite> checkNewServiceCode(engine::SqlDatabase& folder, int iCoyCode, const QString& code)
{
    if (storedServiceCode(code).isEmpty())
        return ServiceWrite::refused({});
    if (serviceCodeTaken(folder, iCoyCode, code))
        return ServiceWrite::refused(kDuplicateReasonCode, ServiceField::Code);
    return std::nullopt;
}

std::optional<ServiceWrite> checkServiceEntry(const ServiceEntry& entry)
{
    if (storedServiceCode(entry.code).isEmpty())
        return ServiceWrite::refused(kNoReasonCode, ServiceField::Code);
    if (core::withoutTrailingBlanks(entry.description).isEmpty())
        return ServiceWrite::refused(kNoReasonDescription, ServiceField::Description);
    return std::nullopt;
}

namespace {

// The columns a save writes, new or changed.
void setColumns(engine::Table& services, int iCoyCode, const ServiceEntry& entry)
{
    using namespace data::vrservice;
    services.setValue(COYCODE, engine::Value(iCoyCode));
    services.setValue(SERVCODE, core::textValue(storedServiceCode(entry.code)));
    services.setValue(SERVDESCR, core::textValue(entry.description));
    services.setValue(SERVTYPE, engine::Value(kServiceType));
}

ServiceWrite failedSave(engine::Table* services, const engine::EngineError& e)
{
    if (services && services->state() != engine::Table::State::Browse)
        services->cancel();
    return ServiceWrite::failed(e, kReasonNotSaved);
}

}  // namespace

ServiceWrite addService(const std::filesystem::path& folder, int iCoyCode, const ServiceEntry& entry)
{
    if (auto refusal = checkServiceEntry(entry))
        return *refusal;
    std::unique_ptr<engine::Table> services;
    try {
        services = engine::Table::open(folder, data::vrservice::kTable);
        services->insert();
        setColumns(*services, iCoyCode, entry);
        engine::SqlDatabase readers(folder);
        services->postInsertChecked([&] {
            if (serviceCodeTaken(readers, iCoyCode, entry.code))
                throw Taken{};
        });
        return ServiceWrite::written(services->recno());
    } catch (const Taken&) {
        services->cancel();
        return ServiceWrite::refused(kDuplicateReasonCode, ServiceField::Code);
    } catch (const engine::EngineError& e) {
        return failedSave(services.get(), e);
    }
}

ServiceWrite changeService(const std::filesystem::path& folder, int iCoyCode, const ServiceEntry& entry,
                           const std::optional<data::ListedRecord>& listed)
{
    if (auto refusal = checkServiceEntry(entry))
        return *refusal;
    std::unique_ptr<engine::Table> services;
    try {
        services = engine::Table::open(folder, data::vrservice::kTable);
        if (!listed || !data::goToListedRecord(*services, *listed))
            return ServiceWrite::refused(kReasonNotSaved, std::nullopt, kReasonChangedMeanwhile);
        services->edit();
        setColumns(*services, iCoyCode, entry);
        services->post();
        return ServiceWrite::written(services->recno());
    } catch (const engine::EngineError& e) {
        return failedSave(services.get(), e);
    }
}

ServiceWrite deleteService(const std::filesystem::path& folder, const data::ListedRecord& listed, bool hasMenu)
{
    if (hasMenu)
        return ServiceWrite::refused(kReasonHasMenu);
    try {
        auto services = engine::Table::open(folder, data::vrservice::kTable);
        if (!data::goToListedRecord(*services, listed))
            return ServiceWrite::refused(kReasonNotDeleted, std::nullopt, kReasonChangedMeanwhile);
        services->remove();
        return ServiceWrite::written(listed.recno);
    } catch (const engine::EngineError& e) {
        return ServiceWrite::failed(e, kReasonNotDeleted);
    }
}

}  // namespace brevant::services
