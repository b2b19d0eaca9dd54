#pragma once

// Reading the materials list into the screen's grid. A company may hold a hundred thousand
// items and the grid shows a few dozen at a time, so the list is read in two steps: the
// statement places the rows (their record numbers, in the list's order),
// and the rest of a row is read by its record number when the grid paints it or the screen
// reads it.

#include "engine/SqlDatabase.h"
#include "stock/model/MaterialListSnapshot.h"
#include "ui/common/QueryListModel.h"

namespace brevant::stock {

// Fills `list` with the list `query` describes; `query.kind` tells afterwards which search
// listed (the code search falls back on the bar code). The items are placed from `items`, which
// reads them again when they changed; a list that searches nothing, while the items are not
// read, comes from its statement instead (its first rows at once, the rest as the grid scrolls)
// and the items are read meanwhile for the next lists. The database must outlive the list's rows.
void readMaterialList(engine::SqlDatabase& database, MaterialListSnapshot& items, ui::QueryListModel& list,
                      int iCoyCode, MaterialListQuery& query);

}  // namespace brevant::stock
