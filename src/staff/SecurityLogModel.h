#pragma once

// The grid's view of the security log: first name, last name, entry date (right-aligned),
// entry time (right-aligned) and action (centred), titles centred.

#include "engine/SqlDatabase.h"

#include <QAbstractTableModel>

namespace brevant::staff {

class SecurityLogModel : public QAbstractTableModel {
public:
    enum Column { FirstName, LastName, EntryDate, EntryTime, Action, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setEvents(engine::SqlResult events);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(events_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    engine::SqlResult events_;
    std::vector<int> sourceColumn_;  // the result's column of each grid column
};

}  // namespace brevant::staff
