#include "staff/StaffListModel.h"

namespace brevant::staff {

void StaffListModel::setMembers(std::vector<StaffMember> members)
{
    beginResetModel();
    members_ = std::move(members);
    endResetModel();
}

int StaffListModel::rowOfRecno(uint32_t recno) const
{
    for (size_t row = 0; row < members_.size(); ++row)
        if (members_[row].recno == recno)
            return int(row);
    return -1;
}

int StaffListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(members_.size());
}

QVariant StaffListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const StaffMember& m = member(index.row());
    return QStringLiteral("%1 %2 %3").arg(m.userNo, m.firstName, m.lastName);
}

}  // namespace brevant::staff
