#include "jobs/model/JobLookups.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "services/model/ServiceLookup.h"

namespace brevant::jobs {

namespace {

// The first column of the company's row whose code column is exactly `code`.
std::optional<QString> lookUp(engine::SqlDatabase& database, const char* sql, int iCoyCode, const QString& code)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    parameters.set("sCode", core::textValue(code.trimmed()));
    const auto found = database.query(sql, parameters);
    if (found.empty())
        return std::nullopt;
    return core::textOf(found.rows[0][0]).trimmed();
}

}  // namespace

QString FindWorkType(engine::SqlDatabase& database, int iCoyCode, const QString& code)
{
    return lookUp(database, "SELECT TYPEDESC FROM JOBTYPE WHERE COYCODE =:iCoyCode AND TYPECODE =:sCode LIMIT 1",
                  iCoyCode, code)
        .value_or(QStringLiteral("Cannot find this work type."));
}

std::optional<QString> findEmployeeName(engine::SqlDatabase& database, int iCoyCode, const QString& code)
{
    return lookUp(database, "SELECT EMPFULLNA FROM TIMCODE WHERE COYCODE =:iCoyCode AND EMPCODE =:sCode LIMIT 1",
                  iCoyCode, code);
}

QString FindEmployee(engine::SqlDatabase& database, int iCoyCode, const QString& code)
{
    return findEmployeeName(database, iCoyCode, code).value_or(QStringLiteral("Cannot find this employee code."));
}

QString GetService(engine::SqlDatabase& database, int iCoyCode, const QString& code)
{
    if (!services::hasServices(database, iCoyCode))
        return {};
    const auto service = services::findService(database, iCoyCode, code.trimmed());
    return service ? service->description.trimmed() : QStringLiteral("Could not find that service.");
}

std::optional<QString> jobCustomerCode(engine::SqlDatabase& database, int iCoyCode, const QString& jobNo)
{
    return lookUp(database, "SELECT CLICODE FROM CLIJOBS WHERE COYCODE =:iCoyCode AND JOBNO =:sCode LIMIT 1", iCoyCode,
                  jobNo);
}

}  // namespace brevant::jobs
