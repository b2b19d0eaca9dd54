#pragma once

// The grid's view of the day list: the six columns of each booking, titles centred.

#include "bookings/DayListColumns.h"

#include <QAbstractTableModel>

namespace brevant::bookings {

class DayListModel : public QAbstractTableModel {
public:
    enum Column { Name, Note, Staff, Phone, Arrival, Reason, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setLines(std::vector<DayListLine> lines);
    void removeLine(int row);
    const DayListLine& line(int row) const { return lines_.at(size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(lines_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<DayListLine> lines_;
};

}  // namespace brevant::bookings
