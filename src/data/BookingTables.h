#pragma once

// Bookings: one VRBOOKING row per appointment, and the optional VRGlobal table that names the
// printer the booking reports go to.

#include "data/TableDefinition.h"

#include <vector>

namespace brevant::data {

namespace vrbooking {
inline constexpr const char* kTable = "VRBOOKING";
inline constexpr const char* kFile = "VRBooking.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* CLICODE = "CLICODE";
inline constexpr const char* PARTY = "PARTY";
inline constexpr const char* ARRIVAL = "ARRIVAL";
inline constexpr const char* BOOKDATE = "BOOKDATE";
inline constexpr const char* SERVER = "SERVER";
inline constexpr const char* RECEIPTNO = "RECEIPTNO";
inline constexpr const char* PARTYSIZE = "PARTYSIZE";
inline constexpr const char* NOTES = "NOTES";
inline constexpr const char* ADDTABLE1 = "ADDTABLE1";
inline constexpr const char* ADDTABLE3 = "ADDTABLE3";
inline constexpr const char* ADDTABLE2 = "ADDTABLE2";
inline constexpr const char* ADDTABLE4 = "ADDTABLE4";
inline constexpr const char* BOOKINGID = "BOOKINGID";
inline constexpr const char* TABLESTAT = "TABLESTAT";
inline constexpr const char* SERVICE = "SERVICE";
inline constexpr const char* ARRIVED = "ARRIVED";
inline constexpr const char* SETMENU = "SETMENU";
inline constexpr const char* TYPE = "TYPE";
inline constexpr const char* JOBCARD = "JOBCARD";
inline constexpr const char* REMDATE = "REMDATE";
inline constexpr const char* REMTIME = "REMTIME";
}  // namespace vrbooking

namespace vrglobal {
inline constexpr const char* kTable = "VRGlobal";
inline constexpr const char* kFile = "VRGlobal.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* REPORTPRN = "REPORTPRN";
}  // namespace vrglobal

std::vector<TableDefinition> bookingTables();

}  // namespace brevant::data
