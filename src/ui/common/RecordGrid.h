#pragma once

// The grids that list records: whole rows selected one at a time, nothing edited in place, no
// row numbers, one line per row, the selection shown even while another control has the
// focus, the mouse wheel moving the current row, and "Export…" (GridExport.h).

class QTableView;
class QWidget;

namespace brevant::ui {

class QueryListModel;

QTableView* newRecordGrid(QueryListModel* list, QWidget* parent);

}  // namespace brevant::ui
