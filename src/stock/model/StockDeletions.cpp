#include "stock/model/StockDeletions.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <functional>

namespace brevant::stock {

bool lineHasGroups(engine::SqlDatabase& folder, int iCoyCode, const QString& lineCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sLineCode", core::textValue(lineCode));
    return !folder.query("SELECT _RECNO FROM STCKGRP WHERE COYCODE =:iCoyCode AND CNTRLCODE =:sLineCode", parameters)
                .empty();
}

bool CheckGrpUse(engine::SqlDatabase& folder, int iCoyCode, const QString& groupCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sStkGrp", core::textValue(groupCode));
    return !folder.query("SELECT _RECNO FROM MATERIALS WHERE COYCODE =:iCoyCode AND STKGROUP =:sStkGrp", parameters)
                .empty();
}

namespace {

// Deletes the record as listed after `refusal` (read on the record found) has let it go.
Deletion deleteListed(const std::filesystem::path& folder, const char* table, const data::ListedRecord& listed,
                      const std::function<std::optional<Deletion>(engine::SqlDatabase&, engine::Table&)>& refusal)
{
    try {
        auto rows = engine::Table::open(folder, table);
        if (!data::goToListedRecord(*rows, listed))
            return Deletion::refused(kGoneMeanwhile);
        engine::SqlDatabase readers(folder);
        if (auto refused = refusal(readers, *rows))
            return *refused;
        rows->remove();
        return Deletion::written(listed.recno);
    } catch (const engine::EngineError& e) {
        return Deletion::failed(e);
    }
}

}  // namespace

Deletion deleteStockLine(const std::filesystem::path& folder, int iCoyCode,
                         const std::optional<data::ListedRecord>& shown)
{
    if (!shown)
        return Deletion::refused({});
    return deleteListed(folder, data::stkline::kTable, *shown,
                        [iCoyCode](engine::SqlDatabase& readers, engine::Table& lines) -> std::optional<Deletion> {
                            if (lineHasGroups(readers, iCoyCode, core::storedText(lines, data::stkline::CNTRLCODE)))
                                return Deletion::refused(kLineHasGroups);
                            return std::nullopt;
                        });
}

Deletion deleteStockGroup(const std::filesystem::path& folder, int iCoyCode,
                          const std::optional<data::ListedRecord>& listed)
{
    if (!listed)
        return Deletion::refused(kNoGroupToDelete);
    return deleteListed(folder, data::stckgrp::kTable, *listed,
                        [iCoyCode](engine::SqlDatabase& readers, engine::Table& groups) -> std::optional<Deletion> {
                            if (CheckGrpUse(readers, iCoyCode, core::storedText(groups, data::stckgrp::STKGRP)))
                                return Deletion::refused(kGroupInUse);
                            return std::nullopt;
                        });
}

}  // namespace brevant::stock
