#pragma once

// The grid's view of the customer list: five columns read straight from the query's rows when
// the grid draws them, so that filling the grid costs the same for six customers as for fifty
// thousand. The result's columns are found by name once, when the result arrives.

#include "engine/SqlDatabase.h"

#include <QAbstractTableModel>
#include <array>

namespace brevant::customers {

class ClientListModel : public QAbstractTableModel {
public:
    enum Column { Code, FullName, LastName, PostalAddress, Phone, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setResult(engine::SqlResult result);
    void clear() { setResult({}); }

    // The customer code of a row without surrounding blanks; empty for a row that is not there.
    QString clientCode(int row) const;
    // A closed customer (CANBILL = 0).
    bool isClosed(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(result_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The value at a row and a column of the result; null when either is missing.
    engine::Value value(int row, int resultColumn) const;

    engine::SqlResult result_;
    std::array<int, ColumnCount> resultColumns_{-1, -1, -1, -1, -1};
    int canBillColumn_ = -1;
};

}  // namespace brevant::customers
