#pragma once

// "Export…" on every record grid, in its context menu and on Ctrl+E while the grid or its
// screen has the focus (on a screen of several grids, the one that had the focus last, else the
// first one shown). It asks for a file in a save dialog and writes the rows the grid lists, in
// their order, with the titles of the columns it shows, as CSV (UTF-8 with a byte order mark,
// which spreadsheet programs need to read it as UTF-8) or as an Excel workbook, by the file's
// extension or else the filter chosen; then it says how many rows it wrote, or why it could not.

#include <QString>

class QTableView;

namespace brevant::ui {

class QueryListModel;

// Gives `grid`, which shows `list`, its "Export…".
void offerListExport(QTableView* grid, QueryListModel* list);

// The export itself, into `file`; ".xlsx" writes a workbook, anything else CSV. Returns the
// number of rows written; throws std::runtime_error naming the file when it cannot.
int exportList(const QTableView& grid, QueryListModel& list, const QString& file);

}  // namespace brevant::ui
