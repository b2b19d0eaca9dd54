#include "customers/model/CustomerFolderSides.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/KeyedRows.h"
#include "engine/FolderFiles.h"

namespace brevant::customers {

namespace {

// The files are tested as the other workstations name them.
constexpr const char* kJobSideFile = "Timcode.dbf";
constexpr const char* kLoyaltyFile = "QMLoyalty.dbf";
constexpr const char* kCashBookFile = "QMReg.dbf";

}  // namespace

CustomerFolderSides customerFolderSides(engine::SqlDatabase& database, int iCoyCode)
{
    return {.bHasJobs = engine::fileExistsIgnoringCase(database.folder(), kJobSideFile),
            .bHasLoyalty = engine::fileExistsIgnoringCase(database.folder(), kLoyaltyFile),
            .bHasCash = CheckQM(database, iCoyCode)};
}

bool CheckQM(engine::SqlDatabase& database, int iCoyCode)
{
    if (!engine::fileExistsIgnoringCase(database.folder(), kCashBookFile))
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
    struct Ledger {
        const char* table;
        const char* file;
    };
    static constexpr Ledger kLedgers[] = {{data::tsledger::kTable, "TSLedger.dbf"},
                                          {data::matledg::kTable, "MatLedg.dbf"},
                                          {data::pltledger::kTable, "PltLedger.dbf"}};
    const std::string code = cliCode.trimmed().toStdString();
    for (const Ledger& ledger : kLedgers) {
        if (!engine::fileExistsIgnoringCase(folder, ledger.file))
            continue;
        // The ledger's rows of the customer key, then its code in them.
        if (data::anyRowWithKey(folder, ledger.table, "CLIENTCOY", clientCoy.trimmed().toStdString(),
                                [&](const engine::Table& row) { return core::sameTrimmedText(row.value("CLICODE"), code); }))
            return true;
    }
    return false;
}

}  // namespace brevant::customers
