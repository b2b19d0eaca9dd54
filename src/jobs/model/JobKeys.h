#pragma once

// The keys the job side composes (a job belongs to a customer through them): the job code
// (SMITH-7), the link code (1-0), the job link (SMITH-7-1-0) and the customer key (SMITH-1).

#include <QString>

namespace brevant::jobs {

// The longest job code the job table holds.
inline constexpr int kJobCodeLength = 20;

// The customer's code, "-" and the job's sequence.
QString jobCode(const QString& cliCode, const QString& sequence);
// The company number in decimal followed by "-0".
QString linkCode(int iCoyCode);
// The job code, "-" and the link code.
QString jobLink(const QString& jobCode, int iCoyCode);
// The customer's code, "-" and the company number.
QString jobCustomerKey(const QString& cliCode, int iCoyCode);

}  // namespace brevant::jobs
