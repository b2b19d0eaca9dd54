#pragma once

// The users of the staff list, one row per panel.

#include "staff/StaffRoll.h"

#include <QAbstractListModel>

namespace brevant::staff {

class StaffListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setMembers(std::vector<StaffMember> members);
    const std::vector<StaffMember>& members() const { return members_; }
    const StaffMember& member(int row) const { return members_.at(size_t(row)); }
    // The row of the user read from that QELPWORD record, -1 when the list does not hold it.
    int rowOfRecno(uint32_t recno) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The id and name as text, for accessibility; the panel draws each value in its place.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<StaffMember> members_;
};

}  // namespace brevant::staff
