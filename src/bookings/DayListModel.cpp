#include "bookings/DayListModel.h"

namespace brevant::bookings {

void DayListModel::setLines(std::vector<DayListLine> lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void DayListModel::removeLine(int row)
{
    if (row < 0 || row >= int(lines_.size()))
        return;
    beginRemoveRows({}, row, row);
    lines_.erase(lines_.begin() + row);
    endRemoveRows();
}

QVariant DayListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= int(lines_.size()))
        return {};
    const DayListLine& line = lines_[size_t(index.row())];
    switch (index.column()) {
    case Name: return line.name;
    case Note: return QString(line.note).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    case Staff: return line.staff;
    case Phone: return line.phone;
    case Arrival: return line.arrival;
    case Reason: return line.reason;
    default: return {};
    }
}

QVariant DayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return kDayListTitles[section];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

}  // namespace brevant::bookings
