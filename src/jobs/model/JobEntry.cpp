#include "jobs/model/JobEntry.h"

#include "core/DecimalText.h"
#include "core/ValueChecks.h"
#include "jobs/model/JobKeys.h"
#include "jobs/model/JobNumbers.h"

namespace brevant::jobs {

namespace {

// A job is planned for this many days from the day it is taken in.
constexpr int kPlannedDays = 30;

}  // namespace

QString JobCustomer::clientCoy() const { return cliCode.isEmpty() ? QString() : jobCustomerKey(cliCode, iCoyCode); }

JobEntry blankJobEntry(const QDate& today)
{
    JobEntry blank;
    blank.start = today;
    blank.finish = today.addDays(kPlannedDays);
    return blank;
}

std::optional<double> fixedPriceValue(const JobEntry& entry)
{
    return entry.fixedPrice ? core::decimalValue(*entry.fixedPrice) : std::nullopt;
}

std::optional<JobWrite> checkJobEntry(const JobEntry& entry, bool adding, engine::Table& cliJobs,
                                      const QString& clientCoy)
{
    if (entry.code.size() > kJobCodeLength)
        return JobWrite::refused(kCodeTooLong, JobField::Code);
    // An edited job keeps its code and bar code checks of its creation.
    if (adding) {
        const QString code = entry.code.trimmed();
        if (code.isEmpty() || !CheckDuplicate(cliJobs, clientCoy, code))
            return JobWrite::refused(kDuplicated, JobField::Code, kSaveFailed);
        const QString barCode = entry.barCode.trimmed();
        if (!barCode.isEmpty() && !ChckDupBarCode(cliJobs, clientCoy, barCode))
            return JobWrite::refused(kDuplicated, JobField::BarCode, kSaveFailed);
    }
    if (entry.fixedPrice)
        if (const auto refusal = core::numberRefusal(*entry.fixedPrice, core::NumberKind::Decimal, kFixedPriceCaption))
            return JobWrite::refused(*refusal, JobField::FixedPrice);
    if (const auto refusal =
            core::dateRangeRefusal(entry.start, entry.finish, kPlannedStartCaption, kPlannedFinishCaption))
        return JobWrite::refused(*refusal, JobField::PlannedFinish);
    return std::nullopt;
}

}  // namespace brevant::jobs
