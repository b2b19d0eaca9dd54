#pragma once

// The descriptions the job screen shows beside its codes: the work type's, the employee's name
// (doer, checker, tester) and the standard service's; each looked up among the company's rows,
// the code passed only as a parameter.

#include "engine/SqlDatabase.h"

#include <QString>
#include <optional>

namespace brevant::jobs {

// TYPEDESC, or "Cannot find this work type.".
QString FindWorkType(engine::SqlDatabase& database, int iCoyCode, const QString& code);
// The employee's EMPFULLNA; none when the company has no employee of that code.
std::optional<QString> findEmployeeName(engine::SqlDatabase& database, int iCoyCode, const QString& code);
// EMPFULLNA, or "Cannot find this employee code.".
QString FindEmployee(engine::SqlDatabase& database, int iCoyCode, const QString& code);
// SERVDESCR, or "Could not find that service."; "" when the company has no services at all.
QString GetService(engine::SqlDatabase& database, int iCoyCode, const QString& code);

// The customer code of the company's job with this job code; nothing when there is none.
std::optional<QString> jobCustomerCode(engine::SqlDatabase& database, int iCoyCode, const QString& jobNo);

}  // namespace brevant::jobs
