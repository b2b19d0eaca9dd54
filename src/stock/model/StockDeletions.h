#pragma once

// What may be deleted: a line only while it has no groups, a group only while no material of
// the company names it, whatever the material's line (the materials name a group by its code
// alone).

#include <QString>

namespace brevant::engine {
class SqlDatabase;
}

namespace brevant::stock {

inline const QString kLineHasGroups = QStringLiteral("Cannot delete.  This line has groups.  Delete the groups first.");
inline const QString kNoGroupToDelete = QStringLiteral("Nothing to delete.");
inline const QString kGroupInUse = QStringLiteral("This group is linked to a materials item.");

// Whether the company's line has groups.
bool lineHasGroups(engine::SqlDatabase& folder, int iCoyCode, const QString& lineCode);

// Whether a material of the company carries the group code in STKGROUP.
bool CheckGrpUse(engine::SqlDatabase& folder, int iCoyCode, const QString& groupCode);

}  // namespace brevant::stock
