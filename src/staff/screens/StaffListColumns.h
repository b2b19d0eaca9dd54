#pragma once

// The staff list's rows: every user in file order (users are not scoped by company, so neither
// is the list), each with the personnel values of the first VRSTAFF row that holds its id.
// The panels draw a row's values in their places; the one grid column is the row's text for
// accessibility.

#include "ui/common/ListColumn.h"

#include <QString>
#include <string>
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

// `withPersonnel` is false when the folder has no personnel table.
std::string staffListStatement(bool withPersonnel);
std::vector<ui::ListColumn> staffListColumns();
StaffMember staffMemberAt(const ui::QueryListModel& list, int row);

}  // namespace brevant::staff
