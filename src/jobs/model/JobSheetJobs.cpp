#include "jobs/model/JobSheetJobs.h"

#include "core/TextValue.h"

namespace brevant::jobs {

const std::string& customerJobsStatement()
{
    static const std::string statement =
        "SELECT JOBNO, \"DESC\", CONTACT, WORKTYPE, REASON FROM CLIJOBS WHERE CLIENTCOY =:sClientCoy ORDER BY _RECNO";
    return statement;
}

engine::SqlParameters customerJobsParameters(const QString& clientCoy)
{
    engine::SqlParameters parameters;
    parameters.set("sClientCoy", core::textValue(clientCoy));
    return parameters;
}

}  // namespace brevant::jobs
