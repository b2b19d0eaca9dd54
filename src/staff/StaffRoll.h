#pragma once

// The users as the staff list shows them: every QELPWORD row in file order, each with the
// personnel values of its VRSTAFF row. Users are not scoped by company, so neither is the list.

#include <QString>
#include <cstdint>
#include <vector>

namespace brevant::engine {
class Table;
}

namespace brevant::staff {

struct StaffMember {
    uint32_t recno = 0;  // of the QELPWORD row: a search by SQL answers with it
    QString userNo;
    QString firstName;
    QString lastName;
    // From VRSTAFF; blank when the folder has no personnel details or the user has no row.
    QString position;
    QString onFrom;
    QString onTo;
    QString daysOn;
};

// Reads `users` from its first row in its current order. `staff` must be ordered by
// "STAFFID", or be null when the folder has no personnel details.
std::vector<StaffMember> readStaffRoll(engine::Table& users, engine::Table* staff);

}  // namespace brevant::staff
