#pragma once

// The grids that list records: whole rows selected one at a time, nothing edited in place, no
// row numbers, one line per row, the selection shown even while another control has the
// focus, and the mouse wheel moving the current row.

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace brevant::ui {

QTableView* newRecordGrid(QAbstractItemModel* model, QWidget* parent);

}  // namespace brevant::ui
