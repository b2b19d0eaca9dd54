#include "staff/screens/StaffListColumns.h"

#include "data/StaffTables.h"
#include "ui/common/QueryListModel.h"

namespace brevant::staff {

std::vector<ui::ListColumn> staffListColumns()
{
    return {{.computed = [](const ui::QueryListModel& list, int row) -> QVariant {
        const StaffMember m = staffMemberAt(list, row);
        return QStringLiteral("%1 %2 %3").arg(m.userNo, m.firstName, m.lastName);
    }}};
}

StaffMember staffMemberAt(const ui::QueryListModel& list, int row)
{
    using namespace data;
    StaffMember m;
    m.userNo = list.text(row, qelpword::USERNO);
    m.firstName = list.text(row, qelpword::FNAME);
    m.lastName = list.text(row, qelpword::LNAME);
    m.position = list.text(row, vrstaff::POSITION);
    m.onFrom = list.text(row, vrstaff::PRESTART);
    m.onTo = list.text(row, vrstaff::PRESTOP);
    m.daysOn = list.text(row, vrstaff::DAYSON);
    return m;
}

}  // namespace brevant::staff
