#include "jobs/model/JobEntry.h"

#include "jobs/model/JobKeys.h"
#include "jobs/model/JobNumbers.h"


namespace brevant::jobs {

std::optional<JobRefusal> checkJobEntry(const JobEntry& entry, bool adding, engine::Table& cliJobs,
                                        const QString& clientCoy)
{
    if (entry.code.size() > kJobCodeLength)
        return JobRefusal{QStringLiteral("Job code is longer than 20 characters.  Delete client and give them a "
                                         "shorter code."),
                          false};
    if (!adding)
        return std::nullopt;  // an edited job keeps its code and bar code checks of its creation
    const QString barCode = entry.barCode.trimmed();
    if (entry.code.trimmed().isEmpty() || !CheckDuplicate(cliJobs, clientCoy, entry.code.trimmed()) ||
        (!barCode.isEmpty() && !ChckDupBarCode(cliJobs, clientCoy, barCode)))
        return JobRefusal{kDuplicated, true};
    return std::nullopt;
}

}  // namespace brevant::jobs
