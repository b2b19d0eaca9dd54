#include "staff/StaffRoll.h"

#include "data/StaffTables.h"
#include "engine/Table.h"
#include "core/TextValue.h"

namespace brevant::staff {

namespace {

QString text(const engine::Table& table, const char* column) { return core::textOf(table.value(column)); }

// A seek matches the id as a prefix ("10" would land on "100"); only the row holding exactly
// the id belongs to the user. Blanks sort before digits, so that row comes first if it exists.
bool findDetails(engine::Table& staff, const QString& userNo)
{
    return staff.seek(core::textValue(userNo)) && text(staff, data::vrstaff::STAFFID) == userNo;
}

}  // namespace

std::vector<StaffMember> readStaffRoll(engine::Table& users, engine::Table* staff)
{
    using namespace data;
    std::vector<StaffMember> roll;
    for (bool more = users.first(); more; more = users.next()) {
        StaffMember member;
        member.recno = users.recno();
        member.userNo = text(users, qelpword::USERNO);
        member.firstName = text(users, qelpword::FNAME);
        member.lastName = text(users, qelpword::LNAME);
        if (staff && findDetails(*staff, member.userNo)) {
            member.position = text(*staff, vrstaff::POSITION);
            member.onFrom = text(*staff, vrstaff::PRESTART);
            member.onTo = text(*staff, vrstaff::PRESTOP);
            member.daysOn = text(*staff, vrstaff::DAYSON);
        }
        roll.push_back(std::move(member));
    }
    return roll;
}

}  // namespace brevant::staff
