#pragma once

// The staff list's columns over the rows of its statement (staff/model/StaffList.h): the panels
// draw a row's values in their places; the one grid column is the row's text for accessibility.

#include "ui/common/ListColumn.h"

#include <QString>
#include <vector>

namespace brevant::ui {
class QueryListModel;
}

namespace brevant::staff {

struct StaffMember {
    QString userNo;
    QString firstName;
    QString lastName;
    // From VRSTAFF; blank when the folder has no personnel details or the user has no row.
    QString position;
    QString onFrom;
    QString onTo;
    QString daysOn;
};

std::vector<ui::ListColumn> staffListColumns();
StaffMember staffMemberAt(const ui::QueryListModel& list, int row);

}  // namespace brevant::staff
