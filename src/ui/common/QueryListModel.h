#pragma once

// The grid's view of a query's result, laid out by a table of columns. Each result column shown
// is found by name once, when the result arrives, and a cell is written only when the grid asks
// for it, so that filling the grid costs the same for six rows as for fifty thousand. Screens
// read their rows through it too: a column's text or value, and the record number when the
// statement selects _RECNO.

#include "engine/SqlDatabase.h"
#include "ui/common/ListColumn.h"

#include <QAbstractTableModel>
#include <optional>
#include <string_view>
#include <vector>

class QAbstractItemView;

namespace brevant::ui {

class QueryListModel : public QAbstractTableModel {
public:
    explicit QueryListModel(std::vector<ListColumn> columns, QObject* parent = nullptr);

    void setResult(engine::SqlResult result);
    void clear() { setResult({}); }
    // Drops a row without running the query again (after its record was deleted).
    void removeResultRow(int row);
    int size() const { return int(result_.size()); }

    // A result column of a row; null when there is no such row or column.
    engine::Value value(int row, std::string_view column) const;
    // A result column of a row as text without its trailing blanks; empty when there is no
    // such row or column.
    QString text(int row, std::string_view column) const;
    // The row's record number, when the statement selected _RECNO.
    std::optional<uint32_t> recordNumber(int row) const;
    // The row that holds this record, -1 when none does.
    int rowOfRecordNumber(uint32_t recordNumber) const;
    // The colours its column's rule gives a cell; none when the column has no rule.
    std::optional<CellColours> columnColours(const QModelIndex& cell, bool selected) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const engine::Value* cell(int row, int resultColumn) const;

    std::vector<ListColumn> columns_;
    engine::SqlResult result_;
    std::vector<int> resultColumns_;  // the result column of each grid column, -1 for none
    int recordNumberColumn_ = -1;
};

// Paints the rows of a grid that shows `list`: each cell by its column's colour rule, the cells
// of columns without one by `rule`.
void paintListRows(QAbstractItemView* grid, const QueryListModel* list, CellColourRule rule = standardCellColours);

}  // namespace brevant::ui
