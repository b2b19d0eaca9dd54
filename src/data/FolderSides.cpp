#include "data/FolderSides.h"

#include "data/BookingTables.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/StaffTables.h"
#include "engine/FolderFiles.h"

namespace brevant::data {

FolderSides folderSides(const std::filesystem::path& folder)
{
    auto has = [&folder](const char* file) { return engine::fileExistsIgnoringCase(folder, file); };
    return {.jobSide = has(timcode::kFile),
            .staffDetails = has(vrstaff::kFile),
            .reportPrinter = has(vrglobal::kFile),
            .loyalty = has(qmloyalty::kFile),
            .discounts = has(qmcustdisc::kFile),
            .cashBook = has(qmreg::kFile),
            .securityLog = has(seclog::kFile),
            .timesheetLedger = has(tsledger::kFile),
            .materialLedger = has(matledg::kFile),
            .plantLedger = has(pltledger::kFile)};
}

}  // namespace brevant::data
