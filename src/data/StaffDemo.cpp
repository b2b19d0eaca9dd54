// Demo rows of the staff tables: four users (100 the administrator), their personnel details,
// the employees of the jobs side and a few security-log events.

#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"
#include "engine/Table.h"

#include <iterator>
#include <string>

namespace brevant::data {

void fillStaffDemo(const std::filesystem::path& folder, const engine::Date& today)
{
    struct User {
        const char* id;
        const char* first;
        const char* last;
        const char* password;  // as typed; stored encoded
        bool active;
        int level;
        double discountLimit;
    };
    const User users[] = {
        {demo::kUsers[0], "Aroha", "Wiremu", demo::kPassword, true, 1, 0},
        {demo::kUsers[1], "Ben", "Tarrant", demo::kPassword, true, 2, 50},
        {demo::kUsers[2], "Carla", "Esposito", demo::kPassword, true, 3, 20},
        {demo::kUsers[3], "Dev", "Raman", demo::kPassword, false, 4, 0},
    };

    auto userTable = engine::Table::open(folder, qelpword::kTable);
    for (const auto& u : users) {
        using namespace qelpword;
        userTable->insert();
        userTable->setValue(USERNO, u.id);
        userTable->setValue(FNAME, u.first);
        userTable->setValue(LNAME, u.last);
        userTable->setValue(PWORD, GetEncryptedPassword(u.password));
        userTable->setValue(ACTIVE, u.active);
        userTable->setValue(EXPIREDAYS, 0);
        userTable->setValue(EXPIRES, false);
        userTable->setValue(EXPIREDATE, today.addDays(-30));
        userTable->setValue(ACCESLEVEL, u.level);
        userTable->setValue(DISCLIMIT, u.discountLimit);
        userTable->post();
    }

    // Personnel details of the first three users; user 103 has the bare row that the security
    // screen creates, holding only STAFFID.
    struct Details {
        const char* position;
        const char* address[4];
        const char* phone;
        const char* mobile;
        const char* email;
        engine::Date birthday;
        engine::Date startDay;
        const char* empType;
        const char* from;
        const char* to;
        const char* daysOn;
    };
    const Details details[] = {
        {"Salon manager", {"4 Kauri Lane", "Harbourside", "Port Elwood", "4410"}, "04 555 0111", "021 555 0111",
         "aroha@harbourside.example", {1982, 3, 14}, {2015, 2, 2}, "FTP", "0830", "1700", "Monday to Friday"},
        {"Senior stylist", {"19 Quay Road", "Eastbay", "Port Elwood", "4411"}, "04 555 0122", "021 555 0122",
         "ben@harbourside.example", {1990, 7, 1}, {2018, 9, 10}, "FTP", "0900", "1730",
         "Tuesday to Saturday"},
        {"Nail technician", {"7 Tide Street", "Harbourside", "Port Elwood", "4410"}, "", "022 555 0133",
         "carla@harbourside.example", {1998, 11, 23}, {2023, 1, 16}, "PTC", "1000", "1500",
         "Monday, Wednesday and Friday"},
    };
    auto staffTable = engine::Table::open(folder, vrstaff::kTable);
    for (size_t i = 0; i < std::size(users); ++i) {
        using namespace vrstaff;
        staffTable->insert();
        staffTable->setValue(STAFFID, users[i].id);
        if (i < std::size(details)) {
            const Details& d = details[i];
            staffTable->setValue(COYCODE, demo::kCompany);
            staffTable->setValue(POSITION, d.position);
            staffTable->setValue(ADDRESS1, d.address[0]);
            staffTable->setValue(ADDRESS2, d.address[1]);
            staffTable->setValue(ADDRESS3, d.address[2]);
            staffTable->setValue(ADDRESS4, d.address[3]);
            staffTable->setValue(PHONE, d.phone);
            staffTable->setValue(MOBILE, d.mobile);
            staffTable->setValue(EMAIL, d.email);
            staffTable->setValue(BIRTHDAY, d.birthday);
            staffTable->setValue(STARTDAY, d.startDay);
            staffTable->setValue(CURRON, 0);
            staffTable->setValue(EMPTYPE, d.empType);
            staffTable->setValue(STACTIVE, 1);
            staffTable->setValue(PRESTART, d.from);
            staffTable->setValue(PRESTOP, d.to);
            staffTable->setValue(DAYSON, d.daysOn);
        }
        staffTable->post();
    }

    // Employees as the security screen creates them: the first three users in company 1, and
    // user 100 also in company 2.
    struct Employee {
        int company;
        const User& user;
    };
    const Employee employees[] = {
        {demo::kCompany, users[0]},
        {demo::kCompany, users[1]},
        {demo::kCompany, users[2]},
        {demo::kOtherCompany, users[0]},
    };
    auto employeeTable = engine::Table::open(folder, timcode::kTable);
    for (const auto& e : employees) {
        using namespace timcode;
        employeeTable->insert();
        employeeTable->setValue(COYCODE, e.company);
        employeeTable->setValue(EMPCODE, e.user.id);
        employeeTable->setValue(EMPCOY, std::string(e.user.id) + "-" + std::to_string(e.company));
        employeeTable->setValue(EMPFNAME, e.user.first);
        employeeTable->setValue(EMPLNAME, e.user.last);
        employeeTable->setValue(EMPFULLNA, std::string(e.user.first) + " " + e.user.last);
        employeeTable->setValue(INVLINENO, 1);
        employeeTable->setValue(ACTIVE, 1);
        employeeTable->post();
    }

    // Events written by the other programs of the series, over the last few days.
    struct Event {
        const User& user;
        int daysAgo;
        const char* time;  // hh:mm, a format chosen here: the other programs decide it
        const char* purpose;
    };
    const Event events[] = {
        {users[0], 3, "08:31", "Logged in"},
        {users[0], 3, "08:40", "Changed access level of user 103"},
        {users[1], 2, "09:02", "Logged in"},
        {users[1], 2, "12:15", "Refund authorised"},
        {users[2], 1, "10:05", "Logged in"},
        {users[3], 0, "07:58", "Failed log in"},
    };
    auto logTable = engine::Table::open(folder, seclog::kTable);
    for (const auto& e : events) {
        using namespace seclog;
        logTable->insert();
        logTable->setValue(FNAME, e.user.first);
        logTable->setValue(LNAME, e.user.last);
        logTable->setValue(USERNO, std::stoi(e.user.id));
        logTable->setValue(ENDATE, today.addDays(-e.daysAgo));
        logTable->setValue(ENTIME, e.time);
        logTable->setValue(PURPOSE, e.purpose);
        logTable->post();
    }
}

}  // namespace brevant::data
