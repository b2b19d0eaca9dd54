#include "services/model/ServiceList.h"

#include "data/CompanyContext.h"

namespace brevant::services {

const std::string& posServicesStatement()
{
    static const std::string statement = "SELECT *, _RECNO FROM VRSERVICE\n"
                                         "WHERE COYCODE =:iCoyCode\n"
                                         "AND SERVTYPE =:sServType";
    return statement;
}

engine::SqlParameters posServicesParameters(int iCoyCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServType", engine::Value(kServiceType));
    return parameters;
}

}  // namespace brevant::services
