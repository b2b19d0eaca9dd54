#pragma once

// Bookings: one VRBOOKING row per appointment, the optional VRGlobal table that names the
// printer the booking reports go to, and this program's own VRBookRepeat table of the bookings
// made together by one repeat.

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

// Which bookings one "Repeat" made: a row per booking of the series. The table is this
// program's own, made in the folder the first time a repeat is saved; the other programs of the
// series neither know nor open it, and see each booking as an ordinary VRBOOKING row.
namespace vrbookrepeat {
inline constexpr const char* kTable = "VRBOOKREPEAT";
inline constexpr const char* kFile = "VRBookRepeat.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* BOOKINGID = "BOOKINGID";  // the booking, VRBOOKING.BOOKINGID
inline constexpr const char* SERIESID = "SERIESID";    // the series: BOOKINGID of its first booking
inline constexpr const char* PLACE = "PLACE";          // 1 for the first booking, 2 for the next, ...
}  // namespace vrbookrepeat

// The tables every data folder of the series holds (VRGlobal optionally).
std::vector<TableDefinition> bookingTables();
// VRBookRepeat, which no folder holds until this program makes it.
TableDefinition bookingRepeatTable();

}  // namespace brevant::data
