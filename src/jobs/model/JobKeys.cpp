#include "jobs/model/JobKeys.h"

#include "customers/model/CustomerCode.h"

namespace brevant::jobs {

QString jobCode(const QString& cliCode, const QString& sequence) { return cliCode.trimmed() + "-" + sequence; }

QString linkCode(int iCoyCode) { return QString::number(iCoyCode) + "-0"; }

QString jobLink(const QString& jobCode, int iCoyCode) { return jobCode + "-" + linkCode(iCoyCode); }

QString jobCustomerKey(const QString& cliCode, int iCoyCode) { return customers::customerKey(cliCode, iCoyCode); }

}  // namespace brevant::jobs
