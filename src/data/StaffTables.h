#pragma once

// Staff: the users of the series' programs (QELPWORD, shared by all companies), their optional
// personnel details (VRSTAFF), the jobs module's optional employee table (TIMCODE) and the
// security log that all of them write (SECLOG).

#include "data/TableDefinition.h"

#include <vector>

namespace brevant::data {

namespace qelpword {
inline constexpr const char* kTable = "QELPWORD";
inline constexpr const char* kFile = "QELPWORD.DBF";
inline constexpr const char* USERNO = "USERNO";
inline constexpr const char* FNAME = "FNAME";
inline constexpr const char* LNAME = "LNAME";
inline constexpr const char* PWORD = "PWORD";
inline constexpr const char* ACTIVE = "ACTIVE";
inline constexpr const char* EXPIREDAYS = "EXPIREDAYS";
inline constexpr const char* EXPIRES = "EXPIRES";
inline constexpr const char* EXPIREDATE = "EXPIREDATE";
inline constexpr const char* ACCESLEVEL = "ACCESLEVEL";
inline constexpr const char* DISCLIMIT = "DISCLIMIT";
}  // namespace qelpword

namespace vrstaff {
inline constexpr const char* kTable = "VRSTAFF";
inline constexpr const char* kFile = "VRStaff.dbf";
inline constexpr const char* STAFFID = "STAFFID";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* POSITION = "POSITION";
inline constexpr const char* ADDRESS1 = "ADDRESS1";
inline constexpr const char* ADDRESS2 = "ADDRESS2";
inline constexpr const char* ADDRESS3 = "ADDRESS3";
inline constexpr const char* ADDRESS4 = "ADDRESS4";
inline constexpr const char* PHONE = "PHONE";
inline constexpr const char* MOBILE = "MOBILE";
inline constexpr const char* EMAIL = "EMAIL";
inline constexpr const char* BIRTHDAY = "BIRTHDAY";
inline constexpr const char* STARTDAY = "STARTDAY";
inline constexpr const char* CURRON = "CURRON";
inline constexpr const char* EMPTYPE = "EMPTYPE";
inline constexpr const char* STACTIVE = "STACTIVE";
inline constexpr const char* PRESTART = "PRESTART";
inline constexpr const char* PRESTOP = "PRESTOP";
inline constexpr const char* DAYSON = "DAYSON";

// The employment types EMPTYPE holds, in the order the staff details list them.
struct EmploymentType {
    const char* code;
    const char* caption;
};
inline constexpr EmploymentType kEmploymentTypes[] = {
    {"FTP", "Full time - permanent"}, {"PTP", "Part time - permanent"}, {"FTC", "Full time - casual"},
    {"PTC", "Part time - casual"},    {"FTT", "Full time - temporary"}, {"PTT", "Part time - temporary"},
    {"PROB", "Probationary"},
};
}  // namespace vrstaff

namespace timcode {
inline constexpr const char* kTable = "TIMCODE";
inline constexpr const char* kFile = "Timcode.DBF";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* EMPCODE = "EMPCODE";
inline constexpr const char* EMPCOY = "EMPCOY";
inline constexpr const char* EMPFNAME = "EMPFNAME";
inline constexpr const char* EMPLNAME = "EMPLNAME";
inline constexpr const char* EMPFULLNA = "EMPFULLNA";
inline constexpr const char* INVLINENO = "INVLINENO";
inline constexpr const char* ACTIVE = "ACTIVE";
}  // namespace timcode

namespace seclog {
inline constexpr const char* kTable = "SECLOG";
inline constexpr const char* kFile = "SECLOG.dbf";
inline constexpr const char* FNAME = "FNAME";
inline constexpr const char* LNAME = "LNAME";
inline constexpr const char* USERNO = "USERNO";
inline constexpr const char* ENDATE = "ENDATE";
inline constexpr const char* ENTIME = "ENTIME";
inline constexpr const char* PURPOSE = "PURPOSE";
}  // namespace seclog

std::vector<TableDefinition> staffTables();

}  // namespace brevant::data
