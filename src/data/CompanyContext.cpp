#include "data/CompanyContext.h"

#include "data/ControlTables.h"

#include "engine/EngineError.h"

namespace brevant::data {

namespace {

// The value that selects the company in a table's COYCODE column: the number, or for a text
// column the decimal text as the column stores it (left aligned, blank padded), so that
// company 1 does not also take companies 10 to 19.
engine::Value companyKey(const engine::Table& table, int iCoyCode)
{
    const engine::Field& field = table.field("COYCODE");
    if (field.type != 'C')
        return engine::Value(iCoyCode);
    std::string text = std::to_string(iCoyCode);
    text.resize(std::max<size_t>(text.size(), field.length), ' ');
    return engine::Value(text);
}

}  // namespace

std::optional<int> firstCompanyCode(engine::Table& control)
{
    control.setOrder("");
    if (!control.first())
        return std::nullopt;
    return int(control.value("COYCODE").asInt());
}

bool seekCompany(engine::Table& control, int iCoyCode)
{
    if (control.order() != "COYCODE")
        control.setOrder("COYCODE");
    return control.seek(companyKey(control, iCoyCode));
}

std::string companyName(engine::Table& control, int iCoyCode)
{
    if (!seekCompany(control, iCoyCode))
        return {};
    std::string name = control.value(qmcntrl::BUSNAME).asString();
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string companyName(engine::SqlDatabase& folder, int iCoyCode)
{
    engine::SqlParameters parameters;
    setCompany(parameters, iCoyCode);
    const auto found = folder.query("SELECT BUSNAME FROM QMCNTRL WHERE COYCODE=:iCoyCode ORDER BY _RECNO LIMIT 1",
                                    parameters);
    std::string name = found.empty() ? std::string() : found.rows[0][0].asString();
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void requireCompany(engine::Table& control, int iCoyCode)
{
    if (!seekCompany(control, iCoyCode))
        throw engine::EngineError(engine::EngineError::Kind::NotFound, control.path(),
                                  "the company " + std::to_string(iCoyCode) + " has no control record");
}

void linkToCompany(engine::Table& detail, int iCoyCode)
{
    detail.setOrder("COYCODE");
    detail.setRange(companyKey(detail, iCoyCode));
}

engine::SqlParameters& setCompany(engine::SqlParameters& parameters, int iCoyCode)
{
    return parameters.set("iCoyCode", engine::Value(iCoyCode));
}

}  // namespace brevant::data
