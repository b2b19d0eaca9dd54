#pragma once

// The grid's view of a query's result, laid out by a table of columns. Each result column shown
// is found by name once, when the result arrives, and a cell is written only when the grid asks
// for it, so that filling the grid costs the same for six rows as for fifty thousand. Screens
// read their rows through it too: a column's text or value, and the record number when the
// statement selects _RECNO.
//
// A long list may be read in two steps: a statement that selects only what places the rows
// (their record numbers and the columns searched through every row), and the rest of a row's
// columns read when the row is first wanted, when the grid paints it or a screen reads it.
//
// A list given as a statement (setQuery) holds its first rows at once and reads the rest as the
// grid scrolls towards its end (Qt's canFetchMore and fetchMore): its row count, and the grid's
// scroll bar, grow as rows arrive. Each list is a fresh statement, so it sees what other
// workstations wrote before it; between two reads the statement holds no lock (see
// engine::SqlRowStream). Finding a row (rowOfRecordNumber, firstRowWhere) reads on until it is
// found, and allRows() reads every row.

#include "engine/SqlDatabase.h"
#include "engine/SqlRowStream.h"
#include "ui/common/ListColumn.h"

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAbstractItemView;

namespace brevant::ui {

// The columns of a row that its list's statement left out, read from the columns it selected
// (a row's record numbers). Gives one value per column, or none when the row is gone.
struct LaterColumns {
    std::vector<std::string> names;
    std::function<std::vector<engine::Value>(const std::vector<engine::Value>& selected)> read;
};

class QueryListModel : public QAbstractTableModel {
public:
    explicit QueryListModel(std::vector<ListColumn> columns, QObject* parent = nullptr);

    void setResult(engine::SqlResult result);
    // The rows of `placing`, each completed by `later` when first wanted.
    void setResult(engine::SqlResult placing, LaterColumns later);
    // The rows of the statement, the first of them read now (a failure throws as
    // SqlDatabase::query does) and the rest as the grid scrolls; each completed by `later`, if
    // given, when first wanted. The database must outlive the list's rows.
    void setQuery(engine::SqlDatabase& database, const std::string& sql, const engine::SqlParameters& parameters,
                  LaterColumns later = {});
    void clear() { setResult({}); }
    // Drops a row without running the query again (after its record was deleted).
    void removeResultRow(int row);
    // The rows read so far.
    int size() const { return int(result_.size()); }
    // Whether every row of the list has been read.
    bool complete() const { return !stream_; }
    // Every row of the list, reading those not read yet.
    const engine::SqlResult& allRows();
    const std::vector<ListColumn>& columns() const { return columns_; }
    // Visits every row of the list in its order, each row readable by its number meanwhile,
    // reading first the rows the grid has not read yet: for what takes the whole list (an export).
    void forEachRow(const std::function<void(int row)>& visit);
    // How a failure to read further rows is told (the rows read so far stay); by default an
    // error box over no window.
    void setReadFailureShown(std::function<void(const std::exception&)> show) { showReadFailure_ = std::move(show); }

    // A result column of a row; null when there is no such row or column.
    engine::Value value(int row, std::string_view column) const;
    // A result column of a row as text without its trailing blanks; empty when there is no
    // such row or column.
    QString text(int row, std::string_view column) const;
    // The row's record number, when the statement selected _RECNO.
    std::optional<uint32_t> recordNumber(int row) const;
    // The row that holds this record, -1 when none does.
    int rowOfRecordNumber(uint32_t recordNumber) const;
    // The first row whose value in `column` passes `test`, -1 when none does.
    int firstRowWhere(std::string_view column, const std::function<bool(const engine::Value&)>& test) const;
    // The colours its column's rule gives a cell; none when the column has no rule.
    std::optional<CellColours> columnColours(const QModelIndex& cell, bool selected) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    bool canFetchMore(const QModelIndex& parent = {}) const override { return !parent.isValid() && stream_; }
    void fetchMore(const QModelIndex& parent = {}) override;
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const engine::Value* cell(int row, int resultColumn) const;
    void setColumns(std::vector<std::string> columns, LaterColumns later);
    // Reads up to `count` more rows of the statement, announcing them to the grid.
    void readMore(size_t count);
    // Reads on after `row`; false when the list has no more rows.
    bool readPast(int row) const;

    std::unique_ptr<engine::SqlRowStream> stream_;  // while rows remain to be read
    std::function<void(const std::exception&)> showReadFailure_;

    std::vector<ListColumn> columns_;
    // Rows grow by their later columns when first read, which reading through a const model
    // may do.
    mutable engine::SqlResult result_;
    LaterColumns later_;
    size_t selectedColumns_ = 0;  // the columns the statement gave; the later ones follow
    std::vector<int> resultColumns_;  // the result column of each grid column, -1 for none
    int recordNumberColumn_ = -1;
};

// Paints the rows of a grid that shows `list`: each cell by its column's colour rule, the cells
// of columns without one by `rule`.
void paintListRows(QAbstractItemView* grid, const QueryListModel* list, CellColourRule rule = standardCellColours);

}  // namespace brevant::ui
