#pragma once

// What may be deleted, and the deletions: a line only while it has no groups, a group only while
// no material of the company names it, whatever the material's line (the materials name a group
// by its code alone). Each deletion finds its record as it was shown or listed and answers with
// the one result of every write; a failure carries the engine's words alone (the screens show
// them in an error box, as the platform's error).

#include "core/WriteResult.h"
#include "data/ListedRecord.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::engine {
class SqlDatabase;
}

namespace brevant::stock {

using Deletion = core::WriteResult<core::NoField>;

inline const QString kLineHasGroups = QStringLiteral("Cannot delete.  This line has groups.  Delete the groups first.");
inline const QString kNoGroupToDelete = QStringLiteral("Nothing to delete.");
inline const QString kGroupInUse = QStringLiteral("This group is linked to a materials item.");
inline const QString kGoneMeanwhile =
    QStringLiteral("Another workstation has deleted or changed it since it was shown.  Nothing was deleted.");

// Whether the company's line has groups.
bool lineHasGroups(engine::SqlDatabase& folder, int iCoyCode, const QString& lineCode);

// Whether a material of the company carries the group code in STKGROUP.
bool CheckGrpUse(engine::SqlDatabase& folder, int iCoyCode, const QString& groupCode);

// Deletes the shown line (StockLineEntry.h's shownStockLine) unless it has groups; nothing is
// said when no line is shown.
Deletion deleteStockLine(const std::filesystem::path& folder, int iCoyCode,
                         const std::optional<data::ListedRecord>& shown);

// Deletes the listed group (its company, line and code as listed) unless a material names it;
// "Nothing to delete." when no group is listed.
Deletion deleteStockGroup(const std::filesystem::path& folder, int iCoyCode,
                          const std::optional<data::ListedRecord>& listed);

}  // namespace brevant::stock
