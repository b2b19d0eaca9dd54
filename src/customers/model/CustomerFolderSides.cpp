#include "customers/model/CustomerFolderSides.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/FolderSides.h"
#include "data/Ledgers.h"

namespace brevant::customers {

CustomerFolderSides customerFolderSides(engine::SqlDatabase& database, int iCoyCode)
{
    const data::FolderSides sides = data::folderSides(database.folder());
    return {.bHasJobs = sides.jobSide, .bHasLoyalty = sides.loyalty, .bHasCash = CheckQM(database, iCoyCode)};
}

bool CheckQM(engine::SqlDatabase& database, int iCoyCode)
{
    if (!data::folderSides(database.folder()).cashBook)
        return false;
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    return !database
                .query(std::string("SELECT 1 FROM ") + data::qmaccdet::kTable + " WHERE COYCODE =:iCoyCode LIMIT 1",
                       parameters)
                .empty();
}

bool CheckSystems(const std::filesystem::path& folder, const QString& cliCode, const QString& clientCoy)
{
    const std::string code = cliCode.trimmed().toStdString();
    for (const data::Ledger& ledger : {data::ledgers::timesheet, data::ledgers::materials, data::ledgers::plant}) {
        // The ledger's rows of the customer key, then its code in them.
        if (data::anyLedgerRow(folder, ledger, data::FiledBy::Customer, clientCoy.trimmed().toStdString(),
                               [&](const engine::Table& row) { return core::sameTrimmedText(row.value("CLICODE"), code); }))
            return true;
    }
    return false;
}

}  // namespace brevant::customers
